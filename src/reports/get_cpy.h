// The windows that ask how to print: copies, pages and printer, or the disk file and printer.
#pragma once

#include <cstdint>
#include <string>

// Copies (1..9), page range (skipped when RPT_LASTPAGE is 0) and printer slot A..D. Sets
// RPT_FROMPAGE, RPT_TOPAGE, RPT_PRINTER and RPT_PORT, keeps the slot as the default in the
// configuration record and returns the copies; 0 when the user quits (the pages then 0).
int32_t GET_CPY();

// The disk file's name and the printer whose control strings it gets. A name that cannot be
// created is refused ("Bad filename; Please re-enter!"). Returns the name; "" when the user
// quits.
std::string GET_FILENAME();
