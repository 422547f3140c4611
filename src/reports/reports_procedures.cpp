// The reports subsystem's procedure table.
#include "reports/reports_procedures.h"

#include <array>

#include "reports/show_file.h"

namespace reports {
namespace {

// SHOW_FILE(file, flag): the text viewer.
void show_file(ui::Arguments& args) { SHOW_FILE(args.empty() ? "" : args[0], 1); }

// clang-format off
constexpr std::array<ui::Procedure, 1> kProcedures = {{
    {"SHOW_FILE", show_file, "SHOW_FILE", "text viewer: a text file shown full screen"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable reports_procedures() { return kProcedures; }

}  // namespace reports
