// The browse table model: one page of a file's records in the order of one key, a selection bar,
// locating by typing, tagging, and the form for add, change and delete. A browse procedure is a
// BrowseDesc handed to browse().
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/var.h"

namespace ui {

// How long typing in the locate field waits for the next character before it searches
// (hundredths of a second).
extern int LOCATE_DELAY;

// One column of a row: where it starts (window column) and how many cells it has. Texts longer
// than the width are cut, shorter ones padded with blanks.
struct BrowseColumn {
  int col = 1;
  int width = 1;
};

// A key that calls another procedure while the browse is open. The current row's record is in
// the file's record buffer when the key is pressed in the table; the page is rebuilt afterwards.
struct HotKey {
  int key = 0;
  std::function<void()> procedure{};
  bool header_only = false;  // only in the header fields; in the table the key is the table's
};

// Contact-style numbering of added records: the new record takes the highest `number` in the
// order of `key` plus one (1 in an empty file).
struct Numbering {
  const rt::KeyDef* key = nullptr;
  rt::Var* number = nullptr;
};

// The description of one browse procedure. Rows and columns are relative to the window. An
// aggregate: a procedure writes its browse with designated initializers in this order, so that
// it reads like the browse's table.
struct BrowseDesc {
  const char* name = "";  // procedure name: help context and file manager

  rt::File* file = nullptr;
  const rt::KeyDef* key = nullptr;  // the order of the list
  // While it gives a key, the list reads that one in place of `key`: a key of the same
  // components that leaves out the records the view would pass over (a list of open items over
  // a file full of finished ones), so that they are never read. Asked at every fill.
  std::function<const rt::KeyDef*()> view_key{};

  // Locating: the key's first field, how many characters may be typed, and where the locate
  // display field stands. No field: the browse does not locate.
  rt::Var* locate = nullptr;
  int locate_length = 0;
  int locate_row = 0;
  int locate_col = 0;

  int rows = 10;      // page size N
  int width = 1;      // W: the cells the selection bar paints
  int table_row = 1;  // row 1 of the table area
  int table_col = 1;  // its first column

  // The window: size, place, colour, help identifier, and its texts, colour areas, display
  // fields and header fields. The engine adds the sentinels, the locate display and the table.
  rt::ScreenDesc window{};

  // The row's columns and the function that makes their texts from the record in the buffer.
  std::vector<BrowseColumn> columns{};
  std::function<std::vector<std::string>()> build_row{};
  // Tag column ("√" for a tagged record) and flag column ("►" when `flag` is not blank or zero),
  // 0 for none.
  int tag_col = 0;
  int flag_col = 0;
  const rt::Var* flag = nullptr;

  // The form for add, change and delete (reads ctx::REQUEST, sets it to 0 when done); none: the
  // browse only lists and selects.
  std::function<void()> form{};
  // Every record read must pass `filter` (else it is skipped); the first that fails `in_range`
  // ends the reading as the end of the file would. Both optional. `filter_in_force`, when
  // given, tells whether `filter` may turn a record away at all (false: it passes every record,
  // as a list showing All does); a pass over every record then reads none of them.
  std::function<bool()> filter{};
  std::function<bool()> filter_in_force{};
  std::function<bool()> in_range{};
  // Where a range of the key starts and ends: they put into the cleared buffer the key values
  // the first page reads forward from and the last page reads backward from (optional: the
  // lowest and highest values of the key).
  std::function<void()> range_start{};
  std::function<void()> range_end{};

  // Header fields: after header field `n` (1 = the first header field) is completed. True asks
  // to display the screen again and stay in that field.
  std::function<bool(int n)> header_done{};
  // Called before the header's first key and every key the table waits for (a filter
  // description, a status line).
  std::function<void()> before_key{};
  // Called after before_key with the record under the bar in the file's buffer (the buffer
  // cleared when the page is empty or the row is gone): a panel that details the current row.
  std::function<void()> show_current{};

  std::vector<HotKey> hot_keys{};
  Numbering numbering{};
  bool copy = false;  // Ctrl-C adds a copy of the current record
};

// What a hot key does when the record under the bar is gone: a beep and the message box
// "Record deleted by another station". The browse does it when it cannot read the row; a hot
// key's procedure that finds the record gone when it reads it again does it too.
void say_record_gone();

// Runs the browse until the user leaves it. Reads ctx::REQUEST on entry: 4 (select) opens at the
// key value in the record buffer and Enter returns the chosen record in the buffer with
// ctx::REQUEST 0; leaving otherwise keeps 4. 9 (view) opens the form read-only. Any other value
// opens on the first page. On return ctx::REQUEST holds the value on entry unless a record was
// selected, the help context and the key aliases are as they were, and every window the browse
// opened is closed. ctx::TAG_SET is emptied on entry and keeps the tags made until the next
// browse starts.
void browse(const BrowseDesc& desc);

}  // namespace ui
