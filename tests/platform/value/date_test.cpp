// Day numbers and time numbers against the calendar of <chrono>.
#include "platform/value/date.h"

#include <gtest/gtest.h>

#include <chrono>

namespace rt {
namespace {

using namespace std::chrono;

// Day 0 is 28 December 1800, which makes 1 January 1801 day 4. `expected` grows by one with each
// calendar day, so the numbers must run without gaps through all leap years, 2000 included. The
// assertions are fatal because one slip would otherwise repeat for every later day.
TEST(DayNumbers, EveryDayFrom1801To2099MatchesTheCalendar) {
  const sys_days epoch = sys_days{year{1800} / December / 28};
  int32_t expected = 4;
  for (sys_days d = sys_days{year{1801} / January / 1}; d <= sys_days{year{2099} / December / 31};
       d += days{1}, ++expected) {
    year_month_day ymd{d};
    int y = static_cast<int>(ymd.year());
    int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    int dd = static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ((d - epoch).count(), expected);
    ASSERT_EQ(date(dd, m, y), expected) << y << "-" << m << "-" << dd;
    ASSERT_EQ(day_of(expected), dd);
    ASSERT_EQ(month_of(expected), m);
    ASSERT_EQ(year_of(expected), y);
    // Both sides count from Sunday as 0.
    ASSERT_EQ(weekday_of(expected), static_cast<int>(weekday{d}.c_encoding()));
  }
}

TEST(DayNumbers, BuildingCases) {
  struct Case {
    int day, month, year;
    // Zero and positive values are compared as they stand; -1 can serve as the marker because no
    // case expects a negative day number.
    int32_t expected_or_zero;  // -1: the same as the `same_as` date below
    int same_day, same_month, same_year;
  };
  // clang-format off
  const Case cases[] = {
      {1, 1, 1801,     4,  0, 0, 0},
      {31, 12, 2099,  -1, 31, 12, 2099},  // last valid day
      {1, 1, 2100,     0,  0, 0, 0},      // past the range
      {31, 12, 1800,   0,  0, 0, 0},      // before the range
      {5, 1, 94,      -1,  5, 1, 1994},   // two-digit years mean 19xx
      {1, 13, 1994,   -1,  1, 1, 1995},   // month 13 carries into the next year
      {1, 25, 1994,   -1,  1, 1, 1996},
      {32, 1, 2000,   -1,  1, 2, 2000},   // day past the month end carries
      {30, 2, 2001,   -1,  2, 3, 2001},
      {29, 2, 2000,   -1, 29, 2, 2000},   // leap year
      {1, 13, 2099,    0,  0, 0, 0},      // carrying out of the range
      {0, 1, 2000,     0,  0, 0, 0},
      {1, 0, 2000,     0,  0, 0, 0},
      {-1, 1, 2000,    0,  0, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    int32_t want = c.expected_or_zero;
    if (want == -1) {
      // The wanted number comes from <chrono>, not from date(), so date() is never checked against
      // itself. For example, 30 February 2001 runs 2 days past a 28-day month and must equal 2
      // March.
      sys_days d = sys_days{year{c.same_year} / c.same_month / c.same_day};
      want = static_cast<int32_t>((d - sys_days{year{1800} / December / 28}).count());
    }
    EXPECT_EQ(date(c.day, c.month, c.year), want) << c.day << "/" << c.month << "/" << c.year;
  }
  EXPECT_TRUE(valid_date(date(31, 12, 2099)));
  EXPECT_FALSE(valid_date(date(31, 12, 2099) + 1));
}

TEST(DayNumbers, PartsOfNoDateAreZero) {
  // 3 would be 31 December 1800, one below the first valid day; the last value is one above the
  // final valid day.
  for (int32_t n : {0, -5, 3, date(31, 12, 2099) + 1}) {
    EXPECT_EQ(day_of(n), 0) << n;
    EXPECT_EQ(month_of(n), 0) << n;
    EXPECT_EQ(year_of(n), 0) << n;
    // No weekday is -1 because 0 already means Sunday.
    EXPECT_EQ(weekday_of(n), -1) << n;
  }
}

// Time numbers are hundredths since midnight plus 1, which leaves 0 free for "no time". They run
// from 1 to 24 * 360000 = 8640000. 9:05:30.07 is 32730 seconds, so 3273000 + 7 + 1 = 3273008.
TEST(TimeNumbers, BuildSplitAndValidity) {
  EXPECT_EQ(make_time(0, 0), 1);
  EXPECT_EQ(make_time(23, 59, 59, 99), 8640000);
  int32_t t = make_time(9, 5, 30, 7);
  EXPECT_EQ(t, ((9 * 60 + 5) * 60 + 30) * 100 + 7 + 1);
  EXPECT_EQ(hour_of(t), 9);
  EXPECT_EQ(minute_of(t), 5);
  EXPECT_EQ(second_of(t), 30);
  EXPECT_EQ(hundredths_of(t), 7);
  // Unlike a month or day that is too large in date(), an hour, minute or second out of range is
  // not carried but gives 0.
  EXPECT_EQ(make_time(24, 0), 0);
  EXPECT_EQ(make_time(12, 60), 0);
  EXPECT_EQ(make_time(12, 0, 60), 0);
  EXPECT_EQ(make_time(-1, 0), 0);
  EXPECT_FALSE(valid_time(0));
  EXPECT_FALSE(valid_time(8640001));
  EXPECT_EQ(hour_of(8640001), 0);
}

}  // namespace
}  // namespace rt
