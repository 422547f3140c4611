// The registry table of the documents subsystem's procedures.
#include "documents/documents_procedures.h"

#include <array>

#include "documents/sel_var.h"

namespace documents {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 1> kProcedures = {{
    {"SEL_VAR", SEL_VAR, "SEL_VAR", "Select Field: picks a merge variable of one group"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable documents_procedures() { return kProcedures; }

}  // namespace documents
