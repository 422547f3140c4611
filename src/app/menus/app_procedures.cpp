// The application frame's procedure table and the registration of every subsystem's table.
#include "app/menus/app_procedures.h"

#include <array>

#include "app/main_menu.h"
#include "app/menus/menus.h"
#include "contacts/codes_procedures.h"
#include "contacts/contacts_procedures.h"
#include "file_sets/file_sets_procedures.h"
#include "reports/reports_procedures.h"
#include "ui/procedures/ui_procedures.h"

namespace app {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 16> kProcedures = {{
    {"MAIN",    MAIN,    "Main"},
    {"SCHM",    SCHM,    "Schm"},
    {"NTCM",    NTCM,    "Ntcm"},
    {"RPTM",    RPTM,    "Rptm"},
    {"FILM",    FILM,    "Film"},
    {"SETUPN",  SETUPN,  "Setup"},
    {"SETUP",   SETUP,   "Setup"},
    {"FLGM",    FLGM,    "Flgm"},
    {"EXPM",    EXPM,    "Expm"},
    {"FLTM",    FLTM,    "Fltm"},
    {"FLTSM",   FLTSM,   "Fltsm"},
    {"FLTSM2_", FLTSM2_, "Fltsm2_"},
    {"CONTM",   CONTM,   "Contm"},
    {"SCHTM",   SCHTM,   "Schtm"},
    {"SCHTM2_", SCHTM2_, "Schtm2_"},
    {"VARM",    VARM,    "Varm"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable app_procedures() { return kProcedures; }

void register_all_procedures() {
  ui::register_procedures(ui::ui_procedures());
  ui::register_procedures(reports::reports_procedures());
  ui::register_procedures(file_sets::file_sets_procedures());
  ui::register_procedures(contacts::codes_procedures());
  ui::register_procedures(contacts::contacts_procedures());
  ui::register_procedures(app_procedures());
}

}  // namespace app
