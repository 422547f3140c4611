// Dates on the command line.
#include "cli/dates.h"

#include <cstdio>

#include "platform/value/clock.h"
#include "platform/value/date.h"

namespace cli {

// Turns dates typed as text into day numbers and back: the way in checks the shape first and then
// the calendar, so that rt::date() gets a day that exists, and the way out answers "" for a number
// that is no date.
std::optional<int32_t> parse_date(const std::string& text) {
  if (text == "today") return rt::today();
  int year = 0, month = 0, day = 0, end = 0;
  // The %n count must reach the end of the text: "2027-3-01x" has ten characters too, but the
  // match stops after nine.
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &end) != 3 || end != 10 ||
      text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  if (year < rt::kFirstYear || year > rt::kLastYear || month < 1 || month > 12 || day < 1 ||
      day > rt::days_in_month(month, year)) {
    return std::nullopt;
  }
  return rt::date(day, month, year);
}

std::string iso_date(int32_t date) {
  if (!rt::valid_date(date)) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", rt::year_of(date), rt::month_of(date),
                rt::day_of(date));
  return text;
}

}  // namespace cli
