// A screen session for tests: a fake clock installed as the current clock, a headless driver and
// the screen layer started on it, all undone when the session ends. Procedure tests build one,
// script keys into driver(), run the procedure and read the cells.
#pragma once

#include <string>

#include "platform/screen/headless_driver.h"
#include "platform/value/clock.h"

namespace rt {

class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  HeadlessDriver& driver() { return driver_; }
  FakeClock& clock() { return clock_; }

  // The display as it is now (presented first), 1-based; texts as UTF-8.
  std::string row_text(int row);
  std::string text(int row, int col, int width);
  uint8_t ch(int row, int col);
  uint8_t attr(int row, int col);

 private:
  FakeClock clock_;
  ScopedClock scoped_clock_;
  HeadlessDriver driver_;
};

}  // namespace rt
