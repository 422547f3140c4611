// The schedule tables: which items each lists, and adding an item through the contact picker.
#include "scheduler/schedule_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/keys.h"
#include "schedule_fixture.h"
#include "ui/registry/registry.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;

class ScheduleTablesTest : public ScheduleTest {
 protected:
  // The comments of the `rows` list rows (window at row 2, column 1; the comment from column 15
  // for a date column, from 13 for a code column), blank rows left out.
  // Read from the last screen presented while the table was open.
  std::vector<std::string> comments(int top, int col, int width = 22, int rows = 11) {
    const rt::CellGrid* g = table_frame();
    if (!g) return {};
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
      std::string t = rt::clip(rt::HeadlessDriver::text_of(*g, top + r, col, width));
      if (!t.empty()) out.push_back(t);
    }
    return out;
  }
  // The last screen presented while the table was open; nullptr when none was.
  const rt::CellGrid* table_frame() {
    const auto& frames = keys().seen();
    for (auto g = frames.rbegin(); g != frames.rend(); ++g) {
      if (rt::HeadlessDriver::text_of(*g, 2, 1, 1) == "┌") return &*g;
    }
    return nullptr;
  }
  static void close_files() {
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &NTC::FILE, &CNT::FILE}) f->close();
  }
  // Every call by name goes here: CONLU picks contact 2, SCHFN adds what it finds.
  int32_t observe(const std::string& name, ui::Arguments&) {
    called.push_back(name);
    if (name == "CONLU") {
      CON::NUMBER = 2;
      CON::FILE.get(CON::BY_NUMBER);
      ctx::REQUEST = 0;
    } else if (name == "SCHFN" && ctx::REQUEST == ctx::kAdd) {
      added_contact = static_cast<int32_t>(SCH::NUMBER.integer());
      added_date = static_cast<int32_t>(SCH::DATE1.integer());
    }
    return 0;
  }
  ui::ScopedCallObserver observer{
      [this](const std::string& name, ui::Arguments& args) { return observe(name, args); }};
  std::vector<std::string> called;
  int32_t added_contact = 0, added_date = 0;
};

TEST_F(ScheduleTablesTest,
       FirstDateHidesTemplatesPlanStepsAndHistoryTheContactsScheduleShowsAllButSteps) {
  add({1, today(), "open item"});
  add({1, today() + 1, "weekly template", "W", 1});
  add({1, today() + 2, "history item", "H", 64});
  add({1, today() + 3, "plan step", "L", 128, 0, false, "", "PLAN1"});
  add({1, today() - 40, "before the range"});
  add({2, today(), "another contact's"});
  close_files();
  keys().key(k::kEnter);  // Show: All
  quiet();
  keys().key(k::kCtrlEsc);
  SCHTUNS();
  // Rows start on display row 9; the comment after the 8-character date at column 15.
  EXPECT_EQ(comments(9, 15), (std::vector<std::string>{"open item", "another contact's"}));

  CON::NUMBER = 1;
  keys().key(k::kEnter);  // Show: All
  quiet();
  keys().key(k::kCtrlEsc);
  SCHTUN();
  EXPECT_EQ(comments(9, 56),
            (std::vector<std::string>{"open item", "weekly template", "history item"}))
      << "contact 1 only, from the view range's start; a plan step is never due, whatever its "
         "contact number";
  ASSERT_NE(table_frame(), nullptr);
  EXPECT_EQ(rt::HeadlessDriver::text_of(*table_frame(), 8, 5, 26), "Date     Deadline Time    ")
      << "its own column heads alone";
}

TEST_F(ScheduleTablesTest, HistoryIsListedOnlyThroughAFilterThatAcceptsIt) {
  add({1, today(), "open item"});
  add({1, today(), "history item", "H", 64});
  FLT::FILECODE = "S";
  FLT::DESCRIPTION = "History";
  FLT::SFLAG = "H";
  close_files();
  keys().key('F');  // Show: Filtered
  quiet();
  keys().key(k::kCtrlEsc);
  SCHTUNS();
  EXPECT_EQ(comments(9, 15), (std::vector<std::string>{"history item"}));
}

TEST_F(ScheduleTablesTest, AnAddPicksTheContactAndIsDatedToday) {
  close_files();
  keys().keys({k::kEnter, k::kIns});
  quiet();
  keys().key(k::kCtrlEsc);
  screen.clock().set_date(rt::date(14, 6, 2001));
  SCHTUNS();
  EXPECT_NE(std::find(called.begin(), called.end(), "CONLU"), called.end());
  EXPECT_EQ(added_contact, 2);
  EXPECT_EQ(added_date, rt::date(14, 6, 2001));
}

TEST_F(ScheduleTablesTest, HourlyScheduleListsTheDaysOpenItemsByTime) {
  const auto timed = [&](const char* time, const char* comment, const char* flag = "",
                         int64_t flags = 0) {
    add({1, today(), comment, flag, flags});
    ASSERT_TRUE(read(SCH::FILE.pointer()));
    SCH::TIME1 = time;
    SCH::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  };
  timed("14:00", "afternoon");
  timed("09:30", "morning");
  timed("10:00", "done", "H", 64);
  timed("11:00", "weekly", "W", 1);
  add({1, today() + 1, "tomorrow"});
  close_files();
  keys().keys({k::kEnter, k::kEnter});  // Show: All; the Date field: today
  quiet();
  keys().key(k::kCtrlEsc);
  SCHDAYTU();
  EXPECT_EQ(comments(9, 12), (std::vector<std::string>{"morning", "afternoon"}));
}

// Ctrl-H sends the item under the bar to history, out of the list; the page is built again from
// its first row, positioned with the history item still in the buffer, so the list stays where
// it was instead of going back to the first items.
TEST_F(ScheduleTablesTest, AnItemSentToHistoryLeavesThePageWhereItWas) {
  for (int i = 0; i < 14; ++i) add({1, today() + i, ("item " + std::to_string(i)).c_str()});
  close_files();
  keys().key(k::kEnter);                              // Show: All
  for (int i = 0; i < 12; ++i) keys().key(k::kDown);  // the bar on item 12, items 2 to 12 shown
  keys().key(k::ctrl('H'));
  quiet();
  keys().key(k::kCtrlEsc);
  SCHTUNS();
  EXPECT_EQ(comments(9, 15),
            (std::vector<std::string>{"item 2", "item 3", "item 4", "item 5", "item 6", "item 7",
                                      "item 8", "item 9", "item 10", "item 11", "item 13"}));
  ASSERT_TRUE(read(13));
  EXPECT_EQ(SCH::FLAG.str(), "H");
}

// The tables that list the whole file in their own order: deadline, person, task.
struct OrderTable {
  const char* name;
  void (*open)();
  int top;  // display row of list row 1
  int col;  // display column of the comment
  int rows;
};
const OrderTable kOrderTables[] = {
    {"SCHDEDTU", SCHDEDTN, 9, 15, 11},
    {"SCHPERTU", SCHPERTN, 10, 13, 10},
    {"SCHACTTU", SCHACTTN, 10, 13, 10},
};

// An item made for every order: one person, one task, a deadline.
Item ordered(int32_t date1, int32_t date2, const char* comment, const char* flag = "",
             int64_t flags = 0, const char* plan = "") {
  return {1, date1, comment, flag, flags, date2, false, "ANN", plan, "CALL"};
}

// Under "All" the history item beside an open one, the template and the plan step stay out;
// "Filtered" with a schedule filter that accepts everything lists the history too, in its place.
TEST_F(ScheduleTablesTest, DeadlinePersonAndTaskListOpenItemsUnderAllAndHistoryThroughAFilter) {
  add(ordered(today(), today() + 1, "open item"));
  add(ordered(today(), today() + 1, "history beside it", "H", 64));
  add(ordered(today() + 1, today() + 2, "weekly template", "W", 1));
  add(ordered(today() + 2, today() + 3, "plan step", "L", 128, "PLAN1"));
  add(ordered(today() + 3, today() + 4, "open item 2"));
  FLT::FILECODE = "S";
  FLT::DESCRIPTION = "Every item";
  close_files();
  for (const OrderTable& t : kOrderTables) {
    SCOPED_TRACE(t.name);
    keys().key(k::kEnter);  // Show: All
    quiet();
    keys().key(k::kCtrlEsc);
    t.open();
    EXPECT_EQ(comments(t.top, t.col, 22, t.rows),
              (std::vector<std::string>{"open item", "open item 2"}));

    keys().key('F');  // Show: Filtered
    quiet();
    keys().key(k::kCtrlEsc);
    t.open();
    EXPECT_EQ(comments(t.top, t.col, 22, t.rows),
              (std::vector<std::string>{"open item", "history beside it", "open item 2"}));
  }
}

// Ctrl-H in these tables too (No to "Change to Pending", asked of an item with a deadline): the
// item leaves the list at once and the page stays where it was.
TEST_F(ScheduleTablesTest, AnItemSentToHistoryLeavesTheDeadlinePersonAndTaskPagesWhereTheyWere) {
  for (const OrderTable& t : kOrderTables) {
    SCOPED_TRACE(t.name);
    close_files();
    SCH::FILE.create();  // afresh for each table
    for (int i = 0; i < 14; ++i) {
      add(ordered(today() + i, today() + i, ("item " + std::to_string(i)).c_str()));
    }
    close_files();
    keys().key(k::kEnter);                              // Show: All
    for (int i = 0; i < 12; ++i) keys().key(k::kDown);  // the bar on item 12, the page's last
    keys().keys({k::ctrl('H'), 'N'});
    quiet();
    keys().key(k::kCtrlEsc);
    t.open();
    std::vector<std::string> expected;
    for (int i = 13 - t.rows; i < 12; ++i) expected.push_back("item " + std::to_string(i));
    expected.push_back("item 13");
    EXPECT_EQ(comments(t.top, t.col, 22, t.rows), expected);
    ASSERT_TRUE(read(13));
    EXPECT_EQ(SCH::FLAG.str(), "H");
  }
}

// Alt-T tags what the list holds: the items of the view range, not those before it.
TEST_F(ScheduleTablesTest, TagEveryRowTagsTheViewRangesListedItems) {
  const uint32_t before = add({1, today() - 40, "before the range"});
  const uint32_t first = add({1, today(), "first"});
  const uint32_t done = add({1, today() + 1, "done", "H", 64});
  const uint32_t last = add({2, today() + 2, "last"});
  close_files();
  keys().keys({k::kEnter, k::alt('T')});
  quiet();
  keys().key(k::kCtrlEsc);
  SCHTUNS();
  EXPECT_TRUE(ctx::is_tagged(first));
  EXPECT_TRUE(ctx::is_tagged(last));
  EXPECT_FALSE(ctx::is_tagged(before));
  EXPECT_FALSE(ctx::is_tagged(done));
}

TEST_F(ScheduleTablesTest, TheContactsScheduleNamesItsOwnColumnsOnly) {
  close_files();
  CON::NUMBER = 1;
  keys().key(k::kCtrlEsc);
  SCHCONTU();
  ASSERT_FALSE(keys().seen().empty());
  EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(keys().seen().front(), 8, 2, 78)),
            "   Date     Deadline Time    Task   Person Document   Comment");
  EXPECT_EQ(keys().seen().front()[8][59].attr, 0x1E) << "the list's colour spans the window";
}

// The Hourly Schedule opens on today, shown in its Date field, and lists that day's items; a day
// typed there lists that day's instead.
TEST_F(ScheduleTablesTest, TheHourlyScheduleShowsAndListsTheDayInItsDateField) {
  add({1, today(), "today's meeting"});
  add({2, today() + 1, "tomorrow's call"});
  close_files();
  keys().keys({k::kEnter, k::kEnter});  // Show: All; the Date field as it stands
  quiet();
  keys().key(k::kEsc);  // from the table back to the Date field
  keys().type("01/02/00");
  keys().key(k::kEnter);
  quiet();
  keys().key(k::kCtrlEsc);
  SCHDAYTU();
  const auto& frames = keys().seen();
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(rt::HeadlessDriver::text_of(frames.front(), 5, 28, 8), " 1/01/00");
  EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(frames.front(), 7, 3, 20)), "")
      << "no view range is set: none is shown";
  bool listed_today = false;
  for (const auto& g : frames)
    if (rt::HeadlessDriver::text_of(g, 9, 12, 22) == "today's meeting       ") listed_today = true;
  EXPECT_TRUE(listed_today) << "Enter in the Date field lists the day it shows";
  EXPECT_EQ(comments(9, 12), (std::vector<std::string>{"tomorrow's call"}));
}

// The list side of the tables with a detail panel ends at column 36: the command line keeps every
// entry with its first letter bright, the Hourly Schedule's day is shown whole, and the panel's
// line at 37 is unbroken from the title row to the command line.
TEST_F(ScheduleTablesTest, TheListSideKeepsItsTextsClearOfThePanelsLine) {
  struct Table {
    const char* name;
    void (*open)();
  } tables[] = {{"SCHTU", SCHTUNS},
                {"SCHDEDTU", SCHDEDTN},
                {"SCHPERTU", SCHPERTN},
                {"SCHACTTU", SCHACTTN},
                {"SCHDAYTU", SCHDAYTU}};
  screen.clock().set_date(rt::date(22, 12, 2026));
  close_files();
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    keys().key(k::kCtrlEsc);
    t.open();
    const rt::CellGrid* g = table_frame();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(rt::HeadlessDriver::text_of(*g, 20, 2, 35), " Copy History Mark Action Filter   ");
    for (int col : {3, 8, 16, 21, 28}) EXPECT_EQ((*g)[19][col - 1].attr, 0x1F | 0x08) << col;
    EXPECT_EQ((*g)[19][4].attr, 0x1F);
    std::string line;
    for (int row = 3; row <= 20; ++row) line += rt::HeadlessDriver::text_of(*g, row, 37, 1);
    std::string unbroken;
    for (int row = 3; row <= 20; ++row) unbroken += "│";
    EXPECT_EQ(line, unbroken);
  }
  const rt::CellGrid* hourly = table_frame();
  ASSERT_NE(hourly, nullptr);
  EXPECT_EQ(rt::HeadlessDriver::text_of(*hourly, 5, 21, 17), " Date: 12/22/26 │");
}

}  // namespace
}  // namespace scheduler_test
