// Building and showing the browse's page: the page's fills followed by drawing its rows, the bar
// put on the wanted record.
#include <algorithm>

#include "platform/screen/display.h"
#include "ui/browse/browse_engine.h"

namespace ui::detail {

namespace {

constexpr char kTagMark = '\xFB';   // √
constexpr char kFlagMark = '\x10';  // ►

}  // namespace

// In select mode the page opens at the key value the caller put into the buffer.
void Browse::restart() {
  if (caller_ == ctx::kSelect) {
    wanted_ = page_.locate();
    show();
  } else {
    current_ = 1;
    first_page();
    ends_.start_reached = true;
  }
}

void Browse::first_page() {
  page_.first();
  current_ = 1;
  show();
}

void Browse::last_page() {
  page_.last();
  current_ = last_row();
  show();
}

void Browse::fill_page_forward() {
  if (page_.forward()) current_ = last_row();
  show();
}

void Browse::fill_page_backward() {
  if (page_.backward()) current_ = 1;
  show();
}

void Browse::reposition() {
  wanted_ = page_.reposition(wanted_);
  show();
}

void Browse::rebuild(uint32_t keep) {
  if (page_.empty()) {
    first_page();
    return;
  }
  if (keep == 0) keep = page_.row(std::clamp(current_, 1, row_count())).pointer;
  const uint32_t at_end = page_.rebuild();
  wanted_ = at_end ? at_end : keep;
  show();
}

void Browse::show() {
  for (int row = 1; row <= n_; ++row) {
    draw_row(row);
    if (row <= row_count() && wanted_ != 0 && page_.row(row).pointer == wanted_) current_ = row;
  }
  wanted_ = 0;
  file_.clear();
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

// The row is blanked first, so a page that shrank (a delete, a rebuild) shows no stale rows.
void Browse::draw_row(int row) {
  put_text(table_cell(row, d_.table_col), "", d_.width);
  if (row > row_count()) return;
  const PageRow& e = page_.row(row);
  for (size_t i = 0; i < d_.columns.size(); ++i) {
    const BrowseColumn& c = d_.columns[i];
    put_text(table_cell(row, c.col), i < e.columns.size() ? e.columns[i] : "", c.width);
  }
  if (d_.tag_col)
    put_text(table_cell(row, d_.tag_col), e.tagged ? std::string(1, kTagMark) : "", 1);
  if (d_.flag_col)
    put_text(table_cell(row, d_.flag_col), e.flagged ? std::string(1, kFlagMark) : "", 1);
}

void Browse::scroll_table(int lines) {
  const rt::Position at = table_cell(1, d_.table_col);
  rt::scroll(at.row, at.col, n_, d_.width, lines);
}

}  // namespace ui::detail
