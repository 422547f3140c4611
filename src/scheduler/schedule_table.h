// What the six schedule tables share: the window with its box, title, Show menu, filter name
// and view range, the command line, the row marks, the detail panel of the current item, the
// hot keys and the form. Each table's own file holds its description and calls these.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/value/variables.h"
#include "ui/browse/browse.h"

namespace scheduler {

// The rows of a table and its list's middle column.
struct TableShape {
  const char* title = "";
  int rows = 11;         // list rows
  int top = 8;           // the window row of list row 1
  int column_width = 8;  // the date, code or time column
  // The detail panel right of the list. Without it the list spans the window and the table
  // writes its own column headings.
  bool detail = true;
};

// The list columns of the tables with a detail panel: marks at 2..4, the middle column from 6,
// the comment (22) after it.
std::vector<ui::BrowseColumn> list_columns(int column_width);
// The notes mark of the item in the buffer ("■" when its notes are not empty).
std::string notes_mark();
// The comment as the lists show it (22).
std::string comment_text();
// The item's time of day as @t1 shows it.
std::string time_text();

// Fills the parts every table has: the schedule file and `key`, window, list place, marks, the
// detail panel (when the shape has one), Show menu, command line, the filter name and view
// range before every key, Ctrl-A (`action_menu`), Ctrl-H, Ctrl-M, Ctrl-F (`filter_menu`) and
// the form SCHFN for add, change and delete.
void describe_table(ui::BrowseDesc& d, const TableShape& shape, const rt::KeyDef& key,
                    const char* action_menu, const char* filter_menu);

// The filter test of the tables other than the contact's schedule: never templates or plan
// steps; with "All" no history, with "Filtered" (and a schedule filter) what SCHFLT accepts.
bool listed();
// True when the current filter is a schedule filter (FLT:FILECODE 'S').
bool schedule_filter_current();
// The view key of a table: `all`, a key of the table's order that holds just what listed() lets
// through under "All" (SCH:KACTIVE and its kin), so that the history and templates of the view
// are never read; nullptr (the table's own key) while "Filtered" lets a schedule filter decide.
std::function<const rt::KeyDef*()> listed_items_key(const rt::KeyDef& all);

// The add of SCHTU and SCHDAYTU: the contact picker first (an exit key there cancels the
// insert), then a cleared item of the chosen contact dated today in SCHFN.
void add_through_picker();

// Sets the view range for SCHTU: in Update Schedule mode (code type 'U') today - 90 to today,
// otherwise today - 30 to today + 60.
void set_view_range();

// The show mode starts as 'A'; runs the browse.
void run_table(const ui::BrowseDesc& desc);

}  // namespace scheduler
