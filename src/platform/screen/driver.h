// The display-and-keyboard interface beneath the virtual screen. The terminal driver (ncursesw)
// and the headless driver (scripted keys, cells read by tests) implement it; main picks one, test
// fixtures the other. Nothing above the screen layer sees a driver.
#pragma once

#include <array>
#include <cstdint>

namespace rt {

// One cell of the 25 x 80 display: a code page 437 character and a colour attribute
// (bits 0-3 foreground, 4-6 background, 7 blink).
struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  // A character the code page lacks, shown in place of `ch` (0: none), so that a message can name
  // one the user typed; `ch` then holds '?'. One that takes two columns on a terminal (日) is
  // followed by a blank cell, which it covers there.
  char32_t foreign = 0;
  bool operator==(const Cell&) const = default;
};

constexpr int kRows = 25;
constexpr int kCols = 80;
using CellGrid = std::array<std::array<Cell, kCols>, kRows>;  // [row 0..24][col 0..79]

class Driver {
 public:
  virtual ~Driver() = default;
  // Shows the cells (drawing only what changed since the last call) and the cursor, given as a
  // 0-based row and column, or hidden.
  virtual void present(const CellGrid& cells, int cursor_row, int cursor_col, bool cursor_visible) = 0;
  // The next key code (see keys.h), waiting at most `timeout_hundredths` (negative: no limit).
  // Returns key::kNone when the time ran out.
  virtual int read_key(int timeout_hundredths) = 0;
  // True when a key can be read without waiting.
  virtual bool key_waiting() = 0;
  virtual void beep() = 0;
  // Give the terminal to an external program, and take it back (the caller then presents again).
  virtual void suspend() = 0;
  virtual void resume() = 0;
};

}  // namespace rt
