// The screen layer's procedure table, with the file status viewer of the data layer below it.
#include "ui/procedures/ui_procedures.h"

#include <array>

#include "data/cfm_monitor.h"
#include "ui/calendar/chg_date.h"
#include "ui/calendar/cntdatm.h"
#include "ui/calendar/memdatrg.h"
#include "ui/help/helpctl.h"
#include "ui/memo/ed_memsc.h"
#include "ui/memo/spelling.h"

namespace ui {
namespace {

// clang-format off
constexpr std::array<Procedure, 7> kProcedures = {{
    {"HELPCTL",     HELPCTL,     "HELPCTL",     "help editing: the Alt-F1 switch of the help editor"},
    {"CHG_DATE",    CHG_DATE,    "POPCAL",      "Date: the working date, chosen on the calendar"},
    {"CNTDATM",     CNTDATM,     "CntDatM",     "period prompt: the dates periodic items are made for"},
    {"MEMDATRG",    MEMDATRG,    "MEMDATRG",    "Modify Date Range: the dates the schedule tables show"},
    {"CFM_MONITOR", CFM_MONITOR, "CFM_MONITOR", "file status viewer (F8): files and running procedures"},
    {"MEM_HOT",     MEM_HOT,     "",            "memo editor hot keys: the print and merge-variable menus of documents"},
    {"SPELL",       SPELL,       "Spell",       "spelling checker: aspell (or SPELL in ordyle.conf) on the memo text"},
}};
// clang-format on

}  // namespace

// Offers the screen layer's procedures as one table whose rows pair a name with an entry function,
// so that menus can call them by name. The span points straight at the constant array, which lives
// as long as the program, as the registry needs because it keeps row addresses. The calls for
// "HELPCTL" and "CFM_MONITOR" in menu_calls.cpp depend on those exact names; the array size must
// match the rows or the build fails.
ProcedureTable ui_procedures() { return kProcedures; }

}  // namespace ui
