// The pieces the schedule tables share.
#include "scheduler/schedule_table.h"

#include <string>

#include "contacts/code_context.h"
#include "contacts/contact_browse.h"
#include "contacts/contact_filter.h"
#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/clock.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "scheduler/item_panel.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schflt.h"
#include "scheduler/schhist.h"
#include "ui/calendar/view_range.h"
#include "ui/registry/registry.h"

namespace scheduler {
namespace {

namespace k = rt::key;

// Builds the description that the schedule tables have in common and runs it. A table calls
// describe_table() first, then adds its own columns, row text and filter, and hands the result to
// run_table(), which starts the browse in "All". While the browse runs, the callbacks look at the
// show mode and the filter in FLT's buffer afresh, so a switch between "All" and "Filtered"
// changes both the rows accepted and the key they are read by.
constexpr int kBody = 0x1F;
constexpr int kBox = 0x37;
constexpr int kTable = 0x1E;
constexpr char kNotesMark[] = "\xFE";  // ■

// The filter name and the view range under the Show menu.
rt::String<21> FILTER_TEXT;
// Holds two dates of 8 and the " to " between them: 8 + 4 + 8 = 20.
rt::String<20> RANGE_TEXT;

// clang-format off
constexpr int kTagCol   = 2;
constexpr int kFlagCol  = 3;
constexpr int kNotesCol = 4;
constexpr int kMidCol   = 6;
constexpr int kListWidth = 35;  // columns 2 .. 36, the line at 37
constexpr int kWideWidth = 77;  // columns 2 .. 78, without the detail panel

// The command line at row 19, one space apart so that it ends (33) before the panel's line.
struct Command { int col; const char* name; };
constexpr Command kCommands[] = {
    { 3, "Copy"},
    { 8, "History"},
    {16, "Mark"},
    {21, "Action"},
    {28, "Filter"},
};
// clang-format on

// Blank until a table or the date-range prompt sets the range.
std::string range_text() {
  if (VIEW_FROM == 0 && VIEW_TO == 0) return "";
  const rt::Picture d1 = rt::Picture::parse("@d1");
  return rt::format(d1, rt::Value(VIEW_FROM)) + " to " + rt::format(d1, rt::Value(VIEW_TO));
}

// Falls back to "All" before the texts are made, so the menu cannot go on saying "Filtered" once
// the current filter is of another kind. The filter's name depends on the filter alone and so also
// appears under "All".
void show_filter() {
  if (contacts::SHOW_MODE.clip() == "F" && !schedule_filter_current()) contacts::SHOW_MODE = "A";
  FILTER_TEXT = schedule_filter_current() ? rt::center(FLT::DESCRIPTION.clip(), 21) : "";
  RANGE_TEXT = range_text();
  rt::display();
}

// After the Show menu: "Filtered" needs a schedule filter.
bool check_show_mode(int) {
  if (contacts::SHOW_MODE.clip() == "F" && !schedule_filter_current()) {
    contacts::SHOW_MODE = "A";
    return true;
  }
  return false;
}

int list_width(const TableShape& shape) { return shape.detail ? kListWidth : kWideWidth; }

// Relies on the list being the last field of the window. Comparing with the count instead of a
// fixed number lets a table add entry fields of its own.
bool bar_on_a_row() { return rt::current_field() == rt::field_count(); }

// "Filtered" with a schedule filter: SCHFLT decides what the lists show.
bool filtered() { return contacts::SHOW_MODE.clip() == "F" && schedule_filter_current(); }

// Lays out the window from the shape. The headings stand one row above the list, row 7 for the
// default top of 8. The middle heading is derived from the column's width, 6 giving "Code", 5
// "Time" and any other width "Date", so a new width or a new meaning for an old one needs a change
// here too.
std::vector<rt::ScreenField> window_fields(const TableShape& shape) {
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  const int header = shape.top - 1;
  // clang-format off
  std::vector<rt::ScreenField> f = {
      rt::box(           1,  1, 20, 80, {.frame = kBox}),
      rt::colour_area(   shape.top, 2, shape.rows, list_width(shape), rt::Colour(kTable)),
      rt::text(          2,  3, shape.title, bright),
      rt::text(          4,  3, "Show", bright),
      rt::text(          4,  7, ":"),
      rt::display_field( 5,  3, "@s21", FILTER_TEXT),
      rt::display_field( 6,  3, "@s20", RANGE_TEXT),
  };
  // clang-format on
  for (auto& x : contacts::show_menu(4, 9, 9, 13)) f.push_back(x);
  for (const Command& c : kCommands)
    for (auto& x : contacts::hot_key_line(19, c.col, c.name)) f.push_back(x);
  // The tables with a detail panel head their two columns; the contact's schedule heads its own.
  if (shape.detail) {
    // clang-format off
    f.push_back(rt::text(header, kMidCol, shape.column_width == 6 ? "Code" :
                                          shape.column_width == 5 ? "Time" : "Date", bright));
    f.push_back(rt::text(header, kMidCol + shape.column_width + 1, "Comment", bright));
    // clang-format on
    for (int row = 2; row <= 19; ++row) f.push_back(rt::text(row, 37, "│"));
    for (auto& x : item_panel_fields()) f.push_back(x);
  }
  return f;
}

}  // namespace

// With width 8 the middle column takes 6 to 13 and the comment 15 to 36, which is the last list
// column before the line at 37; a wider middle column would push the comment into the panel.
std::vector<ui::BrowseColumn> list_columns(int column_width) {
  return {{kNotesCol, 1}, {kMidCol, column_width}, {kMidCol + column_width + 1, 22}};
}

std::string notes_mark() {
  // Notes of nothing but blanks and line ends count as empty and get no mark.
  return SCH::MEMO.find_first_not_of(" \r\n") == std::string::npos ? "" : kNotesMark;
}

std::string comment_text() { return rt::sub(SCH::SUBCOM.str(), 1, 22); }

std::string time_text() { return rt::format(rt::Picture::parse("@t1"), SCH::TIME1.value()); }

bool schedule_filter_current() { return rt::upper(FLT::FILECODE.clip()) == "S"; }

bool listed() {
  // Tested before the filter, so that even a filter which accepts templates or plan steps cannot
  // bring them into the list.
  if (is_template() || is_plan_step()) return false;
  // History is not ruled out here: under "Filtered" a completed item shows if SCHFLT accepts it.
  if (filtered()) return SCHFLT();
  return !is_history();
}

std::function<const rt::KeyDef*()> listed_items_key(const rt::KeyDef& all) {
  // The choice is made at each call, not when the table is described. `all` is captured by
  // reference, so the key must outlive the description.
  return [&all] { return filtered() ? nullptr : &all; };
}

// Assigns the form, the window fields and the hot keys outright, so a table's own additions and
// replacements must come after this call or they are lost.
void describe_table(ui::BrowseDesc& d, const TableShape& shape, const rt::KeyDef& key,
                    const char* action_menu, const char* filter_menu) {
  d.file = &SCH::FILE;
  d.key = &key;
  d.rows = shape.rows;
  d.width = list_width(shape);
  d.table_row = shape.top;
  d.table_col = kTagCol;
  d.tag_col = kTagCol;
  d.flag_col = kFlagCol;
  d.flag = &SCH::NFLAG;
  // Takes the help name from d.name, which the caller must therefore have set already.
  d.window = {.rows = 20, .cols = 80, .row = 2, .col = 1, .colour = kBody, .help = d.name};
  d.window.fields = window_fields(shape);
  d.form = [] { ui::call_procedure("SCHFN"); };
  d.header_done = check_show_mode;
  d.before_key = show_filter;
  if (shape.detail) d.show_current = show_item_panel;
  // The hot keys keep their own copies of the names, because the description outlives this call.
  const std::string action = action_menu;
  const std::string filter = filter_menu;
  d.hot_keys = {
      {k::ctrl('A'), [action] { ui::call_procedure(action); }},
      {k::ctrl('F'), [filter] { ui::call_procedure(filter); }},
      {k::ctrl('H'),
       [] {
         // Ctrl-H, like Ctrl-M below, does nothing while the cursor is in a header field, where no
         // row is being pointed at.
         if (bar_on_a_row()) SCHHIST();
       }},
      {k::ctrl('M'),
       [] {
         if (bar_on_a_row()) SCHMK();
       }},
  };
  d.copy = true;
}

// ctx::REQUEST carries the dialogue: it arrives as add, is lent to the picker as select, and is
// add again when the form opens. Change and delete skip the picker, since their item already has a
// contact.
void add_through_picker() {
  if (ctx::REQUEST != ctx::kAdd) {
    ui::call_procedure("SCHFN");
    return;
  }
  ctx::REQUEST = ctx::kSelect;
  CON::FILE.clear();
  ui::call_procedure("CONLU");
  // Read before REQUEST is set back, as the picker's answer would otherwise be overwritten.
  const bool chosen = ctx::REQUEST == ctx::kNone;
  // Done ahead of the test below, so that the caller finds its add request again after a cancelled
  // pick too.
  ctx::REQUEST = ctx::kAdd;
  if (!chosen) return;  // the insert is cancelled
  // Cleared before the contact and date go in, so nothing of the item last in the buffer reaches
  // the new one.
  SCH::FILE.clear();
  SCH::NUMBER = CON::NUMBER.value();
  SCH::DATE1 = rt::Value(rt::today());
  ui::call_procedure("SCHFN");
}

void set_view_range() {
  const int32_t today = rt::today();
  if (CODE_TYPE.clip() == "U") {
    VIEW_FROM = today - 90;
    VIEW_TO = today;
  } else {
    VIEW_FROM = today - 30;
    VIEW_TO = today + 60;
  }
}

void run_table(const ui::BrowseDesc& desc) {
  // The files the panel, the filter test and the form read besides the schedule.
  CfmActivation cfm(desc.name);
  for (rt::File* file : {&CON::FILE, &NTC::FILE, &COD::FILE, &CNT::FILE}) cfm.check(*file);
  // Each opening starts with "All"; a "Filtered" left by an earlier table does not carry over.
  contacts::SHOW_MODE = "A";
  ui::browse(desc);
}

}  // namespace scheduler
