// Periodic templates as iCalendar repeat rules.
#include "cli/rrule.h"

#include "platform/value/date.h"

namespace cli {
namespace {

constexpr const char* kDays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// BYMONTHDAY for day `day`: the day itself when every month has it, else the last of the days
// from the 28th up to it (BYSETPOS=-1), so that the 31st gives 30 April and 28 February.
std::string month_day(int day) {
  if (day <= 28) return "BYMONTHDAY=" + std::to_string(day);
  std::string days = "BYMONTHDAY=28";
  for (int d = 29; d <= day; ++d) days += "," + std::to_string(d);
  return days + ";BYSETPOS=-1";
}

const char* day_name(int32_t date) { return kDays[rt::weekday_of(date)]; }

}  // namespace

std::string rrule_text(scheduler::Recurrence kind, int32_t reference, bool with_time) {
  using scheduler::Recurrence;
  const int day = rt::day_of(reference);
  std::string rule;
  switch (kind) {
    case Recurrence::kNone:
      return "";
    case Recurrence::kWeekly:
      rule = std::string("FREQ=WEEKLY;BYDAY=") + day_name(reference);
      break;
    case Recurrence::kMonthly:
      rule = "FREQ=MONTHLY;" + month_day(day);
      break;
    case Recurrence::kQuarterly:
      rule = "FREQ=MONTHLY;INTERVAL=3;" + month_day(day);
      break;
    case Recurrence::kAnnual:
      rule =
          "FREQ=YEARLY;BYMONTH=" + std::to_string(rt::month_of(reference)) + ";" + month_day(day);
      break;
    case Recurrence::kDayOfMonth:
      rule = "FREQ=MONTHLY;BYDAY=" + std::to_string((day - 1) / 7 + 1) + day_name(reference);
      break;
  }
  return rule + (with_time ? ";UNTIL=20991231T235959" : ";UNTIL=20991231");
}

}  // namespace cli
