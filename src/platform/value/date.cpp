// Day numbers and time numbers.
#include "platform/value/date.h"

namespace rt {
namespace {

// Days from 1 January 1970 to a proleptic Gregorian date (month 1..12).
int64_t days_from_civil(int64_t y, int m, int d) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  // Counts March as month 0; (153 * month + 2) / 5 is the days before it. May is month 2: 308 / 5
  // = 61, the 31 of March and 30 of April.
  int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int year, month, day;
};

Civil civil_from_days(int64_t z) {
  z += 719468;
  // Division truncates toward zero, so negative days are shifted first to round the era down.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

// Day 0 of the count: 28 December 1800.
const int64_t kEpoch = days_from_civil(1800, 12, 28);
const int32_t kFirstDay = 4;  // 1 Jan 1801
// Needs kEpoch to be set already, so it must stay below it.
const int32_t kLastDay = static_cast<int32_t>(days_from_civil(2099, 12, 31) - kEpoch);

constexpr int32_t kHundredthsPerDay = 24 * 60 * 60 * 100;

Civil civil(int32_t date) {
  if (!valid_date(date)) return {0, 0, 0};
  return civil_from_days(kEpoch + date);
}

}  // namespace

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

int32_t date(int day, int month, int year) {
  if (day < 1 || month < 1 || year < 0) return 0;
  if (year < 100) year += 1900;
  int64_t y = year + (month - 1) / 12;
  int m = (month - 1) % 12 + 1;
  if (y > kLastYear) return 0;
  // Converting the first of the month and adding the days afterwards carries a large day onward:
  // day 31 of February 1994 becomes 3 March.
  int64_t n = days_from_civil(y, m, 1) + (day - 1) - kEpoch;
  // The lower limit is tested on the result alone, so day 32 of December 1800 passes as day 4.
  if (n < kFirstDay || n > kLastDay) return 0;
  return static_cast<int32_t>(n);
}

bool valid_date(int32_t date) { return date >= kFirstDay && date <= kLastDay; }
int day_of(int32_t date) { return civil(date).day; }
int month_of(int32_t date) { return civil(date).month; }
int year_of(int32_t date) { return civil(date).year; }
// Day 0 was a Sunday, so no offset is needed: day 4 is a Thursday.
int weekday_of(int32_t date) { return valid_date(date) ? date % 7 : -1; }

int32_t make_time(int hour, int minute, int second, int hundredths) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      hundredths < 0 || hundredths > 99) {
    return 0;
  }
  return ((hour * 60 + minute) * 60 + second) * 100 + hundredths + 1;
}

bool valid_time(int32_t time) { return time >= 1 && time <= kHundredthsPerDay; }
// The 1 comes off before dividing; otherwise 360000, which is 00:59:59.99, would give hour 1.
int hour_of(int32_t time) { return valid_time(time) ? (time - 1) / 360000 : 0; }
int minute_of(int32_t time) { return valid_time(time) ? (time - 1) / 6000 % 60 : 0; }
int second_of(int32_t time) { return valid_time(time) ? (time - 1) / 100 % 60 : 0; }
int hundredths_of(int32_t time) { return valid_time(time) ? (time - 1) % 100 : 0; }

}  // namespace rt
