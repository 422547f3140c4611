// The file manager: procedures announce their activations and the files they need; the manager
// opens each file shared the first time a running activation needs it (creating it or
// rebuilding its keys when it must), closes it when the activation that opened it exits, and
// gives up and reopens every file in use around an external program.
//
// Calling protocol of every procedure:
//   level = CFM_INIT("CONTU");                      on entry
//   CFM_CHECK(CON::FILE, "CONTACTS", level, "CONTU");  before the first use of each file
//   CFM_EXIT("CONTU", level);                       on every way out
// (CfmActivation below does all three.) Procedure names and labels may come in any case; the
// tables hold them in upper case.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/cfm_tables.h"
#include "platform/store/file.h"

// Registers a new activation of `name` at the lowest free level of that name and returns the
// level (1..99); 0, adding nothing, when all 99 levels are taken.
int CFM_INIT(std::string_view name);

// Makes sure `file` is open and records that activation (`name`, `level`) opened it.
//   - A label beginning with "XX" is not managed: nothing happens.
//   - The file's entry in Q_CFM_File (when registered) becomes known (status 1).
//   - Opened shared at once: the activation is recorded in Q_CFM_Use.
//   - Already open (51) and in use by the manager: nothing is added. Open but not through the
//     manager: the message "CFM ERROR: <label> opened outside of CFM. " goes to the message hook
//     and the activation is recorded.
//   - Keys to be rebuilt (46): "Rebuilding Key Files For <label>" shows centred on row 25 in
//     yellow on red while the keys are rebuilt (when the screen layer runs); the file is then
//     opened shared and recorded.
//   - Missing (2): created empty and opened when its create flag is 1; else it stays closed, is
//     recorded all the same, and the procedure's first operation on it fails with 2.
//   - Any other failure (also of the rebuild or the creation): fatal stop "File Error: <label>: "
//     + the error text; when the user continues nothing is recorded.
// A label not registered with CFM_SETFILE counts as not creatable; the manager remembers the file
// so that CFM_EXIT, CFM_SAVE and CFM_REOPEN can close and reopen it too.
void CFM_CHECK(rt::File& file, std::string_view label, int level, std::string_view name);

// Ends activation (`name`, `level`): closes every file that `name` opened at `level` or deeper
// (higher levels), removes those Q_CFM_Use entries and the activation's Q_CFM_Proc entry.
// Fatal stops: "Q_CFM_Exit: File Missing in Q_CFM_File" for a use entry whose file the manager
// does not know, "Q_CFM_Exit: Proc Missing in Q_CFM_Proc" when the activation is not in the
// chain (after the files have been closed).
// The name "C_FILMGR" (the manager's own, used when the program ends) closes every file in use
// and empties the chain, whatever the level.
void CFM_EXIT(std::string_view name, int level);

// Registers `file` under `label` (kept upper case) and number |number| with status 0; a negative
// number marks it created when missing. C_FILMGR reaches the file by that number.
void CFM_SETFILE(rt::File& file, std::string_view label, int number);

// The per-file dispatcher, run with the help context "PC" / "Internal":
//   0 (number 0): registers the activation "PC" and the thirteen managed files (numbers 1..13,
//      create flag from each file's declaration), then sorts Q_CFM_File by label.
//   1: CFM_CHECK for the file with the procedure and level of the current Q_CFM_Save entry,
//      then reads the record of the entry's pointer so that it is current again (a pointer of 0
//      reads nothing).
//   2: stores the file's current record number in Q_CFM_Save.entry.pointer and sets
//      CFM_OPEN_INDICATION (1 open, 0 closed).
//   3: closes the file.
// A number the manager does not know does nothing.
void C_FILMGR(int action, int number);

// Gives up every file in use: records each Q_CFM_Use entry with its file's current record in
// Q_CFM_Save, closes the file, then empties Q_CFM_Use. Activations stay in the chain.
void CFM_SAVE();
// Reopens what CFM_SAVE gave up, for the same activations, with the same current records, then
// empties Q_CFM_Save.
void CFM_REOPEN();

// Where "opened outside of CFM" goes: start-up installs MESSAGE. Without a hook (or after an
// empty one) the text goes to stderr.
void set_cfm_message(std::function<void(const std::string&)> hook);

// For tests: empties the four tables and their entry buffers, forgets the registered files and
// clears the open indication. Files stay as they are (open or closed).
void cfm_reset();

// One procedure activation under the manager: CFM_INIT on construction, CFM_EXIT on
// destruction.
//   CfmActivation act("CONTU");
//   act.check(CON::FILE);
class CfmActivation {
 public:
  explicit CfmActivation(std::string_view name);
  ~CfmActivation();
  CfmActivation(const CfmActivation&) = delete;
  CfmActivation& operator=(const CfmActivation&) = delete;

  int level() const { return level_; }
  const std::string& name() const { return name_; }
  // CFM_CHECK under the file's own label, or under `label`.
  void check(rt::File& file);
  void check(rt::File& file, std::string_view label);

 private:
  std::string name_;
  int level_;
};
