// The virtual screen and its drawing operations.
#include "platform/screen/display.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/screen/screen_state.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// The one state behind all functions here. Cursor positions are 1-based, and the position is kept
// while the cursor is hidden.
struct DisplayState {
  Driver* driver = nullptr;
  CellGrid cells{};
  uint8_t colour = 0x07;
  int cursor_row = 1;
  int cursor_col = 1;
  bool cursor_visible = false;
};

DisplayState& ds() {
  static DisplayState s;
  return s;
}

// Whether a terminal gives the character two columns: the East Asian wide and full-width ranges
// and the emoji planes.
bool wide(char32_t c) {
  // Both ends of a range belong to it: U+4E00 and U+9FFF are wide.
  static constexpr std::pair<char32_t, char32_t> kWide[] = {
      {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
      {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
  };
  for (const auto& [lo, hi] : kWide)
    if (c >= lo && c <= hi) return true;
  return false;
}

bool inside(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

// Does no range check, so callers clip first, through inside() or limits cut to the display.
Cell& at(int row, int col) { return ds().cells[row - 1][col - 1]; }

// Calls `f(row, col)` for every cell of the rectangle that lies on the display.
template <class F>
void each_cell(int row, int col, int height, int width, F f) {
  // A rectangle at row 0 with height 3 is cut to rows 1 and 2. A height or width of 0 leaves the
  // upper limit below the lower one, and nothing is called.
  const int r0 = std::max(row, 1), r1 = std::min(row + height - 1, kRows);
  const int c0 = std::max(col, 1), c1 = std::min(col + width - 1, kCols);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) f(r, c);
}

}  // namespace

void start_screen(Driver& driver) {
  DisplayState& s = ds();
  // Replaces the whole state, so colour and cursor return to their defaults before the new driver
  // is attached.
  s = DisplayState{};
  s.driver = &driver;
  for (auto& row : s.cells) row.fill(Cell{});
  detail::reset_keyboard();
  detail::reset_screens();
  detail::reset_field_loop();
}

void stop_screen() {
  // Makes a second stop, or a stop without a start, do nothing.
  if (!ds().driver) return;
  // Has to come before the driver is detached, since refresh() does nothing without one.
  refresh();
  detail::reset_screens();
  detail::reset_keyboard();
  ds().driver = nullptr;
}

bool screen_started() { return ds().driver != nullptr; }

Driver& screen_driver() {
  if (!ds().driver) {
    fatal("Screen used before it was started");
    std::abort();  // continuing has no display to work on
  }
  return *ds().driver;
}

void refresh() {
  DisplayState& s = ds();
  if (!s.driver) return;
  // The driver takes the cursor 0-based: row 1, column 1 is passed as 0, 0.
  s.driver->present(s.cells, s.cursor_row - 1, s.cursor_col - 1, s.cursor_visible);
}

const CellGrid& cells() { return ds().cells; }

Cell cell(int row, int col) { return inside(row, col) ? at(row, col) : Cell{}; }

// Ignores positions off the display, which is what clips the show functions.
void put_cell(int row, int col, Cell c) {
  if (inside(row, col)) at(row, col) = c;
}

void set_colour(uint8_t attr) { ds().colour = attr; }
uint8_t current_colour() { return ds().colour; }

void show(int row, int col, std::string_view text) { show(row, col, text, ds().colour); }

// Text doesn't wrap: five characters from column 78 fill columns 78 to 80 and the last two are
// dropped. Starting at column -1, the third character is the first one seen.
void show(int row, int col, std::string_view text, uint8_t attr) {
  for (size_t i = 0; i < text.size(); ++i)
    put_cell(row, col + static_cast<int>(i), Cell{static_cast<uint8_t>(text[i]), attr});
}

void show_unicode(int row, int col, std::string_view utf8, uint8_t attr) {
  for (char32_t c : utf8_to_unicode(utf8)) {
    const int code = unicode_to_cp437(c);
    if (code >= 0) {
      put_cell(row, col++, Cell{static_cast<uint8_t>(code), attr});
      continue;
    }
    // Code that looks only at the cell's code page byte finds '?', while the character itself
    // travels along in the cell.
    put_cell(row, col++, Cell{'?', attr, c});
    // Takes up the second column the terminal uses, so the next character starts two columns on
    // and the rest of the row stays aligned.
    if (wide(c)) put_cell(row, col++, Cell{' ', attr});
  }
}

void blank(int row, int col, int height, int width) {
  const uint8_t attr = ds().colour;
  each_cell(row, col, height, width, [&](int r, int c) { at(r, c) = Cell{' ', attr}; });
}

void scroll(int row, int col, int height, int width, int lines) {
  if (lines == 0 || height <= 0 || width <= 0) return;
  // Work on the part of the rectangle that lies on the display.
  const int r0 = std::max(row, 1), r1 = std::min(row + height - 1, kRows);
  const int c0 = std::max(col, 1), c1 = std::min(col + width - 1, kCols);
  if (r0 > r1 || c0 > c1) return;
  // Counts only the rows on the display: a rectangle of height 30 from row 1 has n = 25, and
  // `lines` is compared with that.
  const int n = r1 - r0 + 1;
  auto blank_row = [&](int r) {
    // Reads the cell's attribute before replacing it, so only the character is lost.
    for (int c = c0; c <= c1; ++c) at(r, c) = Cell{' ', at(r, c).attr};
  };
  auto copy_row = [&](int from, int to) {
    for (int c = c0; c <= c1; ++c) at(to, c) = at(from, c);
  };
  // Handled apart because with more lines than rows the blanking loops below would run outside the
  // rectangle.
  if (lines >= n || -lines >= n) {
    for (int r = r0; r <= r1; ++r) blank_row(r);
    return;
  }
  if (lines > 0) {
    // Goes from the top down so that each row is read before it is overwritten. For rows 5 to 10
    // and 2 lines, 7 goes to 5 and finally 10 to 8; rows 9 and 10 are then blanked.
    for (int r = r0; r + lines <= r1; ++r) copy_row(r + lines, r);
    for (int r = r1 - lines + 1; r <= r1; ++r) blank_row(r);
  } else {
    const int k = -lines;
    // Moving down needs the opposite order, from the bottom up. For rows 5 to 10 and k = 2, 8 goes
    // to 10 and finally 5 to 7; rows 5 and 6 are then blanked.
    for (int r = r1; r - k >= r0; --r) copy_row(r - k, r);
    for (int r = r0; r < r0 + k; ++r) blank_row(r);
  }
}

void colour_area(int row, int col, int height, int width, uint8_t attr) {
  each_cell(row, col, height, width, [&](int r, int c) { at(r, c).attr = attr; });
}

void place_cursor(int row, int col) {
  DisplayState& s = ds();
  // Only visibility changes here, so cursor_row() and cursor_col() go on giving the last valid
  // position.
  if (!inside(row, col)) {
    s.cursor_visible = false;
    return;
  }
  s.cursor_row = row;
  s.cursor_col = col;
  s.cursor_visible = true;
}

void hide_cursor() { ds().cursor_visible = false; }
int cursor_row() { return ds().cursor_row; }
int cursor_col() { return ds().cursor_col; }
bool cursor_visible() { return ds().cursor_visible; }

void beep() {
  // Without a driver the call is silently ignored, unlike screen_driver(), which stops the
  // program.
  if (ds().driver) ds().driver->beep();
}

}  // namespace rt
