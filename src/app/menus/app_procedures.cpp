// The application frame's procedure table and the registration of every subsystem's table.
#include "app/menus/app_procedures.h"

#include <algorithm>
#include <array>

#include "app/main_menu.h"
#include "app/menus/menus.h"
#include "contacts/codes_procedures.h"
#include "contacts/contacts_procedures.h"
#include "documents/documents_procedures.h"
#include "exchange/exchange_procedures.h"
#include "file_sets/file_sets_procedures.h"
#include "platform/value/text.h"
#include "reports/reports_procedures.h"
#include "scheduler/scheduler_procedures.h"
#include "ui/procedures/ui_procedures.h"
#include "ui/shared/not_built.h"

namespace app {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 17> kProcedures = {{
    {"MAIN",    MAIN,    "Main",    "main menu: the lists, the subsystem menus, the current file set"},
    {"SCHM",    SCHM,    "Schm",    "Scheduler menu: schedule lists, updates, plans and printing"},
    {"NTCM",    NTCM,    "Ntcm",    "Processor menu: documents, letters, labels and envelopes"},
    {"RPTM",    RPTM,    "Rptm",    "Reporter menu: profiles, the report writer, the shipped documents"},
    {"FILM",    FILM,    "Film",    "Files menu: select or edit file sets"},
    {"SETUPN",  SETUPN,  "Setup",   "Begin: opens the Begin menu"},
    {"SETUP",   SETUP,   "Setup",   "Begin menu: names, actions, codes, zip codes, modem, printer"},
    {"FLGM",    FLGM,    "Flgm",    "Flagging menu: filters, flags and deleting flagged records"},
    {"EXPM",    EXPM,    "Expm",    "Export/Import menu: contacts to and from ASCII files"},
    {"CONRPTM", CONRPTM, "Conrptm", "contact listings menu: general and telephone listings of the tagged"},
    {"FLTM",    FLTM,    "Fltm",    "contact filter menu (Ctrl-F): filters, flags, delete, print"},
    {"FLTSM",   FLTSM,   "Fltsm",   "schedule filter menu (Ctrl-F) of a contact's schedule"},
    {"FLTSM2_", FLTSM2_, "Fltsm2_", "schedule filter menu (Ctrl-F) of the other schedule tables"},
    {"CONTM",   CONTM,   "Contm",   "contact action menu (Ctrl-A): schedule, notes, letter, dial"},
    {"SCHTM",   SCHTM,   "Schtm",   "schedule item menu (Ctrl-A): plan, notes, letter, dial"},
    {"SCHTM2_", SCHTM2_, "Schtm2_", "short schedule item menu (Ctrl-A), without Print Schedule"},
    {"VARM",    VARM,    "Varm",    "merge variables menu: the variables a document can hold"},
}};
// clang-format on

}  // namespace

// The rows are constants with static storage, so a table that refers to them stays valid for the
// whole run.
ui::ProcedureTable app_procedures() { return kProcedures; }

// MAIN calls this before anything else, since its start-up step calls FIL_STP by name and the menu
// items name their procedures as well. A new subsystem needs its table added here before its names
// can be found.
void register_all_procedures() {
  ui::set_placeholder(ui::NOT_BUILT);
  ui::register_procedures(ui::ui_procedures());
  ui::register_procedures(reports::reports_procedures());
  ui::register_procedures(file_sets::file_sets_procedures());
  ui::register_procedures(contacts::codes_procedures());
  ui::register_procedures(contacts::contacts_procedures());
  ui::register_procedures(scheduler::scheduler_procedures());
  ui::register_procedures(documents::documents_procedures());
  ui::register_procedures(exchange::exchange_procedures());
  // The menus are registered like other procedures, which lets an item open a further menu by
  // name: "EXPM" in the Flagging menu, for example.
  ui::register_procedures(app_procedures());
}

// Heading and rows go through the same lambda, so their columns line up.
std::string procedure_listing() {
  std::string out;
  const auto line = [&out](std::string_view name, std::string_view help, std::string_view text) {
    const int width = static_cast<int>(ui::kMaxProcedureName);
    // The name is fitted to the column width, but the help column widens for a longer identifier
    // instead of cutting it. With columns of 12, "MAIN" and "Main" are each padded to 12 with two
    // blanks after them, so the description starts in column 29; a help identifier of 15
    // characters would move it to column 32.
    out += rt::left(name, width) + "  " + rt::left(help, std::max(width, rt::len(help))) + "  ";
    out.append(text).push_back('\n');
  };
  line("PROCEDURE", "HELP", "DESCRIPTION");
  // The rows are written in the order the registry hands them over; nothing is sorted here.
  for (const ui::Procedure* row : ui::registered_procedures())
    line(row->name, row->help.empty() ? "-" : row->help, row->description);
  return out;
}

}  // namespace app
