// The iCalendar repeat rule (RFC 5545 RRULE) whose dates, counted from the template's own date,
// are exactly those the periodic-activity rules give (scheduler/occurrence.h).
#pragma once

#include <cstdint>
#include <string>

#include "scheduler/occurrence.h"

namespace cli {

// The rule for a template of `kind` dated `reference`; "" for kNone. Days a month lacks fall on
// its last day through BYSETPOS=-1 over the days from the 28th; `with_time` gives UNTIL as a
// date-time (for a DTSTART with a time). Every rule ends with 2099, as the program's dates do.
std::string rrule_text(scheduler::Recurrence kind, int32_t reference, bool with_time);

}  // namespace cli
