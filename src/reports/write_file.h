// Sending the report work file to a printer port or a disk file: WRITE_FILE and the two
// procedures on top of it, and the control strings of the printer in use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Copies `source` to `destination`, RPT_COPIES times, pages RPT_FROMPAGE .. RPT_TOPAGE, with
// control tokens replaced by the control strings of RPT_PRINTER and a progress line on row 25
// (Esc asks "Quit Printing Report"). `printer` 1: the destination is a port, asked first with
// PRINTR_READY; 0: a file, emptied first. Returns 1 when every copy went out. A source or
// destination that fails is told in a message naming it and the cause, and returns 0; so do
// Cancel and a confirmed Esc (which sends the cancel trailer). RPT_COPIES, RPT_FROMPAGE and
// RPT_TOPAGE are 0 afterwards.
int32_t WRITE_FILE(std::string_view source, std::string_view destination, int printer);

// Prints `file` on RPT_PORT, asking copies, pages and printer first (GET_CPY) unless
// RPT_COPIES is set. 1 printed, 0 not.
int32_t PRNT_FILE(std::string_view file);

// Copies `file` once, whole, to RPT_DISKFILE (asked with GET_FILENAME when empty), which is
// cleared afterwards.
void COPY_FILE(std::string_view file);

// The control string of token `n` in the definition of RPT_PRINTER (read by PRN:BY_NAME when
// the record in memory is another); "" for a token outside 1..35 or a printer not defined.
std::string GETCTLSTR(int n);
