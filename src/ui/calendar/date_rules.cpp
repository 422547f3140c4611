// Date arithmetic the date prompts share.
#include "ui/calendar/date_rules.h"

#include "platform/value/date.h"

namespace calendar {

int32_t one_month_after(int32_t date) {
  if (!rt::valid_date(date)) return rt::kNoDate;
  return rt::date(rt::day_of(date), rt::month_of(date) + 1, rt::year_of(date));
}

}  // namespace calendar
