// The page of a browse: at most N rows of a file in the order of one key, read forward or
// backward from the file's position, and the four flags that say what was found beyond its ends.
// It reads and keeps rows; drawing them is the browse's business.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/store/file.h"
#include "ui/browse/browse.h"

namespace ui {

// One row of the page, made from the record in the buffer when it was read.
struct PageRow {
  std::vector<std::string> columns;  // texts as displayed (code page 437)
  uint32_t pointer = 0;              // record number
  std::string key_copy;              // the bytes of the key's components, to position on the row
  bool tagged = false;
  bool flagged = false;
};

// What the page found beyond its ends. The browse's keys read them and set them too (a page that
// jumped to the last page has reached the end whatever the reads said).
struct PageEnds {
  bool start_reached = false;  // no record precedes the first row
  bool first_failed = false;   // the last backward read hit the start of the file (or range)
  bool end_reached = false;    // no record follows the last row
  bool last_failed = false;    // the last forward read hit the end of the file (or range)
};

// Reads the file, key, page size, filter, range test and row texts of a browse description,
// which must outlive the page. Every read goes through the file's position and record buffer;
// after a fill the buffer holds the last record read, or what it held when nothing was read.
class BrowsePage {
 public:
  explicit BrowsePage(const BrowseDesc& desc);

  // --- Rows (1-based) ----------------------------------------------------------------
  int size() const { return static_cast<int>(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  bool full() const { return size() >= n_; }
  int capacity() const { return n_; }
  const PageRow& row(int n) const { return rows_[n - 1]; }
  // The row showing record `pointer`, 0 when none does.
  int row_of(uint32_t pointer) const;
  void clear() { rows_.clear(); }

  PageEnds& ends() { return ends_; }
  const PageEnds& ends() const { return ends_; }
  void clear_ends() { ends_ = {}; }

  // --- Filling -----------------------------------------------------------------------
  // The first N records of the key (the buffer cleared to its lowest values first).
  void first();
  // The last N records of the key (the buffer cleared to its highest values first).
  void last();
  // Reads on from the position to the next record that passes the filter and appends its row,
  // dropping the first row when the page then holds more than N (previous(): inserts at the top
  // and drops the last). False when the file or the range ended first (last_failed or
  // first_failed is set then).
  bool next();
  bool previous();
  // Up to N rows forward (backward) from the position; end_reached (start_reached) is set
  // unless a row was found. A page that was empty and found nothing becomes the last (first)
  // page instead: true then.
  bool forward();
  bool backward();

  // --- Positioning -------------------------------------------------------------------
  // Places the file so that the next read forward (backward) gives the record after the last
  // row (before the first row), even among records that share the row's key value.
  void after_last();
  void before_first();
  // The three below empty the page and fill it forward from a place in the file. A page left
  // short there while records lie before it is completed from before, so that the page is full
  // whenever the file holds N records that pass. Each returns the record the bar goes to (0 for
  // none): the first record found from that place; when none was, the page is the last page and
  // the bar goes to its last row.
  //
  // From record `wanted` on (the key value in the buffer and that pointer). Where the start lies
  // is found out again: the start flags are cleared.
  uint32_t reposition(uint32_t wanted);
  // From the first row (the first page when the page is empty), so that records changed, added
  // or deleted meanwhile show. The bar goes nowhere (0) unless the page became the last page.
  uint32_t rebuild();
  // From the first record at or after the key value in the buffer (pointer 0 stands for none);
  // the start flags are cleared. An empty file leaves the page empty.
  uint32_t locate() { return reposition(0); }

  // The key the page reads: the description's view key while it gives one, else its key.
  const rt::KeyDef& key() const;

  // --- The rows' records -------------------------------------------------------------
  // Reads row `n`'s record into the buffer by its pointer (n held within the rows); false, and
  // the buffer unchanged, when the row is gone or the page empty.
  bool read(int n);
  // Makes row `n` again from the record in the buffer (its tag or flag changed).
  void remake(int n);

 private:
  uint32_t refill();
  void complete_from_before();
  uint32_t last_pointer() const { return rows_.empty() ? 0 : rows_.back().pointer; }
  PageRow make_row() const;
  std::string key_bytes() const;  // the key's components in the buffer
  void put_key_copy(const std::string& copy);

  const BrowseDesc& d_;
  rt::File& file_;
  const rt::KeyDef& key_;
  const int n_;
  std::deque<PageRow> rows_;
  PageEnds ends_;
};

}  // namespace ui
