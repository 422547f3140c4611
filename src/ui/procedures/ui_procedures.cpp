// The screen layer's procedure table.
#include "ui/procedures/ui_procedures.h"

#include <array>

#include "ui/calendar/chg_date.h"
#include "ui/calendar/cntdatm.h"
#include "ui/calendar/memdatrg.h"
#include "ui/help/helpctl.h"

namespace ui {
namespace {

// clang-format off
constexpr std::array<Procedure, 4> kProcedures = {{
    {"HELPCTL",  HELPCTL,  "HELPCTL"},
    {"CHG_DATE", CHG_DATE, "POPCAL"},
    {"CNTDATM",  CNTDATM,  "CntDatM"},
    {"MEMDATRG", MEMDATRG, "MEMDATRG"},
}};
// clang-format on

}  // namespace

ProcedureTable ui_procedures() { return kProcedures; }

}  // namespace ui
