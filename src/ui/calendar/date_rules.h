// Date arithmetic the date prompts share.
#pragma once

#include <cstdint>

namespace calendar {

// The date built from the month after `date`, the same day and year: a day the next month does
// not have counts on into the month after it (31 January gives 3 March, or 2 March in a leap
// year). 0 for no date, or past the last year of the calendar.
int32_t one_month_after(int32_t date);

}  // namespace calendar
