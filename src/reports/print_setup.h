// The print-setup globals that the report procedures and the output routing hand to each other.
#pragma once

#include <cstdint>

#include "platform/value/variables.h"

namespace reports {

extern rt::String<30> RPT_FILE;      // the report work file, chosen at start-up
extern uint8_t RPT_ROUTE;            // 0 none/cancelled, 1 printer, 2 screen, 3 disk
extern uint8_t RPT_COPIES;           // 0..9; 0: not asked yet
extern int32_t RPT_FROMPAGE;         // 0: the first page
extern int32_t RPT_TOPAGE;           // 0: the last page
extern int32_t RPT_LASTPAGE;         // pages of the report just built; 0 unknown
extern rt::String<20> RPT_PRINTER;   // the printer in use (a PRN:NAME)
extern rt::String<4> RPT_PORT;       // its port, such as "LPT1"
extern rt::String<78> RPT_DISKFILE;  // destination of disk output

}  // namespace reports
