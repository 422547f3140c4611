// SHOW_FILE: the full-screen text viewer with its lazy line index and its key table.
#include "reports/show_file.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"
#include "reports/line_index.h"
#include "platform/value/text_encoding.h"
#include "ui/shared/free_memory.h"

namespace reports {
namespace {

constexpr uint8_t kTextColour = 0x1F;    // white on blue
constexpr uint8_t kStatusColour = 0x30;  // black on cyan
constexpr uint8_t kNotFoundColour = 0x4F;
constexpr int kTextRows = 23;
constexpr int kStatusRow = 25;
constexpr int kWidth = 80;
constexpr int kColumnStep = 10;
constexpr int kLastColumn = 240;
constexpr int kStatusEvery = 20;    // lines indexed between refreshes of the status line
constexpr int kMemoryEvery = 2000;  // lines indexed between readings of the free memory

// The status line's pieces: column and width on row 25.
struct Slot {
  int col;
  int width;
};
// clang-format off
constexpr Slot kFileLabel   = { 2,  5};  // "File:"
constexpr Slot kFileName    = { 8, 12};
constexpr Slot kLineLabel   = {22,  5};  // "Line:"
constexpr Slot kLineValue   = {28, 17};  // current "/" read
constexpr Slot kColLabel    = {46,  6};  // "Col: +"
constexpr Slot kColValue    = {52,  3};
constexpr Slot kState       = {57, 10};  // "*Reading*" or "*Finished*"
constexpr Slot kMemory      = {68, 12};  // free kilobytes and "K", right-aligned to column 79
// clang-format on

// Available memory in kilobytes: the kernel's estimate, else the free physical pages.
long free_kilobytes() {
  const int64_t available = free_memory_kb();
  if (available >= 0) return static_cast<long>(available);
  const long pages = sysconf(_SC_AVPHYS_PAGES);
  const long page = sysconf(_SC_PAGESIZE);
  return pages > 0 && page > 0 ? pages / 1024 * page : 0;
}

// The last part of a program file name, for the status line.
std::string base_name(std::string_view file) {
  const size_t slash = file.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? file : file.substr(slash + 1));
}

// `text` cut or padded with blanks to `width`, leading blanks kept.
std::string fit(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

void put(std::string& line, Slot slot, std::string_view text) {
  line.replace(static_cast<size_t>(slot.col - 1), static_cast<size_t>(slot.width),
               fit(text, slot.width));
}

class Viewer {
 public:
  Viewer(std::string name) : name_(std::move(name)) {}
  LineIndex& index() { return index_; }

  void draw_all() {
    for (int r = 1; r <= kTextRows; ++r) draw_row(r);
  }

  // Row r shows line top + r - 1 from the current column; a line not indexed yet is read first,
  // so the End Of File row only ever shows where the file really ends.
  void draw_row(int r) {
    const int64_t n = top_ + r - 1;
    if (index_.read_to(n)) {
      const std::string text = rt::sub(rt::text_to_cp437(index_.line(n)), col_, kWidth);
      rt::show(r, 1, fit(text, kWidth), kTextColour);
    } else if (n == index_.lines() + 1) {
      static const std::string kEnd = " End Of File ";
      const int run = 40 - rt::len(kEnd) / 2;
      const std::string rule = rt::utf8_to_cp437("─");
      rt::show(r, 1, rt::all(rule, run) + kEnd + rt::all(rule, run), kTextColour);
    } else {
      rt::show(r, 1, std::string(kWidth, ' '), kTextColour);
    }
  }

  // The free memory is read again only now and then while indexing: reading it costs more than
  // indexing the 20 lines between two refreshes.
  void draw_status(bool read_memory = true) {
    if (read_memory || free_k_ < 0) free_k_ = free_kilobytes();
    std::string line(kWidth, ' ');
    const int64_t current = index_.lines() == 0 ? 0 : top_;
    put(line, kFileLabel, "File:");
    put(line, kFileName, name_);
    put(line, kLineLabel, "Line:");
    put(line, kLineValue, std::to_string(current) + "/" + std::to_string(index_.lines()));
    put(line, kColLabel, "Col: +");
    put(line, kColValue, std::to_string(col_));
    put(line, kState, index_.finished() ? "*Finished*" : "*Reading*");
    put(line, kMemory, rt::right(std::to_string(free_k_) + "K", kMemory.width));
    rt::show(kStatusRow, 1, line, kStatusColour);
  }

  // One idle turn: one more line into the index; the status now and then and at the end.
  void index_one() {
    index_.read_next();
    if (index_.finished() || index_.lines() % kStatusEvery == 0) {
      draw_status(index_.finished() || index_.lines() % kMemoryEvery == 0);
      rt::refresh();
    }
  }

  // The key table's actions. Each returns false to leave the viewer.
  bool down() {
    if (top_ >= index_.lines()) return beep();
    ++top_;
    rt::scroll(1, 1, kTextRows, kWidth, 1);
    draw_row(kTextRows);
    return true;
  }
  bool up() {
    if (top_ <= 1) return beep();
    --top_;
    rt::scroll(1, 1, kTextRows, kWidth, -1);
    draw_row(1);
    return true;
  }
  bool page_down() { return move_to(std::min(top_ + kTextRows, index_.lines())); }
  bool page_up() { return move_to(top_ - kTextRows); }
  bool first_page() { return move_to(1); }
  // The last 23 lines read fill the page (top = lines - 23 would leave the last line below it).
  bool last_page() { return move_to(index_.lines() - (kTextRows - 1)); }
  bool home() { return shift_to(1); }
  bool right() { return shift_to(std::min(col_ + kColumnStep, kLastColumn)); }
  bool left() { return shift_to(std::max(col_ - kColumnStep, 1)); }
  bool leave() { return false; }

 private:
  static bool beep() {
    rt::beep();
    return true;
  }
  bool move_to(int64_t top) {
    top_ = std::max<int64_t>(top, 1);
    draw_all();
    return true;
  }
  bool shift_to(int col) {
    col_ = col;
    draw_all();
    return true;
  }

  std::string name_;
  LineIndex index_;
  int64_t top_ = 1;
  int col_ = 1;
  long free_k_ = -1;
};

struct KeyAction {
  int key;
  bool (Viewer::*action)();
};
// clang-format off
constexpr std::array kKeys = {
  KeyAction{rt::key::kDown,     &Viewer::down},
  KeyAction{rt::key::kUp,       &Viewer::up},
  KeyAction{rt::key::kPgDn,     &Viewer::page_down},
  KeyAction{rt::key::kPgUp,     &Viewer::page_up},
  KeyAction{rt::key::kCtrlPgUp, &Viewer::first_page},
  KeyAction{rt::key::kCtrlPgDn, &Viewer::last_page},
  KeyAction{rt::key::kHome,     &Viewer::home},
  KeyAction{rt::key::kRight,    &Viewer::right},
  KeyAction{rt::key::kLeft,     &Viewer::left},
  KeyAction{rt::key::kEsc,      &Viewer::leave},
};
// clang-format on

void file_not_found() {
  rt::ScreenDesc window{.rows = 4, .cols = 32, .row = 11, .col = 25, .colour = kNotFoundColour};
  // clang-format off
  window.fields = {
    rt::box( 1,  1, 4, 32),
    rt::text(2, 10, "File Not Found"),
    rt::text(3,  4, "Press any key to RETURN..."),
  };
  // clang-format on
  rt::open_screen(window);
  rt::hide_cursor();
  rt::ask_key();
  rt::close_screen();
}

}  // namespace

void SHOW_FILE(std::string_view file, uint8_t /*flag*/) {
  Viewer viewer(base_name(file));
  if (!viewer.index().open(rt::home_path(file))) {
    file_not_found();
    return;
  }
  rt::open_screen({.colour = kTextColour, .save_display = true});
  rt::hide_cursor();
  viewer.draw_all();
  viewer.draw_status();

  for (bool going = true; going;) {
    // Keys always win; without one, the index grows by a line.
    if (!viewer.index().finished() && !rt::key_waiting()) {
      viewer.index_one();
      continue;
    }
    const int key = rt::ask_key();
    for (const KeyAction& k : kKeys)
      if (k.key == key) going = (viewer.*k.action)();
    viewer.draw_status();
  }
  viewer.index().close();
  rt::close_screen();
}

}  // namespace reports
