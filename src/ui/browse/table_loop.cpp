// The browse's table loop: the selection bar, the keys of the table, moving and paging, and
// locating by typing.
#include <algorithm>
#include <utility>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "ui/browse/browse_engine.h"
#include "ui/shared/engine_calls.h"

namespace ui {

int LOCATE_DELAY = 50;

namespace detail {

namespace k = rt::key;

namespace {

bool is_typing_key(int key) { return (key > 31 && key < 255) || key == k::kBackspace; }
bool is_grey_tag_key(int key) { return key == k::kGreyPlus || key == k::kGreyMinus; }

}  // namespace

void Browse::table_loop() {
  while (!ended_ && !leave_table_) {
    if (page_.empty()) {
      handle_empty();
      continue;
    }
    int key = 0;
    // While grey + or grey - is held, the next one is taken at once without painting the bar.
    if (pending_key_ == 0 && is_grey_tag_key(rt::last_key()) && rt::key_waiting()) {
      const int next = rt::ask_key();
      if (is_grey_tag_key(next)) {
        key = next;
      } else {
        pending_key_ = next;
      }
    }
    if (key == 0) {
      help_keyword();
      if (!typing_) locate_text_.clear();
      show_locate();
      if (d_.before_key) d_.before_key();
      if (d_.show_current) {
        current_ = std::clamp(current_, 1, last_row());
        if (page_.empty() || !read_current_row()) file_.clear();
        d_.show_current();
      }
      if (page_.empty()) {
        if (header_fields_ > 0) leave_table();
        continue;
      }
      current_ = std::clamp(current_, 1, row_count());
      key = wait_with_bar();
      if (run_hot_keys(key, true)) {
        typing_ = false;  // a hot key ends the locate text as any other key does
        continue;
      }
    }
    act(key);
  }
}

// The bar is a one-row window over the current row: closing it gives the row its colours back.
int Browse::wait_with_bar() {
  const rt::Position at = table_cell(current_, d_.table_col);
  rt::open_screen(
      {.rows = 1, .cols = d_.width, .row = at.row, .col = at.col, .keep_background = true});
  rt::colour_area(at.row, at.col, 1, d_.width, bar_attr_);
  int key = pending_key_;
  pending_key_ = 0;
  if (key == 0) key = rt::ask_key();
  rt::close_screen();
  return key;
}

// The table's keys; a key not listed does nothing.
void Browse::act(int key) {
  using Action = void (*)(Browse&);
  // clang-format off
  static const std::pair<int, Action> kKeys[] = {
      {k::kEsc,       [](Browse& b) { b.escape(); }},
      {k::kCtrlEsc,   [](Browse& b) { b.ended_ = true; }},
      {k::alt_f(1),   [](Browse& b) { engine_calls::help_editor(); b.after_call(); }},
      {k::kHelp,      [](Browse& b) { engine_calls::help_page(b.d_.window.help); b.after_call(); }},
      {k::f(8),       [](Browse& b) { engine_calls::file_status(); b.after_call(); }},
      {k::kDown,      [](Browse& b) { b.row_down(); }},
      {k::kRight,     [](Browse& b) { b.row_down(); }},
      {k::kUp,        [](Browse& b) { b.row_up(); }},
      {k::kLeft,      [](Browse& b) { b.row_up(); }},
      {k::kPgDn,      [](Browse& b) { b.page_down(); }},
      {k::kPgUp,      [](Browse& b) { b.page_up(); }},
      {k::kCtrlPgDn,  [](Browse& b) { b.to_last_page(); }},
      {k::kCtrlEnd,   [](Browse& b) { b.to_last_page(); }},
      {k::kEnd,       [](Browse& b) { b.to_last_row(); }},
      {k::kCtrlPgUp,  [](Browse& b) { b.to_first_page(); }},
      {k::kCtrlHome,  [](Browse& b) { b.to_first_page(); }},
      {k::kHome,      [](Browse& b) { b.current_ = 1; }},
      {k::kGreyPlus,  [](Browse& b) { b.tag_row(kTag); b.row_down(); }},
      {k::kGreyStar,  [](Browse& b) { b.tag_row(kFlip); b.row_down(); }},
      {k::kGreyMinus, [](Browse& b) { b.tag_row(kUntag); b.row_down(); }},
      {k::alt('T'),   [](Browse& b) { b.tag_all(kTag); }},
      {k::alt('F'),   [](Browse& b) { b.tag_all(kFlip); }},
      {k::alt('U'),   [](Browse& b) { b.tag_all(kUntag); }},
      {k::kIns,       [](Browse& b) { if (b.d_.form) b.add(false); }},
      {k::ctrl('C'),  [](Browse& b) { if (b.d_.form && b.d_.copy) b.add(true); }},
      {k::kEnter,     [](Browse& b) { b.enter(false); }},
      {k::kCtrlEnter, [](Browse& b) { b.enter(true); }},
      {k::kDel,       [](Browse& b) { if (b.d_.form) b.erase(); }},
  };
  // clang-format on
  const bool was_typing = typing_;
  typing_ = false;
  if (d_.locate && is_typing_key(key)) {
    if (!was_typing) locate_text_.clear();
    locate(key);
    return;
  }
  for (const auto& [code, action] : kKeys) {
    if (code == key) return action(*this);
  }
}

// Esc: back to the header fields, or the end of a browse without them.
void Browse::escape() {
  if (header_fields_ > 0) {
    leave_table();
  } else {
    ended_ = true;
  }
}

// End: the bar to the page's last row. The file's last page is read again first, so that
// records another station added after its last row show.
void Browse::to_last_row() {
  if (ends_.end_reached || ends_.last_failed) return to_last_page();
  ends_.start_reached = ends_.first_failed = false;
  current_ = last_row();
}

// The ends are read afresh even when the page is there already: another station may have added
// records beyond them.
void Browse::to_last_page() {
  last_page();
  ends_.end_reached = ends_.last_failed = true;
  ends_.start_reached = ends_.first_failed = false;
  current_ = last_row();
}

void Browse::to_first_page() {
  // The first page starts the end flags afresh; kept, a Ctrl-PgDn after this would stay on the
  // first page.
  ends_.end_reached = ends_.last_failed = false;
  first_page();
  ends_.start_reached = ends_.first_failed = true;
  current_ = 1;
}

void Browse::row_down() {
  ends_.start_reached = false;
  if (current_ >= n_) {
    if (ends_.end_reached) return;
    page_.after_last();
    if (page_.next()) {
      scroll_table(1);
      draw_row(n_);
      file_.clear();
    } else {
      ends_.end_reached = ends_.last_failed = true;
    }
    return;
  }
  if (current_ >= row_count()) {  // the whole file is on a page that is not full
    current_ = 1;
    ends_.start_reached = ends_.first_failed = ends_.last_failed = true;
    return;
  }
  ++current_;
}

void Browse::row_up() {
  ends_.end_reached = false;
  if (current_ <= 1) {
    if (ends_.start_reached) return;
    page_.before_first();
    if (page_.previous()) {
      scroll_table(-1);
      draw_row(1);
      file_.clear();
      ends_.last_failed = false;
    } else {
      ends_.start_reached = ends_.first_failed = true;
      if (row_count() < n_) ends_.last_failed = true;
    }
    return;
  }
  --current_;
}

void Browse::page_down() {
  ends_.start_reached = ends_.first_failed = false;
  if (ends_.end_reached) return;
  if (ends_.last_failed) {
    ends_.end_reached = true;
    current_ = last_row();
    return;
  }
  page_.after_last();
  fill_page_forward();
  if (ends_.end_reached) current_ = last_row();
}

void Browse::page_up() {
  ends_.end_reached = ends_.last_failed = false;
  if (ends_.start_reached) return;
  if (ends_.first_failed) {
    ends_.start_reached = true;
    current_ = 1;
    return;
  }
  page_.before_first();
  fill_page_backward();
  if (ends_.start_reached) current_ = 1;
}

// Typing builds the locate text; the search waits until the user pauses, so that characters
// typed quickly search once for all of them.
void Browse::locate(int key) {
  for (;;) {
    if (key == k::kBackspace) {
      if (!locate_text_.empty()) locate_text_.pop_back();
    } else if (static_cast<int>(locate_text_.size()) < d_.locate_length) {
      locate_text_.push_back(static_cast<char>(key));
    }
    typing_ = true;
    show_locate();
    file_.clear(-1);
    *d_.locate = locate_text_;
    if (locate_text_.empty()) return;
    if (!wait_for_typing()) break;
    const int next = rt::ask_key();
    if (!is_typing_key(next)) {
      pending_key_ = next;
      break;
    }
    key = next;
  }
  wanted_ = page_.locate();
  show();
}

// True when a key came before the locate delay ran out.
bool Browse::wait_for_typing() {
  const int64_t typed_at = rt::monotonic_hundredths();
  for (;;) {
    if (rt::key_waiting()) return true;
    const int64_t waited = rt::monotonic_hundredths() - typed_at;
    if (waited > LOCATE_DELAY) return false;
    if (rt::wait_for_key(static_cast<int>(LOCATE_DELAY - waited + 1))) return true;
  }
}

void Browse::show_locate() {
  if (!d_.locate) {
    rt::hide_cursor();
    return;
  }
  const int row = origin_.row + d_.locate_row - 1;
  const int col = origin_.col + d_.locate_col - 1;
  put_text({row, col}, locate_text_, d_.locate_length);
  rt::place_cursor(row, col + static_cast<int>(locate_text_.size()));
}

// A hot key in the table acts on the row's record: when that is gone, the key only says so.
bool Browse::run_hot_keys(int key, bool in_table) {
  for (const HotKey& hot : d_.hot_keys) {
    if (hot.key != key || !hot.procedure || (in_table && hot.header_only)) continue;
    if (in_table && !page_.empty() && !read_current_row()) {
      say_record_gone();
      rebuild();
      page_.clear_ends();
      return true;
    }
    const uint8_t request = ctx::REQUEST;
    hot.procedure();
    ctx::REQUEST = request;
    after_call();
    if (!page_.empty()) rebuild();
    page_.clear_ends();
    return true;
  }
  return false;
}

void Browse::help_keyword() {
  switch (caller_) {
    case ctx::kSelect:
      engine_calls::field_help("Lookup");
      break;
    case ctx::kView:
      engine_calls::field_help("Inquiry");
      break;
    default:
      engine_calls::field_help("Update");
      break;
  }
}

// Back to the header: the last header field gets control.
void Browse::leave_table() {
  leave_table_ = true;
  rt::select_field(header_fields_ + 1);
}

}  // namespace detail

void say_record_gone() {
  rt::beep();
  engine_calls::message("Record deleted by another station");
}

}  // namespace ui
