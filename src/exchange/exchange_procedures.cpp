// The registry table of the exchange procedures.
#include "exchange/exchange_procedures.h"

#include <array>
#include <cstdlib>

#include "exchange/ascexp.h"
#include "exchange/ascimp.h"
#include "exchange/conordp.h"
#include "exchange/countscr.h"
#include "exchange/filnamef.h"

namespace exchange {
namespace {

// COUNTSCR called by name: read, added, clear as numbers (missing ones 0).
void countscr_by_name(ui::Arguments& args) {
  const auto arg = [&args](size_t i) {
    return i < args.size() ? static_cast<int32_t>(std::atol(args[i].c_str())) : 0;
  };
  COUNTSCR(arg(0), arg(1), arg(2));
}

// clang-format off
constexpr std::array<ui::Procedure, 5> kProcedures = {{
    {"ASCEXP",   ASCEXP,           "ASCExp",   "Export to ASCII File: the flagged contacts to a comma-delimited file"},
    {"ASCIMP",   ASCIMP,           "ASCImp",   "Import from ASCII File: each line of a comma-delimited file a new, flagged contact"},
    {"FILNAMEF", FILNAMEF,         "FILNAMEF", "file name form: the path and name of the exchange file"},
    {"COUNTSCR", countscr_by_name, "",         "exchange progress: added of read records on the top row"},
    {"CONORDP",  CONORDP,          "CONORDP",  "Order to Print: last name, company or zip code order for a batch"},
}};
// clang-format on

}  // namespace

ui::ProcedureTable exchange_procedures() { return kProcedures; }

}  // namespace exchange
