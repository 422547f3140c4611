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
  // The comments of the list rows (window at row 2, column 1; the comment from column 15 for a
  // date column, from 13 for a code column), blank rows left out.
  // Read from the last screen presented while the table was open.
  std::vector<std::string> comments(int top, int col, int width = 22) {
    const auto& frames = keys().seen();
    for (auto g = frames.rbegin(); g != frames.rend(); ++g) {
      if (rt::HeadlessDriver::text_of(*g, 2, 1, 1) != "┌") continue;
      std::vector<std::string> out;
      for (int r = 0; r < 11; ++r) {
        std::string t = rt::clip(rt::HeadlessDriver::text_of(*g, top + r, col, width));
        if (!t.empty()) out.push_back(t);
      }
      return out;
    }
    return {};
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

}  // namespace
}  // namespace scheduler_test
