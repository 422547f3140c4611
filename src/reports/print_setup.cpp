// The print-setup globals of the reports subsystem (declared in print_setup.h).
#include "reports/print_setup.h"

namespace reports {

rt::String<30> RPT_FILE;
uint8_t RPT_ROUTE = 0;
uint8_t RPT_COPIES = 0;
int32_t RPT_FROMPAGE = 0;
int32_t RPT_TOPAGE = 0;
int32_t RPT_LASTPAGE = 0;
rt::String<20> RPT_PRINTER;
rt::String<4> RPT_PORT;
rt::String<78> RPT_DISKFILE;

}  // namespace reports
