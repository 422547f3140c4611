// The screen layer's procedure table, with the file status viewer of the data layer below it.
#include "ui/procedures/ui_procedures.h"

#include <array>

#include "data/cfm_monitor.h"
#include "ui/calendar/chg_date.h"
#include "ui/calendar/cntdatm.h"
#include "ui/calendar/memdatrg.h"
#include "ui/help/helpctl.h"

namespace ui {
namespace {

// clang-format off
constexpr std::array<Procedure, 5> kProcedures = {{
    {"HELPCTL",  HELPCTL,  "HELPCTL"},
    {"CHG_DATE", CHG_DATE, "POPCAL"},
    {"CNTDATM",  CNTDATM,  "CntDatM"},
    {"MEMDATRG", MEMDATRG, "MEMDATRG"},
    {"CFM_MONITOR", CFM_MONITOR, "CFM_MONITOR"},
}};
// clang-format on

}  // namespace

ProcedureTable ui_procedures() { return kProcedures; }

}  // namespace ui
