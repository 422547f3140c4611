// Waits for held records that pass fake time: while a ScopedFakeSleep lives, the store's hold
// sleeper moves `clock` on by what it was asked to sleep instead of sleeping, so a test of a wait
// interval takes no time.
#pragma once

#include <cstdint>

#include "platform/store/file.h"
#include "platform/value/clock.h"

namespace rt_test {

class ScopedFakeSleep {
 public:
  explicit ScopedFakeSleep(rt::FakeClock& clock) {
    clock_() = &clock;
    rt::set_hold_sleeper(sleep);
  }
  ~ScopedFakeSleep() {
    rt::set_hold_sleeper(nullptr);
    clock_() = nullptr;
  }
  ScopedFakeSleep(const ScopedFakeSleep&) = delete;
  ScopedFakeSleep& operator=(const ScopedFakeSleep&) = delete;

  // The sleeper itself, for a test's own sleeper to call.
  static void sleep(int64_t hundredths) { clock_()->advance(hundredths); }

 private:
  // The sleeper is a plain function: the clock it moves lives here.
  static rt::FakeClock*& clock_() {
    static rt::FakeClock* clock = nullptr;
    return clock;
  }
};

}  // namespace rt_test
