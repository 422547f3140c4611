// Day numbers and time numbers: how dates and times of day are stored and taken apart.
//
// A date is a LONG day number: 0 is no date, 4 is 1 January 1801 (days since 28 December 1800),
// and the weekday is the number modulo 7 (0 Sunday .. 6 Saturday). Valid years are 1801 to 2099.
// A time is a LONG count of hundredths of a second since midnight plus 1: 1 is midnight, 0 is no
// time, 8640000 is 23:59:59.99.
#pragma once

#include <cstdint>

#include "platform/value/clock.h"  // today()

namespace rt {

inline constexpr int32_t kNoDate = 0;
inline constexpr int32_t kNoTime = 0;
inline constexpr int kFirstYear = 1801;
inline constexpr int kLastYear = 2099;

// The day number of a day, month and year, or 0 when it is no valid date. A year below 100 means
// 1900 + year; a month above 12 carries into the following years (month 13 of 1994 is January
// 1995); a day beyond the end of its month carries into the following months (day 32 of January
// is 1 February). A day or month below 1, or a result outside 1801..2099, gives 0.
int32_t date(int day, int month, int year);
// The parts of a day number; 0 for a number that is no valid date (0, negative, after 2099).
int day_of(int32_t date);
int month_of(int32_t date);
int year_of(int32_t date);
// 0 Sunday .. 6 Saturday; -1 for no valid date.
int weekday_of(int32_t date);
bool valid_date(int32_t date);
// Days in a month of a year (0 when the month is not 1..12).
int days_in_month(int month, int year);
bool leap_year(int year);

// The time number of a time of day, or 0 when hour is not 0..23 or minute, second not 0..59 or
// hundredths not 0..99.
int32_t make_time(int hour, int minute, int second = 0, int hundredths = 0);
// The parts of a time number; 0 for a number that is no valid time (0, negative, > 8640000).
int hour_of(int32_t time);
int minute_of(int32_t time);
int second_of(int32_t time);
int hundredths_of(int32_t time);
bool valid_time(int32_t time);

}  // namespace rt
