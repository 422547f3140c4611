// The system clock and the replaceable current clock.
#include "platform/value/clock.h"

#include <chrono>
#include <ctime>

#include "platform/value/date.h"

namespace rt {
namespace {

// Turns the system's local time into the day and time numbers of date.h, and lets that source be
// swapped. The free functions ask the installed clock, or the system clock when the pointer is
// null, so a swap takes effect at the next call. The pointer is shared by the whole program and
// has no lock. The time of day follows the wall clock and may jump, while delays are counted on
// steady_clock.
class SystemClock : public Clock {
 public:
  int32_t today() override {
    std::tm tm = local_now();
    return date(tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  }
  int32_t clock_hundredths() override {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
    int hundredths = static_cast<int>(ms.count() / 10);
    // A leap second (tm_sec 60) is held at 59.99.
    if (tm.tm_sec > 59) return make_time(tm.tm_hour, tm.tm_min, 59, 99);
    return make_time(tm.tm_hour, tm.tm_min, tm.tm_sec, hundredths);
  }
  int64_t monotonic_hundredths() override {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 10;
  }

 private:
  static std::tm local_now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
  }
};

Clock* installed = nullptr;

}  // namespace

Clock& system_clock() {
  static SystemClock clock;
  return clock;
}

void set_clock(Clock* clock) { installed = clock; }
Clock& current_clock() { return installed ? *installed : system_clock(); }

int32_t today() { return current_clock().today(); }
int32_t clock_hundredths() { return current_clock().clock_hundredths(); }
int64_t monotonic_hundredths() { return current_clock().monotonic_hundredths(); }

void FakeClock::advance(int64_t hundredths) {
  if (hundredths <= 0) return;
  constexpr int64_t kPerDay = 8640000;
  monotonic_ += hundredths;
  // Works on hundredths counted from zero, then adds the 1 back. From 8640000 (23:59:59.99),
  // advancing by 1 makes t 8640000, so the date rises by one and time_ becomes 1. A time_ of 0
  // counts as midnight.
  int64_t t = (time_ > 0 ? time_ - 1 : 0) + hundredths;
  date_ += static_cast<int32_t>(t / kPerDay);
  time_ = static_cast<int32_t>(t % kPerDay) + 1;
}

}  // namespace rt
