// The date rules of periodic templates: on which dates a weekly, monthly, quarterly, annual or
// same-day-of-month activity falls. No screens and no files, so that the repeat runs, the
// command line and the calendar export share one set of rules.
#pragma once

#include <cstdint>
#include <vector>

namespace scheduler {

enum class Recurrence { kNone, kWeekly, kMonthly, kQuarterly, kAnnual, kDayOfMonth };

// The kind a template's SCH:FLAGS give; when several recurrence bits are set the first of
// weekly, monthly, quarterly, annual, same day of month decides.
Recurrence recurrence_of(int64_t flags);

// Where a template's dates start in a period from `period_start`: the day after the last date
// already generated from it (`last_generated`, 0 for none) when that is on or after the period's
// start, else the period's start.
int32_t template_start(int32_t last_generated, int32_t period_start);

// `reference` is the template's own date (SCH:DATE1): its weekday, day of month, month and week
// position in its month say where the activity falls. Monthly, quarterly and annual dates on a
// day the month lacks fall on its last day (the 31st gives 30 April, 29 February gives 28
// February). Same day of month is the weekday of `reference` in its week position (day 1..7 the
// first, 29..31 the fifth); a month without that fifth weekday has no date.
//
// The first date on or after `start` on which the activity falls, or 0 when there is none before
// the end of 2099 (or `reference` is no valid date).
int32_t first_occurrence(Recurrence kind, int32_t reference, int32_t start);
// The date after `previous` (itself an occurrence) on which the activity falls, or 0 as above.
int32_t next_occurrence(Recurrence kind, int32_t reference, int32_t previous);

// Every date from `start` to `end`, both inclusive, on which the activity falls, in order.
std::vector<int32_t> occurrences(Recurrence kind, int32_t reference, int32_t start, int32_t end);

}  // namespace scheduler
