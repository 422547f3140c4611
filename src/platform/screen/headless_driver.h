// A driver without a terminal, for tests: keys come from a script, the cells presented are kept for
// the test to read. Waiting costs no time: "no key for N hundredths" steps move a fake clock on, so
// the idle procedure and the locate delay run without sleeping.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/driver.h"
#include "platform/value/clock.h"

namespace rt {

class HeadlessDriver : public Driver {
 public:
  // `clock` (not owned, may be null) is moved on by the waits of the script.
  explicit HeadlessDriver(FakeClock* clock = nullptr) : clock_(clock) {}

  // The script, consumed in order by read_key().
  HeadlessDriver& key(int code);
  HeadlessDriver& keys(std::initializer_list<int> codes);
  // Each character of a UTF-8 text as its code page 437 key code, or as a terminal delivers one
  // the code page lacks (key::unavailable).
  HeadlessDriver& type(std::string_view utf8);
  // No key for `hundredths`: a read whose time-out falls within it returns no key after its
  // time-out (so 50 hundredths without a key reach a 50-hundredth time-out).
  HeadlessDriver& no_key_for(int hundredths);
  // Keys left in the script.
  size_t keys_left() const;
  // How many reads found the script empty (each got Esc). After 1000 of them the driver throws
  // std::runtime_error: a loop that ignores Esc would otherwise never end.
  int runouts() const { return runouts_; }

  // What was presented last. Rows and columns are 1-based.
  const CellGrid& grid() const { return grid_; }
  // The 80 cells of a row as UTF-8 (trailing blanks kept), or `width` cells from `col`; a cell
  // that shows a character the code page lacks gives that character.
  std::string row_text(int row) const;
  std::string text(int row, int col, int width) const;
  uint8_t ch(int row, int col) const { return grid_[row - 1][col - 1].ch; }
  uint8_t attr(int row, int col) const { return grid_[row - 1][col - 1].attr; }
  int cursor_row() const { return cursor_row_; }  // 1-based
  int cursor_col() const { return cursor_col_; }
  bool cursor_visible() const { return cursor_visible_; }
  int beeps() const { return beeps_; }
  // The display as it was presented at each read of a key (the screen the user saw), in order.
  const std::vector<CellGrid>& seen() const { return seen_; }
  // Text of `width` cells at (row, col) of a grid.
  static std::string text_of(const CellGrid& grid, int row, int col, int width);

  void present(const CellGrid& cells, int cursor_row, int cursor_col, bool cursor_visible) override;
  int read_key(int timeout_hundredths) override;
  bool key_waiting() override;
  void beep() override { ++beeps_; }
  void suspend() override { ++suspends_; }
  void resume() override {}
  int suspends() const { return suspends_; }

 private:
  struct Step {
    int key = 0;   // 0: a wait
    int wait = 0;  // hundredths left of a wait
  };
  void advance(int hundredths);

  FakeClock* clock_;
  std::deque<Step> script_;
  CellGrid grid_{};
  std::vector<CellGrid> seen_;
  int cursor_row_ = 1, cursor_col_ = 1;
  bool cursor_visible_ = false;
  int beeps_ = 0;
  int runouts_ = 0;
  int suspends_ = 0;
};

}  // namespace rt
