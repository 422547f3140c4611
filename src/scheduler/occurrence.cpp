// The date rules of periodic templates.
#include "scheduler/occurrence.h"

#include <algorithm>

#include "platform/value/date.h"
#include "scheduler/schedule_item.h"

namespace scheduler {
namespace {

// A month counted from January 1801 (0), so that stepping by months never needs a year carry.
int month_index(int32_t date) {
  // March 1802 gives 1 * 12 + 3 - 1 = 14.
  return (rt::year_of(date) - rt::kFirstYear) * 12 + rt::month_of(date) - 1;
}
int month_index(int month, int year) { return (year - rt::kFirstYear) * 12 + month - 1; }
// Undoes month_index for indexes from 0 up: 14 gives month 14 % 12 + 1 = 3 and year 14 / 12 + 1801
// = 1802.
int month_of_index(int index) { return index % 12 + 1; }
int year_of_index(int index) { return index / 12 + rt::kFirstYear; }

// Day `day` of the month, or its last day when the month is shorter; 0 past 2099.
int32_t clamped(int day, int index) {
  const int month = month_of_index(index), year = year_of_index(index);
  if (year > rt::kLastYear) return rt::kNoDate;
  return rt::date(std::min(day, rt::days_in_month(month, year)), month, year);
}

// The `week`th (1..5) weekday `weekday` of the month, or 0 when the month has no such day.
int32_t weekday_in_month(int weekday, int week, int index) {
  const int month = month_of_index(index), year = year_of_index(index);
  if (year > rt::kLastYear) return rt::kNoDate;
  const int32_t first = rt::date(1, month, year);
  // Adding 7 before the remainder keeps the distance to the first such weekday within 0 to 6. For
  // weekday 2, week 3 and a month starting on weekday 5, it is (2 - 5 + 7) % 7 = 4, plus 14, which
  // is the 19th.
  const int32_t day = first + (weekday - rt::weekday_of(first) + 7) % 7 + 7 * (week - 1);
  // Weeks 1 to 4 end by day 28 at the latest, so only a fifth week can run into the next month and
  // be rejected here.
  return rt::month_of(day) == month ? day : rt::kNoDate;
}

// The same-day-of-month date in the month `index` or, when that month has none, in the first
// month after it that has one; 0 past 2099.
int32_t weekday_from_month(int32_t reference, int index) {
  const int weekday = rt::weekday_of(reference);
  // Day 19 gives 18 / 7 + 1 = 3, the third such weekday.
  const int week = (rt::day_of(reference) - 1) / 7 + 1;
  for (; year_of_index(index) <= rt::kLastYear; ++index) {
    const int32_t day = weekday_in_month(weekday, week, index);
    if (day != rt::kNoDate) return day;
  }
  return rt::kNoDate;
}

int32_t checked(int32_t date) { return rt::valid_date(date) ? date : rt::kNoDate; }

}  // namespace

Recurrence recurrence_of(int64_t flags) {
  if (flags & kWeeklyBit) return Recurrence::kWeekly;
  if (flags & kMonthlyBit) return Recurrence::kMonthly;
  if (flags & kQuarterlyBit) return Recurrence::kQuarterly;
  if (flags & kAnnualBit) return Recurrence::kAnnual;
  if (flags & kDayOfMonthBit) return Recurrence::kDayOfMonth;
  return Recurrence::kNone;
}

int32_t template_start(int32_t last_generated, int32_t period_start) {
  return last_generated >= period_start ? last_generated + 1 : period_start;
}

// The month-based kinds try the candidate in the month, quarter step or year of `start` and, when
// it falls before `start`, move on one step. One step is enough, because the next candidate lies
// in a later month.
int32_t first_occurrence(Recurrence kind, int32_t reference, int32_t start) {
  if (!rt::valid_date(reference) || !rt::valid_date(start)) return rt::kNoDate;
  const int d = rt::day_of(reference);
  const int month = month_index(start);
  int32_t date = rt::kNoDate;
  switch (kind) {
    case Recurrence::kNone:
      return rt::kNoDate;
    case Recurrence::kWeekly:
      // Moves forward 0 to 6 days: reference weekday 1 and start weekday 5 give (1 - 5 + 7) % 7 =
      // 3.
      date = start + (rt::weekday_of(reference) - rt::weekday_of(start) + 7) % 7;
      return checked(date);
    case Recurrence::kMonthly:
      date = clamped(d, month);
      return date != rt::kNoDate && date < start ? clamped(d, month + 1) : date;
    case Recurrence::kQuarterly: {
      // Finds the first month from `start` on that is a multiple of three months from the
      // reference. Reference index 1 and start index 15 give -14 % 3 = -2, then (-2 + 3) % 3 = 1,
      // so index 16. The + 3 is needed because a C++ remainder keeps the minus sign.
      const int quarter = month + ((month_index(reference) - month) % 3 + 3) % 3;
      date = clamped(d, quarter);
      return date != rt::kNoDate && date < start ? clamped(d, quarter + 3) : date;
    }
    case Recurrence::kAnnual: {
      const int m = rt::month_of(reference), year = rt::year_of(start);
      date = clamped(d, month_index(m, year));
      return date != rt::kNoDate && date < start ? clamped(d, month_index(m, year + 1)) : date;
    }
    case Recurrence::kDayOfMonth:
      date = weekday_from_month(reference, month);
      // If the search skipped a month without a fifth weekday, its date is already past `start`. A
      // date before `start` thus lies in `month` itself, and restarting at month + 1 misses
      // nothing.
      return date != rt::kNoDate && date < start ? weekday_from_month(reference, month + 1) : date;
  }
  return rt::kNoDate;
}

int32_t next_occurrence(Recurrence kind, int32_t reference, int32_t previous) {
  if (!rt::valid_date(reference) || !rt::valid_date(previous)) return rt::kNoDate;
  // The day comes from the reference, not from `previous`, so a shortened month does not carry
  // over: for the 31st, 30 April is followed by 31 May.
  const int d = rt::day_of(reference);
  const int month = month_index(previous);
  switch (kind) {
    case Recurrence::kNone:
      return rt::kNoDate;
    case Recurrence::kWeekly:
      return checked(previous + 7);
    case Recurrence::kMonthly:
      return clamped(d, month + 1);
    case Recurrence::kQuarterly:
      return clamped(d, month + 3);
    case Recurrence::kAnnual:
      return clamped(d, month + 12);
    case Recurrence::kDayOfMonth:
      return weekday_from_month(reference, month + 1);
  }
  return rt::kNoDate;
}

std::vector<int32_t> occurrences(Recurrence kind, int32_t reference, int32_t start, int32_t end) {
  std::vector<int32_t> dates;
  // The kNoDate test must stand beside the end test, since 0 would pass `date <= end`. Each step
  // gives a later date or kNoDate, so the loop ends.
  for (int32_t date = first_occurrence(kind, reference, start); date != rt::kNoDate && date <= end;
       date = next_occurrence(kind, reference, date)) {
    dates.push_back(date);
  }
  return dates;
}

}  // namespace scheduler
