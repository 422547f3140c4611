// The file manager's four memory tables: the procedure chain, the registered files, the files in
// use and the files given up for an external program. They live for the whole run.
#pragma once

#include <cstdint>

#include "platform/value/mem_table.h"
#include "platform/value/variables.h"

// Texts in the tables are upper case and blank-padded; levels are 1..99 as text ("7 ").

// One running procedure activation. The chain is kept in the order activations were added.
struct CfmProc {
  rt::String<12> proc;  // procedure name
  rt::String<2> level;  // activation level as text
  int16_t seq = 0;      // entries the table had when this one was added
};

// One managed file, registered once at start-up.
struct CfmFile {
  rt::String<12> label;  // file label, upper case
  rt::String<3> spare;   // not used
  uint8_t status = 0;    // 0 never opened ("Unk"), 1 opened at least once
  uint8_t create = 0;    // 1: created empty when missing
  uint8_t fileno = 0;    // the file's number 1..13
};

// One open file and the activation that opened it.
struct CfmUse {
  rt::String<12> proc;
  rt::String<2> level;
  rt::String<12> label;
};

// One file given up for an external program, with its current record when given up.
struct CfmSave {
  rt::String<12> proc;
  rt::String<2> level;
  uint8_t fileno = 0;
  int32_t pointer = 0;
};

extern rt::MemTable<CfmProc> Q_CFM_Proc;
extern rt::MemTable<CfmFile> Q_CFM_File;
extern rt::MemTable<CfmUse> Q_CFM_Use;
extern rt::MemTable<CfmSave> Q_CFM_Save;

// Set by C_FILMGR(2, n): 1 when file n is open in this program, 0 when it is closed. The file
// status viewer shows it.
extern uint8_t CFM_OPEN_INDICATION;

// Key extractors for sorting and searching the tables.
inline const rt::String<12>& cfm_file_label(const CfmFile& f) { return f.label; }
inline const rt::String<12>& cfm_use_label(const CfmUse& u) { return u.label; }
inline const rt::String<12>& cfm_use_proc(const CfmUse& u) { return u.proc; }
inline int16_t cfm_proc_seq(const CfmProc& p) { return p.seq; }

// The level text of `level` ("1".."99", blank-padded to 2) and the number a level text holds (0
// for a blank or unreadable text).
rt::String<2> cfm_level_text(int level);
int cfm_level_number(const rt::String<2>& level);
