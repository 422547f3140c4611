// The scripted driver used by tests.
#include "platform/screen/headless_driver.h"

#include <stdexcept>

#include "platform/screen/keys.h"
#include "platform/value/cp437.h"

namespace rt {

// Replays a scripted queue of keys and waits to whoever reads from it, and keeps what was
// presented for inspection. The building calls append steps that read_key() consumes from the
// front, a step with key 0 being a wait. Waits move the clock on instead of sleeping.
HeadlessDriver& HeadlessDriver::key(int code) {
  script_.push_back(Step{code, 0});
  return *this;
}

HeadlessDriver& HeadlessDriver::keys(std::initializer_list<int> codes) {
  for (int c : codes) key(c);
  return *this;
}

HeadlessDriver& HeadlessDriver::type(std::string_view utf8) {
  for (char32_t c : utf8_to_unicode(utf8)) {
    const int code = unicode_to_cp437(c);
    key(code >= 0 ? code : key::unavailable(c));
  }
  return *this;
}

HeadlessDriver& HeadlessDriver::no_key_for(int hundredths) {
  if (hundredths > 0) script_.push_back(Step{0, hundredths});
  return *this;
}

size_t HeadlessDriver::keys_left() const {
  size_t n = 0;
  for (const Step& s : script_) n += s.key != 0;
  return n;
}

void HeadlessDriver::advance(int hundredths) {
  if (clock_ && hundredths > 0) clock_->advance(hundredths);
}

void HeadlessDriver::present(const CellGrid& cells, int row, int col, bool visible) {
  grid_ = cells;
  // The position arrives 0-based and is kept 1-based, like the rows and columns of the reading
  // calls.
  cursor_row_ = row + 1;
  cursor_col_ = col + 1;
  cursor_visible_ = visible;
}

int HeadlessDriver::read_key(int timeout) {
  int waited = 0;
  while (!script_.empty() && script_.front().key == 0) {
    Step& w = script_.front();
    // A wait that reaches the time-out is shortened, not removed: of 120 hundredths, two reads
    // with time-out 50 return no key and leave 70, then 20; the third spends the 20 and delivers
    // the key behind it. A negative time-out sits through every wait.
    if (timeout >= 0 && waited + w.wait >= timeout) {
      w.wait -= timeout - waited;
      advance(timeout - waited);
      return key::kNone;
    }
    waited += w.wait;
    advance(w.wait);
    script_.pop_front();
  }
  // Timed-out reads have already returned, so they record no grid.
  seen_.push_back(grid_);
  if (script_.empty()) {
    // The first 1000 reads of an empty script get Esc; the next one throws.
    if (++runouts_ > 1000) throw std::runtime_error("key script ran out 1000 times: runaway loop");
    return key::kEsc;
  }
  const int code = script_.front().key;
  script_.pop_front();
  return code;
}

// An empty script counts as a waiting key because read_key() then answers Esc at once.
bool HeadlessDriver::key_waiting() { return script_.empty() || script_.front().key != 0; }

std::string HeadlessDriver::text_of(const CellGrid& grid, int row, int col, int width) {
  std::string text;
  for (int c = col; c < col + width && c <= kCols; ++c) {
    const Cell& cell = grid[row - 1][c - 1];
    text += cell.foreign ? unicode_to_utf8(cell.foreign)
                         : cp437_to_utf8(std::string(1, static_cast<char>(cell.ch)));
  }
  return text;
}

std::string HeadlessDriver::row_text(int row) const { return text_of(grid_, row, 1, kCols); }

std::string HeadlessDriver::text(int row, int col, int width) const {
  return text_of(grid_, row, col, width);
}

}  // namespace rt
