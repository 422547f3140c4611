// The Destination window: where a report goes (printer, screen viewer or disk file).
#pragma once

#include <cstdint>
#include <string_view>

// Sends `file` (the report work file) to `route` (1 printer, 2 screen, 3 disk; 0 none) and then
// offers the Destination window until the report has been printed or the user quits; the file
// is deleted when it returns.
void ROUTE_FILE(std::string_view file, uint8_t route = 0);

// Asks the destination before a report is built: clears the print-setup variables, then
// Printer asks copies (GET_CPY), Disk the file name (GET_FILENAME). Returns RPT_ROUTE: 0 when
// the user quit or cancelled the question after the choice.
uint8_t ASK_ROUTE();
