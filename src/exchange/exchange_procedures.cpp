// The exchange subsystem's procedure table.
#include "exchange/exchange_procedures.h"

#include <array>

#include "exchange/fil_del.h"
#include "exchange/fil_stp.h"
#include "exchange/filf.h"
#include "exchange/filtu.h"
#include "exchange/filtuns.h"

namespace exchange {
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

ui::ProcedureTable exchange_procedures() { return kProcedures; }

}  // namespace exchange

void register_exchange_procedures() { ui::register_procedures(exchange::exchange_procedures()); }
