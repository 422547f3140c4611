// The scheduler menu's entries to the schedule tables.
#include "contacts/code_context.h"
#include "scheduler/schedule_tables.h"

namespace {

// Opens a schedule table with CODE_TYPE set for as long as it runs. The type is blanked
// afterwards, not restored, so a caller's own type is lost.
void with_code_type(const char* type, void (*table)()) {
  CODE_TYPE = type;
  table();
  CODE_TYPE = "";
}

}  // namespace

void SCHTUNS() { with_code_type("A", SCHTU); }
void SCHDEDTN() { with_code_type("A", SCHDEDTU); }
void SCHPERTN() { with_code_type("A", SCHPERTU); }
void SCHACTTN() { with_code_type("A", SCHACTTU); }
void SCHUPN() { with_code_type("U", SCHTU); }
// Needs no wrapper, since SCHCONTU sets and restores CODE_TYPE itself.
void SCHTUN() { SCHCONTU(); }
