// The browse's calls of its form: add (and add a copy), change or select, delete, and the empty
// file.
#include <algorithm>
#include <string>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "ui/browse/browse_engine.h"
#include "ui/shared/engine_calls.h"

namespace ui::detail {

void Browse::handle_empty() {
  if (!d_.form) {
    engine_calls::field_help("Empty");
    rt::ask_key();
    rt::post_last_key(rt::key::kEsc);
    ended_ = true;
    return;
  }
  file_.clear();
  if (header_fields_ > 0) rt::update();
  add(false);
  if (page_.empty()) {
    present_ = false;
    if (header_fields_ > 0) {
      leave_table();
    } else {
      ended_ = true;
    }
  }
}

void Browse::add(bool copy) {
  std::string kept_bytes, kept_memo;
  rt::Record& buffer = file_.buffer();
  if (copy) {
    if (!read_current_row()) return;
    kept_bytes.assign(buffer.data(), buffer.size());
    kept_memo = buffer.memo;
  }
  open_new_row();
  // The buffer starts cleared, or as the copied record.
  const auto start_buffer = [&] {
    file_.clear();
    if (!copy) return;
    std::copy(kept_bytes.begin(), kept_bytes.end(), buffer.data());
    buffer.memo = kept_memo;
  };
  start_buffer();
  file_.clear_pointer();
  ctx::REQUEST = ctx::kAdd;
  if (d_.numbering.key && d_.numbering.number) {
    file_.set_end(d_.numbering.key);
    file_.previous();
    const int64_t number = rt::error_code() == 0 ? d_.numbering.number->integer() + 1 : 1;
    start_buffer();
    *d_.numbering.number = number;
    file_.clear_pointer();
  }
  d_.form();
  const bool done = ctx::REQUEST == 0;
  ctx::REQUEST = caller_;
  after_call();
  page_.clear_ends();
  if (done) {
    wanted_ = file_.pointer();
    reposition();
  } else {
    rebuild();
  }
}

void Browse::enter(bool ctrl) {
  if (caller_ == ctx::kSelect && !ctrl) {
    if (!read_current_row()) return;
    ctx::REQUEST = 0;
    ended_ = true;
    return;
  }
  if (!d_.form) return;
  if (!read_current_row()) return;
  if (ctx::REQUEST != ctx::kView) ctx::REQUEST = ctx::kChange;
  const uint32_t pointer = file_.pointer();
  point_at_current_row();
  d_.form();
  const bool done = ctx::REQUEST == 0;
  ctx::REQUEST = caller_;
  // The form may have stored the record elsewhere, or changed its place in the key: the bar
  // follows it, to another page when it left this one.
  const uint32_t record = done && file_.pointer() != 0 ? file_.pointer() : pointer;
  after_call();
  page_.clear_ends();
  rebuild(record);
  if (!done || page_.row_of(record) != 0) return;
  file_.get(record);
  if (rt::error_code() != 0) return;
  wanted_ = record;
  reposition();
}

// The bar goes to the record that followed the deleted one, or preceded it when it was the last.
void Browse::erase() {
  if (!read_current_row()) return;
  const int row = std::clamp(current_, 1, row_count());
  uint32_t next = 0;
  if (row < row_count()) {
    next = page_.row(row + 1).pointer;
  } else if (row > 1) {
    next = page_.row(row - 1).pointer;
  }
  ctx::REQUEST = ctx::kDelete;
  point_at_current_row();
  d_.form();
  const bool done = ctx::REQUEST == 0;
  ctx::REQUEST = caller_;
  after_call();
  if (!done) return;
  page_.clear_ends();
  rebuild(next);
  current_ = std::clamp(current_, 1, last_row());
  if (page_.empty()) {
    current_ = 1;
    if (header_fields_ > 0) leave_table();
  }
}

// A window that the form opens near the current field starts on the current row, at the
// table's first column: the screen places such a window on the row below the current field, or
// below the cursor when the browse screen has none (a browse without header fields never enters
// its field loop). The cursor goes to the cell above the row, as does the table field.
void Browse::point_at_current_row() {
  const rt::Position at = table_cell(current_, d_.table_col);
  rt::place_cursor(at.row - 1, at.col);
}

// Ins: the rows from the bar's down move one row down, so that the form opens over a blank row.
void Browse::open_new_row() {
  current_ = page_.empty() ? 1 : std::clamp(current_, 1, row_count());
  const rt::Position at = table_cell(current_, d_.table_col);
  rt::scroll(at.row, at.col, n_ - current_ + 1, d_.width, -1);
  point_at_current_row();
}

// Control is back from another procedure: the file may have been given up, another browse of
// it may have released the read-ahead, and the help context changed.
void Browse::after_call() {
  engine_calls::check_out(file_, level_, d_.name);
  file_.request_cache(key_, 0.25);
  if (help_) help_->reset();
}

}  // namespace ui::detail
