// CONORDP: the order a batch reads the contacts in, the reports' one "Order to Print".
#include "exchange/conordp.h"

#include "reports/print_order.h"

void CONORDP() { reports::ask_print_order(); }
