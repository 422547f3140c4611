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

// FIL_DEL by name returns 1 when the set is gone.
int32_t fil_del_by_name(ui::Arguments&) { return FIL_DEL() ? 1 : 0; }

// clang-format off
constexpr std::array<ui::Procedure, 5> kProcedures = {{
    {"FIL_STP", FIL_STP,         "",      "file-set set-up: the current set's file names and control record"},
    {"FILTUNS", FILTUNS,         "FILTU", "Select File Set: makes the chosen file set current"},
    {"FILTU",   FILTU,           "FILTU", "Edit File Set: the list of file sets"},
    {"FILF",    FILF,            "FILF",  "file-set form: adds, renames or deletes a file set"},
    {"FIL_DEL", fil_del_by_name, "",      "file-set delete: a set's six files, then its record"},
}};
// clang-format on

}  // namespace

// Hands out the constexpr array above, which lives for the whole run, so the table stays valid
// even if ui::ProcedureTable only refers to its rows. The array's size is written out as 5: a
// sixth row does not compile until that number is raised.
ui::ProcedureTable file_sets_procedures() { return kProcedures; }

}  // namespace file_sets

// Passes the table on whole, so a row added to kProcedures is registered without a change here.
void register_file_sets_procedures() { ui::register_procedures(file_sets::file_sets_procedures()); }
