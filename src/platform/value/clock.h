// The clock the program reads: today's date and the time of day, replaceable by a fake in tests.
//
// Everything that asks for the date or time (today(), the idle timer, the locate delay of the
// browses) goes through the current clock, so that tests can set and advance time without sleeping.
#pragma once

#include <cstdint>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Today's local date as a day number (date.h).
  virtual int32_t today() = 0;
  // The local time of day as a time number: hundredths since midnight plus 1.
  virtual int32_t clock_hundredths() = 0;
  // Hundredths of a second from some fixed start; never goes back, does not wrap at midnight.
  // Use it to measure delays.
  virtual int64_t monotonic_hundredths() = 0;
};

// The real clock (local time; a year outside 1801..2099 gives today() 0).
Clock& system_clock();
// Replaces the current clock; nullptr restores the system clock. The clock is not owned and must
// outlive its use.
void set_clock(Clock* clock);
Clock& current_clock();

// Shorthands for the current clock.
int32_t today();
int32_t clock_hundredths();
int64_t monotonic_hundredths();

// A clock that stands still until told to move. Starts on 1 January 2000 at midnight.
class FakeClock : public Clock {
 public:
  int32_t today() override { return date_; }
  int32_t clock_hundredths() override { return time_; }
  int64_t monotonic_hundredths() override { return monotonic_; }

  void set_date(int32_t date) { date_ = date; }
  // Sets the time of day (a time number); the monotonic count is not changed.
  void set_time(int32_t time) { time_ = time; }
  // Moves on by `hundredths` (>= 0), carrying past midnight into the next day.
  void advance(int64_t hundredths);

 private:
  int32_t date_ = 72687;  // 1 January 2000
  int32_t time_ = 1;
  int64_t monotonic_ = 0;
};

// Installs a clock for the life of a scope (tests).
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock) { set_clock(&clock); }
  ~ScopedClock() { set_clock(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace rt
