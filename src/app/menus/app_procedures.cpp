// The application frame's procedure table and the registration of every subsystem's table.
#include "app/menus/app_procedures.h"

#include <array>

#include "app/main_menu.h"
#include "app/menus/menus.h"
#include "reports/show_file.h"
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

// SHOW_FILE(file, flag): the text viewer of the reports subsystem.
void show_file(ui::Arguments& args) { reports::SHOW_FILE(args.empty() ? "" : args[0], 1); }

// The reports subsystem's procedures called by name.
constexpr std::array<ui::Procedure, 1> kReportProcedures = {{
    {"SHOW_FILE", show_file, "SHOW_FILE"},
}};

}  // namespace

ui::ProcedureTable app_procedures() { return kProcedures; }

void register_all_procedures() {
  ui::register_procedures(ui::ui_procedures());
  ui::register_procedures(kReportProcedures);
  ui::register_procedures(app_procedures());
}

}  // namespace app
