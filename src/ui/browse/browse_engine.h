// Internal to the browse engine: one running browse over its page of rows. The parts live in
// browse.cpp (start, end, header loop), page.cpp (showing the page), table_loop.cpp (the table's
// keys), edit.cpp (add, change, delete, select) and tagging.cpp; the page itself, its rows and
// their reading, is browse_page.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/context.h"
#include "platform/screen/layout.h"
#include "ui/browse/browse.h"
#include "ui/browse/browse_page.h"
#include "ui/browse/tag_set.h"

namespace ui::detail {

// Writes `text` into the `width` cells from `at` (cut or blank-padded), keeping the cells'
// colours.
void put_text(rt::Position at, const std::string& text, int width);

class Browse {
 public:
  explicit Browse(const BrowseDesc& desc);
  void run();

 private:
  // --- page.cpp: building and showing the page -----------------------------------------
  void restart();
  void first_page();
  void last_page();
  void fill_page_forward();
  void fill_page_backward();
  void reposition();
  // The page again from its first row; the bar stays on record `keep` (0: the record under the
  // bar) when it is still shown, else on its row.
  void rebuild(uint32_t keep = 0);
  void show();
  void draw_row(int row);
  void scroll_table(int lines);
  rt::Position table_cell(int row, int col) const;  // display cell of a window column on a row
  int row_count() const { return page_.size(); }
  int last_row() const { return page_.empty() ? 1 : row_count(); }

  // --- table_loop.cpp -------------------------------------------------------------------
  void table_loop();
  int wait_with_bar();
  void act(int key);
  void row_down();
  void row_up();
  void page_down();
  void page_up();
  void escape();
  void to_last_row();    // End
  void to_last_page();   // Ctrl-PgDn, Ctrl-End
  void to_first_page();  // Ctrl-PgUp, Ctrl-Home
  void locate(int key);
  void show_locate();
  bool wait_for_typing();
  bool run_hot_keys(int key, bool in_table);
  void help_keyword();
  void leave_table();

  // --- edit.cpp -------------------------------------------------------------------------
  void handle_empty();
  void add(bool copy);
  void enter(bool ctrl);
  void erase();
  bool read_current_row() { return page_.read(current_); }
  void point_at_current_row();
  void open_new_row();
  void after_call();

  // --- tagging.cpp ----------------------------------------------------------------------
  enum TagOp { kTag = 1, kFlip = 2, kUntag = 3 };
  std::string image_in_key() const;
  std::vector<ctx::TagEntry> records_passing();
  void tag_row(TagOp op);
  void tag_all(TagOp op);

  // --- browse.cpp -----------------------------------------------------------------------
  void open_windows();
  void header_loop();
  void header_key(int key, int field);
  void header_field_done(int field);
  void header_complete(int field);
  void header_back(int field, bool take_values);
  void back_in(int field);
  void stay_in(int field);
  void close_all();

  const BrowseDesc& d_;
  rt::File& file_;
  const rt::KeyDef& key_;
  const int n_;            // page size
  int header_fields_ = 0;  // input fields of the window (the header fields)
  int level_ = 0;          // file manager activation
  ctx::HelpContext* help_ = nullptr;
  rt::Position origin_;  // the browse window's top-left display cell
  uint8_t bar_attr_ = 0x70;
  int windows_open_ = 0;

  BrowsePage page_;
  PageEnds& ends_;           // the page's
  int current_ = 1;          // row under the bar, 1..N
  std::string locate_text_;  // characters typed since the last other key
  bool typing_ = false;      // the last key acted on was a locate key
  int pending_key_ = 0;      // a key read ahead (while typing or holding grey +/-)

  int header_field_ = 0;  // the field the header loop goes on to
  bool present_ = true;
  bool leave_table_ = false;
  bool ended_ = false;
  uint32_t wanted_ = 0;
  uint8_t caller_ = 0;
};

}  // namespace ui::detail
