// The file-set procedures' table.
#include "file_sets/file_sets_procedures.h"

#include <array>

#include "file_sets/fil_del.h"
#include "file_sets/fil_stp.h"
#include "file_sets/filf.h"
#include "file_sets/filtu.h"
#include "file_sets/filtuns.h"

namespace file_sets {
namespace {

// clang-format off
constexpr std::array<ui::Procedure, 5> kProcedures = {{
    {"FIL_STP", FIL_STP, ""},
    {"FILTUNS", FILTUNS, "FILTU"},
    {"FILTU",   FILTU,   "FILTU"},
    {"FILF",    FILF,    "FILF"},
    {"FIL_DEL", FIL_DEL, ""},
}};
// clang-format on

}  // namespace

ui::ProcedureTable file_sets_procedures() { return kProcedures; }

}  // namespace file_sets

void register_file_sets_procedures() { ui::register_procedures(file_sets::file_sets_procedures()); }
