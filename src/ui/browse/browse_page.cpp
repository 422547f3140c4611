// The browse page: filling it forward and backward, positioning on a row by its key value and
// record pointer, and the rows' records.
#include "ui/browse/browse_page.h"

#include <algorithm>
#include <cstring>

#include "platform/value/error.h"
#include "platform/value/record.h"
#include "ui/browse/tag_set.h"

namespace ui {

BrowsePage::BrowsePage(const BrowseDesc& desc)
    : d_(desc), file_(*desc.file), key_(*desc.key), n_(desc.rows < 1 ? 1 : desc.rows) {}

const rt::KeyDef& BrowsePage::key() const {
  const rt::KeyDef* view = d_.view_key ? d_.view_key() : nullptr;
  return view ? *view : key_;
}

int BrowsePage::row_of(uint32_t pointer) const {
  for (int n = 1; n <= size(); ++n) {
    if (row(n).pointer == pointer) return n;
  }
  return 0;
}

void BrowsePage::first() {
  rows_.clear();
  file_.clear(-1);
  if (d_.range_start) {
    d_.range_start();
    file_.set_at(key());
  } else {
    file_.set_start(&key());
  }
  for (int i = 0; i < n_; ++i) {
    if (!next()) break;
  }
}

void BrowsePage::last() {
  rows_.clear();
  file_.clear(1);
  if (d_.range_end) {
    d_.range_end();
    file_.set_at(key());
  } else {
    file_.set_end(&key());
  }
  for (int i = 0; i < n_; ++i) {
    if (!previous()) break;
  }
}

bool BrowsePage::next() {
  for (;;) {
    file_.next();
    if (rt::error_code() != 0 || (d_.in_range && !d_.in_range())) {
      ends_.last_failed = true;
      return false;
    }
    if (d_.filter && !d_.filter()) continue;
    rows_.push_back(make_row());
    if (size() > n_) rows_.pop_front();
    return true;
  }
}

bool BrowsePage::previous() {
  for (;;) {
    file_.previous();
    if (rt::error_code() != 0 || (d_.in_range && !d_.in_range())) {
      ends_.first_failed = true;
      return false;
    }
    if (d_.filter && !d_.filter()) continue;
    rows_.push_front(make_row());
    if (size() > n_) rows_.pop_back();
    return true;
  }
}

// Positioning beyond the last key value shows the last records.
bool BrowsePage::forward() {
  ends_.end_reached = true;
  ends_.last_failed = false;
  for (int i = 0; i < n_; ++i) {
    if (!next()) {
      ends_.last_failed = true;
      if (rows_.empty()) {
        last();
        return true;
      }
      break;
    }
    ends_.end_reached = false;
  }
  return false;
}

bool BrowsePage::backward() {
  ends_.start_reached = true;
  ends_.first_failed = false;
  for (int i = 0; i < n_; ++i) {
    if (!previous()) {
      ends_.first_failed = true;
      if (rows_.empty()) {
        first();
        return true;
      }
      break;
    }
    ends_.start_reached = false;
  }
  return false;
}

void BrowsePage::after_last() {
  const PageRow& last = rows_.back();
  put_key_copy(last.key_copy);
  file_.set_at(key(), last.pointer + 1);
}

// The store reads a pointer of 0 as "any record of the value", so before a row on record 1 the
// position steps over the row's own record instead of asking for pointer 0.
void BrowsePage::before_first() {
  const PageRow& first = rows_.front();
  put_key_copy(first.key_copy);
  if (first.pointer > 1) {
    file_.set_at(key(), first.pointer - 1);
    return;
  }
  file_.set_at(key(), first.pointer);
  file_.previous();
  if (rt::error_code() != 0) return;  // nothing before: the next read fails as well
  if (file_.pointer() == first.pointer && key_bytes() == first.key_copy) return;  // on the row
  file_.set_at(key(), file_.pointer());  // the row's record is gone: at the one just read
}

uint32_t BrowsePage::reposition(uint32_t wanted) {
  ends_.start_reached = ends_.first_failed = false;
  file_.set_at(key(), wanted);
  const uint32_t found = refill();
  return found ? found : last_pointer();
}

uint32_t BrowsePage::rebuild() {
  if (rows_.empty()) {
    first();
    return 0;
  }
  put_key_copy(rows_.front().key_copy);
  file_.set_at(key(), rows_.front().pointer);
  return refill() ? 0 : last_pointer();
}

// Empties the page and fills it forward from the position, completing it from before when it
// is short. Returns the first record read forward; 0 when none was and the page became the last
// page.
uint32_t BrowsePage::refill() {
  rows_.clear();
  if (forward()) return 0;
  const uint32_t found = rows_.front().pointer;
  if (!full()) complete_from_before();
  return found;
}

void BrowsePage::complete_from_before() {
  before_first();
  while (!full()) {
    if (!previous()) {
      ends_.start_reached = true;
      return;
    }
  }
}

bool BrowsePage::read(int n) {
  if (rows_.empty()) return false;
  file_.get(row(std::clamp(n, 1, size())).pointer);
  return rt::error_code() == 0;
}

void BrowsePage::remake(int n) { rows_[n - 1] = make_row(); }

PageRow BrowsePage::make_row() const {
  PageRow r;
  r.key_copy = key_bytes();
  r.pointer = file_.pointer();
  r.tagged = ctx::is_tagged(r.pointer);
  if (d_.flag) r.flagged = !d_.flag->blank();
  if (d_.build_row) r.columns = d_.build_row();
  return r;
}

std::string BrowsePage::key_bytes() const {
  std::string bytes;
  const char* data = file_.buffer().data();
  for (const rt::KeyPart& part : key().parts) bytes.append(data + part.offset, part.size);
  return bytes;
}

void BrowsePage::put_key_copy(const std::string& copy) {
  char* data = file_.buffer().data();
  size_t at = 0;
  for (const rt::KeyPart& part : key().parts) {
    if (at + part.size > copy.size()) break;
    std::memcpy(data + part.offset, copy.data() + at, part.size);
    at += part.size;
  }
}

}  // namespace ui
