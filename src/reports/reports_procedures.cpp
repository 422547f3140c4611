// The reports subsystem's procedure table.
#include "reports/reports_procedures.h"

#include <array>
#include <string>

#include "reports/conlabp.h"
#include "reports/conpror.h"
#include "reports/extrptw.h"
#include "reports/envelopes.h"
#include "reports/get_cpy.h"
#include "reports/labels.h"
#include "reports/listings.h"
#include "reports/printer_setup/printer.h"
#include "reports/printr_ready.h"
#include "reports/prt_memo.h"
#include "reports/route_file.h"
#include "reports/schedule_reports.h"
#include "reports/show_file.h"
#include "reports/updcnfg.h"
#include "reports/vupntr.h"
#include "reports/write_file.h"

namespace reports {
namespace {

// Makes the report procedures callable by name with text arguments. The small adapters turn the
// texts into the types a procedure takes and its result into a number, and kProcedures pairs each
// name with an adapter or, where none is needed, with the procedure itself. A missing argument
// reads as "" or 0 instead of failing. ReportRun::finish(), for instance, passes a file name and
// "0", and route_file() turns the latter back into route 0.
std::string arg(const ui::Arguments& args, size_t i) { return i < args.size() ? args[i] : ""; }
int32_t number_arg(const ui::Arguments& args, size_t i) {
  const std::string text = arg(args, i);
  // std::stoi throws on text that does not start with a number, so an empty or missing argument is
  // answered with 0 before it gets there. Other text must be numeric.
  return text.empty() ? 0 : std::stoi(text);
}

// Only the file name comes from the caller; the second argument is fixed at 1, as in ROUTE_FILE's
// own calls.
void show_file(ui::Arguments& args) { SHOW_FILE(arg(args, 0), 1); }
void route_file(ui::Arguments& args) {
  // A call without a second argument gives route 0, which goes straight to the Destination window.
  // The cast keeps the low eight bits, which is enough for the routes 1 to 3.
  ROUTE_FILE(arg(args, 0), static_cast<uint8_t>(number_arg(args, 1)));
}
// The unnamed parameter is there because the table calls its adapters with an argument list, even
// where the procedure takes none.
int32_t ask_route(ui::Arguments&) { return ASK_ROUTE(); }
// The result is passed on unchanged; ROUTE_FILE takes 1 to mean that the file is done with and can
// be deleted.
int32_t prnt_file(ui::Arguments& args) { return PRNT_FILE(arg(args, 0)); }
void copy_file(ui::Arguments& args) { COPY_FILE(arg(args, 0)); }
int32_t write_file(ui::Arguments& args) {
  // Two texts and a number, in this order; a caller that leaves out the number passes 0.
  return WRITE_FILE(arg(args, 0), arg(args, 1), number_arg(args, 2));
}
int32_t get_cpy(ui::Arguments&) { return GET_CPY(); }
// The name comes back in the first argument.
void get_filename(ui::Arguments& args) {
  // A caller may pass an empty list, so a first element is made before the name is written into
  // it. Whatever that argument held before is overwritten.
  if (args.empty()) args.emplace_back();
  args[0] = GET_FILENAME();
}
int32_t printr_ready(ui::Arguments&) { return PRINTR_READY(); }
// Without an argument the device name is empty, which READY answers like other names it does not
// know, with 0.
int32_t ready(ui::Arguments& args) { return READY(arg(args, 0)); }
// CONLABR's yes or no becomes 1 or 0, the form in which the other adapters return results.
int32_t conlabr(ui::Arguments&) { return CONLABR() ? 1 : 0; }

// clang-format off
constexpr std::array<ui::Procedure, 34> kProcedures = {{
    {"SHOW_FILE",    show_file,    "SHOW_FILE", "text viewer: a text file shown full screen"},
    {"ROUTE_FILE",   route_file,   "Route",     "Destination window: a report to printer, screen or disk"},
    {"ASK_ROUTE",    ask_route,    "Route",     "Destination asked before a report is built"},
    {"PRNT_FILE",    prnt_file,    "GET_CPY2",  "prints a file: copies, pages and printer asked"},
    {"COPY_FILE",    copy_file,    "Get_cpy2",  "copies a file to a disk file with the printer's strings"},
    {"WRITE_FILE",   write_file,   "WRITE_FILE", "sends a file to a port or disk file, tokens replaced"},
    {"GET_CPY",      get_cpy,      "GET_CPY2",  "copies, page range and printer slot window"},
    {"GET_FILENAME", get_filename, "Get_cpy2",  "disk file name and printer slot window"},
    {"PRINTR_READY", printr_ready, "Prnt_err",  "printer ready test with Retry/Cancel"},
    {"UPDCNFG",      UPDCNFG,      "Updcnfg",   "the four printer slots form"},
    {"VUPNTR",       VUPNTR,       "Vupntr",    "printer definition look-up"},
    {"VUPORT",       VUPORT,       "Vuport",    "port look-up"},
    {"PRINTER",      PRINTER,      "Printer",   "printer-definition editor: printers, ports, tokens"},
    {"READY",        ready,        "READY",     "device ready test by the port's destination"},
    {"PRT_MEMO",     PRT_MEMO,     "PRT_MEMO",  "plain print of the current document as stored"},
    {"NTCRM",        NTCRM,        "Ntcrm",     "print menu of the document editor: as stored or merged"},
    {"CONLABP",      CONLABP,      "CONLABP",   "Labels: the label printing dialogue, samples and label history"},
    {"CONLABR",      conlabr,      "CONLABR",   "label report: rows across in the chosen label layout"},
    {"MEMLABF",      MEMLABF,      "MEMLABF",   "Label Lead Line: the first line of every label"},
    {"CONENVRB",     CONENVRB,     "CONENVRB",  "Envelopes: one contact, or the flagged contacts in one run or one by one"},
    {"CONENVP",      CONENVP,      "CONENVP",   "one envelope for the current contact"},
    {"CONENVR",      CONENVR,      "CONENVR",   "envelope report: the address at column 36, one envelope a page"},
    {"CONCOMR",      CONCOMR,      "CONCOMR",   "company listing of the tagged contacts"},
    {"CONNAMR",      CONNAMR,      "CONNAMR",   "name listing of the tagged contacts"},
    {"CONCOMTR",     CONCOMTR,     "CONCOMTR",  "company telephone listing of the tagged contacts"},
    {"CONNAMTR",     CONNAMTR,     "CONNAMTR",  "name telephone listing of the tagged contacts"},
    {"CONPROR",      CONPROR,      "CONPROR",   "Contact Profile: the contacts' codes counted by category, flagged and not"},
    {"EXTRPTW",      EXTRPTW,      "EXTRPTW",   "Report Writer: the sqlite3 shell, read-only, on the current file set's views"},
    {"SCHLIST",      SCHLIST,      "SCHLIST",   "schedule report by first date, grouped by date with totals"},
    {"SCHDEDR",      SCHDEDR,      "SCHDEDR",   "schedule report by deadline, grouped by deadline with totals"},
    {"SCHCONR",      SCHCONR,      "SCHCONR",   "schedule report of the current contact"},
    {"SCHCONTR",     SCHCONTR,     "SCHCONTR",  "schedule report of the tagged items, or of the tagged contacts"},
    {"SCHCONRB",     SCHCONRB,     "SCHCONRB",  "schedule report of the tagged items with their contacts"},
    {"SCHPROR",      SCHPROR,      "SCHPROR",   "Schedule Profile: items counted by status, person and task"},
}};
// clang-format on

}  // namespace

// The array has static storage and so outlives every caller. Its size is written out as 34 and
// must grow with a new row: a row too many does not compile, while a size too large leaves empty
// entries at the end.
ui::ProcedureTable reports_procedures() { return kProcedures; }

}  // namespace reports
