// The replaceable clock.
#include "platform/value/clock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/value/date.h"

namespace rt {
namespace {

TEST(Clock, FakeClockStandsStillAndCarriesPastMidnight) {
  FakeClock fake;
  ScopedClock scoped(fake);
  EXPECT_EQ(today(), date(1, 1, 2000));
  fake.set_date(date(31, 12, 2026));
  fake.set_time(make_time(23, 59, 59, 50));
  // Read after the clock is set, so that the differences below come from advance() alone.
  int64_t start = monotonic_hundredths();
  EXPECT_EQ(clock_hundredths(), make_time(23, 59, 59, 50));
  // 23:59:59.50 plus 0.75 seconds is 0:00:00.25 on the next day, so the date has to move along
  // with the time.
  fake.advance(75);
  EXPECT_EQ(today(), date(1, 1, 2027));
  EXPECT_EQ(clock_hundredths(), make_time(0, 0, 0, 25));
  EXPECT_EQ(monotonic_hundredths() - start, 75);
  fake.advance(-10);  // never goes back
  EXPECT_EQ(monotonic_hundredths() - start, 75);
}

TEST(Clock, SystemClockIsRestoredAndAgreesWithTheCalendar) {
  {
    FakeClock fake;
    ScopedClock scoped(fake);
    // Compares addresses: the fake itself must be current, and the system clock again once
    // `scoped` is gone.
    EXPECT_EQ(&current_clock(), &fake);
  }
  EXPECT_EQ(&current_clock(), &system_clock());
  using namespace std::chrono;
  // Local and UTC dates differ by at most one day.
  int32_t utc = static_cast<int32_t>(
      (floor<days>(system_clock::now()) - sys_days{year{1800} / December / 28}).count());
  EXPECT_LE(std::abs(today() - utc), 1);
  EXPECT_TRUE(valid_time(clock_hundredths()));
  int64_t a = monotonic_hundredths();
  // Equal readings are fine, since both calls can fall within the same hundredth.
  EXPECT_GE(monotonic_hundredths(), a);
}

}  // namespace
}  // namespace rt
