// Dates between the program and iCalendar.
#include "cli/ical_item.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/value/date.h"

namespace cli {

// Converts between the program's day number with its "hh:mm" text and libical's time structure.
// The way out sets no zone, so the time is a floating one; the way in passes through local(),
// which moves UTC values to the local clock. program_date() and program_time() should get the same
// value, because that move can change the day: 23:30 UTC on 1 March is 00:30 on 2 March one hour
// further east.
icaltimetype ical_date(int32_t date, const std::string& time) {
  icaltimetype t = icaltime_null_date();
  t.year = rt::year_of(date);
  t.month = rt::month_of(date);
  t.day = rt::day_of(date);
  int hour = 0, minute = 0, end = 0;
  // The match must cover five characters: "09:30" does, while "9:30" ends after four and leaves a
  // plain DATE.
  if (std::sscanf(time.c_str(), "%2d:%2d%n", &hour, &minute, &end) == 2 && end == 5 && hour >= 0 &&
      hour < 24 && minute >= 0 && minute < 60) {
    t.is_date = 0;
    t.hour = hour;
    t.minute = minute;
    t.second = 0;
  }
  return t;
}

namespace {

// A time in UTC as the local wall-clock time the program keeps; others as they are written.
icaltimetype local(icaltimetype t) {
  // A time in a named zone is not converted; it keeps the clock time written in the file.
  if (t.is_date || !icaltime_is_utc(t)) return t;
  const time_t seconds = icaltime_as_timet(t);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  t.hour = tm.tm_hour;
  t.minute = tm.tm_min;
  // The fields hold local time from here on, so the value may no longer carry the UTC zone.
  t.zone = nullptr;
  return t;
}

}  // namespace

int32_t program_date(const icaltimetype& given) {
  const icaltimetype t = local(given);
  // The month is tested before days_in_month() is asked about it.
  if (icaltime_is_null_time(t) || t.year < rt::kFirstYear || t.year > rt::kLastYear ||
      t.month < 1 || t.month > 12 || t.day < 1 || t.day > rt::days_in_month(t.month, t.year)) {
    return rt::kNoDate;
  }
  return rt::date(t.day, t.month, t.year);
}

std::string program_time(const icaltimetype& given) {
  const icaltimetype t = local(given);
  if (t.is_date || icaltime_is_null_time(t)) return "";
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
  return text;
}

}  // namespace cli
