// Building the browse page: first and last pages, filling forward and backward, positioning on a
// row by its key value and record pointer, and showing the rows.
#include <cstring>

#include "platform/screen/display.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "ui/browse/browse_engine.h"
#include "ui/browse/tag_set.h"

namespace ui::detail {

namespace {

constexpr char kTagMark = '\xFB';   // √
constexpr char kFlagMark = '\x10';  // ►

}  // namespace

void Browse::restart() {
  if (caller_ == ctx::kSelect) {
    rt::Record& buffer = file_.buffer();
    std::string bytes(buffer.data(), buffer.size());
    std::string memo = buffer.memo;
    wanted_ = 0;
    file_.set_at(key_);
    file_.next();
    if (rt::error_code() == 0) wanted_ = file_.pointer();
    std::memcpy(buffer.data(), bytes.data(), bytes.size());
    buffer.memo = memo;
    if (wanted_ != 0) file_.get(wanted_);
    reposition();
  } else {
    current_ = 1;
    first_page();
    start_reached_ = true;
  }
  if (rows_.empty()) file_.clear();
}

void Browse::first_page() {
  blank_table();
  rows_.clear();
  file_.clear(-1);
  file_.set_start(&key_);
  for (int i = 0; i < n_; ++i) {
    if (!fill_next()) break;
  }
  current_ = 1;
  show();
}

void Browse::last_page() {
  blank_table();
  rows_.clear();
  file_.clear(1);
  file_.set_end(&key_);
  for (int i = 0; i < n_; ++i) {
    if (!fill_previous()) break;
  }
  current_ = last_row();
  show();
}

bool Browse::fill_next() {
  for (;;) {
    file_.next();
    if (rt::error_code() != 0) {
      last_failed_ = true;
      return false;
    }
    if (d_.in_range && !d_.in_range()) {
      last_failed_ = true;
      return false;
    }
    if (d_.filter && !d_.filter()) continue;
    rows_.push_back(build_row());
    if (row_count() > n_) rows_.pop_front();
    return true;
  }
}

bool Browse::fill_previous() {
  for (;;) {
    file_.previous();
    if (rt::error_code() != 0) {
      first_failed_ = true;
      return false;
    }
    if (d_.in_range && !d_.in_range()) {
      first_failed_ = true;
      return false;
    }
    if (d_.filter && !d_.filter()) continue;
    rows_.push_front(build_row());
    if (row_count() > n_) rows_.pop_back();
    return true;
  }
}

// A page filled from an empty table that found nothing at all shows the end of the file
// instead: positioning beyond the last key value shows the last records.
void Browse::fill_page_forward() {
  end_reached_ = true;
  last_failed_ = false;
  for (int i = 0; i < n_; ++i) {
    if (!fill_next()) {
      last_failed_ = true;
      if (rows_.empty()) {
        last_page();
        return;
      }
      break;
    }
    end_reached_ = false;
  }
  show();
}

void Browse::fill_page_backward() {
  start_reached_ = true;
  first_failed_ = false;
  for (int i = 0; i < n_; ++i) {
    if (!fill_previous()) {
      first_failed_ = true;
      if (rows_.empty()) {
        first_page();
        return;
      }
      break;
    }
    start_reached_ = false;
  }
  show();
}

void Browse::position_after_last() {
  const RowEntry& last = rows_.back();
  put_key_copy(last.key_copy);
  file_.set_at(key_, last.pointer + 1);
}

// The store reads a pointer of 0 as "any record of the value", so before a row on record 1 the
// position steps over the row's own record instead of asking for pointer 0.
void Browse::position_before_first() {
  const RowEntry& first = rows_.front();
  put_key_copy(first.key_copy);
  if (first.pointer > 1) {
    file_.set_at(key_, first.pointer - 1);
    return;
  }
  file_.set_at(key_, first.pointer);
  file_.previous();
  if (rt::error_code() != 0) return;  // nothing before: the next read fails as well
  if (file_.pointer() == first.pointer && key_bytes() == first.key_copy) return;  // on the row
  file_.set_at(key_, file_.pointer());  // the row's record is gone: at the one just read
}

std::string Browse::key_bytes() const {
  std::string bytes;
  const char* data = file_.buffer().data();
  for (const rt::KeyPart& part : key_.parts) bytes.append(data + part.offset, part.size);
  return bytes;
}

// The page lands anywhere in the file: whether the start lies before it is found out again.
void Browse::reposition() {
  start_reached_ = first_failed_ = false;
  file_.set_at(key_, wanted_);
  file_.next();
  if (rt::error_code() == 0) {
    wanted_ = file_.pointer();
    file_.skip(-1);
  }
  rows_.clear();
  blank_table();
  fill_page_forward();
}

void Browse::rebuild() {
  if (rows_.empty()) {
    first_page();
    return;
  }
  const RowEntry first = rows_.front();
  put_key_copy(first.key_copy);
  file_.set_at(key_, first.pointer);
  rows_.clear();
  fill_page_forward();
}

void Browse::show() {
  for (int row = 1; row <= n_; ++row) {
    draw_row(row);
    if (row <= row_count() && wanted_ != 0 && rows_[row - 1].pointer == wanted_) current_ = row;
  }
  wanted_ = 0;
  file_.clear();
}

RowEntry Browse::build_row() {
  RowEntry e;
  e.key_copy = key_bytes();
  e.pointer = file_.pointer();
  e.tagged = ctx::is_tagged(e.pointer);
  if (d_.flag) e.flagged = !d_.flag->blank();
  if (d_.build_row) e.columns = d_.build_row();
  return e;
}

void Browse::put_key_copy(const std::string& copy) {
  char* data = file_.buffer().data();
  size_t at = 0;
  for (const rt::KeyPart& part : key_.parts) {
    if (at + part.size > copy.size()) break;
    std::memcpy(data + part.offset, copy.data() + at, part.size);
    at += part.size;
  }
}

rt::Position Browse::table_cell(int row, int col) const {
  return {origin_.row + d_.table_row - 1 + row - 1, origin_.col + col - 1};
}

void put_text(rt::Position at, const std::string& text, int width) {
  for (int i = 0; i < width; ++i) {
    rt::Cell c = rt::cell(at.row, at.col + i);
    c.ch = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : ' ';
    rt::put_cell(at.row, at.col + i, c);
  }
}

// Rows past the entries are blank, so a page that shrank (a delete, a rebuild) shows no stale
// rows.
void Browse::draw_row(int row) {
  const bool present = row <= row_count();
  if (!present) {
    put_text(table_cell(row, d_.table_col), "", d_.width);
    return;
  }
  const RowEntry& e = rows_[row - 1];
  for (size_t i = 0; i < d_.columns.size(); ++i) {
    const BrowseColumn& c = d_.columns[i];
    put_text(table_cell(row, c.col), i < e.columns.size() ? e.columns[i] : "", c.width);
  }
  if (d_.tag_col)
    put_text(table_cell(row, d_.tag_col), e.tagged ? std::string(1, kTagMark) : "", 1);
  if (d_.flag_col)
    put_text(table_cell(row, d_.flag_col), e.flagged ? std::string(1, kFlagMark) : "", 1);
}

void Browse::blank_table() {
  for (int row = 1; row <= n_; ++row) put_text(table_cell(row, d_.table_col), "", d_.width);
}

void Browse::scroll_table(int lines) {
  const rt::Position at = table_cell(1, d_.table_col);
  rt::scroll(at.row, at.col, n_, d_.width, lines);
}

void Browse::clear_page_flags() {
  start_reached_ = first_failed_ = end_reached_ = last_failed_ = false;
}

}  // namespace ui::detail
