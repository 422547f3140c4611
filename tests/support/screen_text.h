// What the user saw on the headless screen: searching and printing the screens kept at each key
// read (HeadlessDriver::seen()).
#pragma once

#include <cstddef>
#include <string>

#include "platform/screen/headless_driver.h"

namespace rt_test {

// True when some display row of `grid` holds `needle` (UTF-8).
inline bool shows(const rt::CellGrid& grid, const std::string& needle) {
  for (int row = 1; row <= rt::kRows; ++row)
    if (rt::HeadlessDriver::text_of(grid, row, 1, rt::kCols).find(needle) != std::string::npos)
      return true;
  return false;
}

// True when some display row, at some key read from the `first`th on (0-based), held `needle`.
inline bool ever_seen(const rt::HeadlessDriver& keys, const std::string& needle, size_t first = 0) {
  const auto& all = keys.seen();
  for (size_t i = first; i < all.size(); ++i)
    if (shows(all[i], needle)) return true;
  return false;
}

// Every display row at every key read from the `first`th on, for a failing test to print.
inline std::string screens(const rt::HeadlessDriver& keys, size_t first = 0) {
  std::string out;
  const auto& all = keys.seen();
  for (size_t i = first; i < all.size(); ++i) {
    out += "--- key read " + std::to_string(i - first) + "\n";
    for (int row = 1; row <= rt::kRows; ++row)
      out += rt::HeadlessDriver::text_of(all[i], row, 1, rt::kCols) + "\n";
  }
  return out;
}

}  // namespace rt_test
