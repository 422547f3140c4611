// PRINTER: the printer-definition editor entered as another program would be.
#include "reports/printer_setup/printer.h"

#include "data/cfm.h"
#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "reports/printer_setup/printer_list.h"

// Runs the printer editor between CFM_SAVE and CFM_REOPEN, with a one-line notice drawn and
// refreshed beforehand. The old PROC_NAME is copied first and put back last, after the notice
// window is closed.
void PRINTER() {
  const rt::String<12> proc = ctx::PROC_NAME;
  ctx::PROC_NAME = "Printer";
  rt::open_screen({.rows = 1, .cols = 80, .row = 22, .col = 1, .colour = 0x70});
  rt::show(22, 1, rt::center("Switching programs", 80));
  rt::refresh();
  CFM_SAVE();
  reports::printer_setup::edit_printers();
  CFM_REOPEN();
  rt::close_screen();
  ctx::PROC_NAME = proc;
}
