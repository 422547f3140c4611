// SCHREPRP and SCHREPTR: templates copied into pending items over the period the user gives.
#include "scheduler/repeat_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/screen/keys.h"
#include "schedule_fixture.h"
#include "scheduler/schedule_item.h"

namespace {

namespace key = rt::key;
using rt::date;
using scheduler::kDayOfMonthBit;
using scheduler::kMonthlyBit;
using scheduler::kPendingBit;
using scheduler::kPlanStepBit;
using scheduler::kWeeklyBit;
using scheduler_test::Item;

// Runs the two repeat procedures on template items and checks the copies they add and the last
// date each template records. A test adds templates, queues the answers to the period prompt with
// period(), calls the procedure, then reads the file back with added() and lastper(). The
// templates come first in the file, so added() is given their number to skip. Reads go through the
// shared SCH buffer, so whatever was read last is what SCH fields show afterwards.
struct Stored {
  int32_t contact, date1;
  std::string comment, flag;
  int64_t flags;
  int32_t date2, lastper;
  bool operator==(const Stored&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stored& s) {
  return os << "{" << s.contact << ", " << rt::month_of(s.date1) << "/" << rt::day_of(s.date1)
            << "/" << rt::year_of(s.date1) << ", " << s.comment << ", '" << s.flag << "', "
            << s.flags << ", " << s.date2 << ", " << s.lastper << "}";
}

class RepeatItemsTest : public scheduler_test::ScheduleTest {
 protected:
  // The period prompt answered from `from` (today) to `to`; the files left open by the
  // fixture's reads and writes are closed, as the procedures find them in the program.
  void period(int32_t from, const char* to) {
    close_files();
    screen.clock().set_date(from);
    // The keys are queued before the procedure runs: Enter takes the start date as offered, then
    // the end date is typed and entered.
    keys().key(key::kEnter).type(to).key(key::kEnter);
    quiet();
  }
  static void close_files() {
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &CNT::FILE}) f->close();
  }
  static std::vector<Stored> items() {
    std::vector<Stored> all;
    SCH::FILE.set_start();
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
      all.push_back({static_cast<int32_t>(SCH::NUMBER.integer()),
                     static_cast<int32_t>(SCH::DATE1.integer()), rt::clip(SCH::SUBCOM.str()),
                     rt::clip(SCH::FLAG.str()), SCH::FLAGS.integer(),
                     static_cast<int32_t>(SCH::DATE2.integer()),
                     static_cast<int32_t>(SCH::LASTPER.integer())});
    }
    rt::clear_error();
    return all;
  }
  // Items after the first `skip` ones (the fixture's own).
  static std::vector<Stored> added(size_t skip) {
    // The skip is capped at the number of records, so a file with fewer gives an empty list, not
    // an iterator past the end.
    std::vector<Stored> all = items();
    return {all.begin() + static_cast<long>(std::min(skip, all.size())), all.end()};
  }
  // True when a screen the user saw, from the `from`th on, showed `text`.
  bool was_shown(const std::string& text, size_t from = 0) {
    const std::vector<rt::CellGrid>& seen = keys().seen();
    // Each screen row is searched by itself, so a text that wraps onto a second row is not found.
    for (size_t i = from; i < seen.size(); ++i)
      for (int row = 1; row <= rt::kRows; ++row)
        if (rt::HeadlessDriver::text_of(seen[i], row, 1, rt::kCols).find(text) != std::string::npos)
          return true;
    return false;
  }
  // Leaves the item in the SCH buffer, where a test can go on to check its other fields.
  static int32_t lastper(uint32_t pointer) {
    read(pointer);
    return static_cast<int32_t>(SCH::LASTPER.integer());
  }
};

TEST_F(RepeatItemsTest, RepeatItemsCopiesTheTemplatesOfEveryContactOnce) {
  // Rent falls on the 31st, so February gets the 28th. With the period 27 January to 1 March that
  // makes two dates, and the Mondays 1, 8, 15, 22 February and 1 March make five: seven in all.
  const uint32_t monthly =
      add({1, date(31, 1, 1998), "Rent", "M", kMonthlyBit | kPendingBit, date(2, 2, 1998)});
  const uint32_t weekly = add({2, date(4, 1, 1999), "Call", "W", kWeeklyBit});  // a Monday
  const uint32_t day_of_month = add({1, date(12, 1, 1999), "Board", "D", kDayOfMonthBit});
  // Has the monthly bit but belongs to a plan, so it must not be repeated.
  add({1, date(10, 1, 1999), "Step", "", kMonthlyBit | kPlanStepBit, 0, false, "", "PLAN1"});
  add({2, date(20, 1, 1999), "Once"});

  period(date(27, 1, 1999), " 3/01/99");
  SCHREPRP();
  EXPECT_TRUE(was_shown("7 Schedule Items Have Been Added."));
  EXPECT_TRUE(was_shown("Dates Added = 7"));
  // A copy loses the template's letter and repeat bit but keeps kPendingBit, and its deadline is
  // copied as it stands, not moved along with the date.
  const std::vector<Stored> expected{
      {1, date(31, 1, 1999), "Rent", "", kPendingBit, date(2, 2, 1998), 0},
      {2, date(1, 2, 1999), "Call", "", 0, 0, 0},
      {2, date(8, 2, 1999), "Call", "", 0, 0, 0},
      {2, date(15, 2, 1999), "Call", "", 0, 0, 0},
      {2, date(22, 2, 1999), "Call", "", 0, 0, 0},
      {1, date(28, 2, 1999), "Rent", "", kPendingBit, date(2, 2, 1998), 0},
      {2, date(1, 3, 1999), "Call", "", 0, 0, 0},
  };
  std::vector<Stored> got = added(5);
  // Copies are compared by date, whatever order the templates were worked through. No two dates
  // are equal here, so the sorted order is fixed.
  std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.date1 < b.date1; });
  EXPECT_EQ(got, expected);
  EXPECT_EQ(lastper(monthly), date(28, 2, 1999));
  EXPECT_EQ(lastper(weekly), date(1, 3, 1999));
  EXPECT_EQ(lastper(day_of_month), 0) << "same day of month only is left to SCHREPTR";
  // The lastper() call just above left the "Board" template in the buffer; these two checks show
  // that its date and flags are untouched.
  EXPECT_EQ(SCH::DATE1.integer(), date(12, 1, 1999));
  EXPECT_EQ(SCH::FLAGS.integer(), kDayOfMonthBit);

  // The second run over the same period (its start is the day after the last date added) adds
  // nothing.
  const size_t second = keys().seen().size();
  period(date(27, 1, 1999), " 3/01/99");
  SCHREPRP();
  EXPECT_TRUE(was_shown("0 Schedule Items Have Been Added.", second));
  // The 5 items set up and the 7 copies of the first run.
  EXPECT_EQ(items().size(), 12u);
  EXPECT_EQ(screen.text(1, 50, 31), std::string(31, ' '));
}

TEST_F(RepeatItemsTest, ScheduleRepeatItemsTakesOneContactAndEveryKind) {
  // 12 January 1999 is the second Tuesday of its month, so the copies follow the weekday: 9
  // February and 9 March, not the 12th.
  const uint32_t second_tuesday = add({2, date(12, 1, 1999), "Board", "D", kDayOfMonthBit});
  add({1, date(5, 1, 1999), "Rent", "M", kMonthlyBit});
  add({2, date(6, 1, 1999), "Step", "", kMonthlyBit | kPlanStepBit, 0, false, "", "PLAN1"});

  period(date(5, 1, 1999), " 3/31/99");
  // SCHREPTR takes the contact from the buffer, so this is set after period() and just before the
  // call. Contact 1's "Rent" must stay uncopied.
  SCH::NUMBER = 2;
  SCHREPTR();
  // The starting month counts: 12 January is after the start on the 5th.
  const std::vector<Stored> expected{
      {2, date(12, 1, 1999), "Board", "", 0, 0, 0},
      {2, date(9, 2, 1999), "Board", "", 0, 0, 0},
      {2, date(9, 3, 1999), "Board", "", 0, 0, 0},
  };
  EXPECT_EQ(added(3), expected);
  EXPECT_EQ(lastper(second_tuesday), date(9, 3, 1999));
  // Unlike SCHREPRP, this procedure shows no count of added items.
  EXPECT_FALSE(was_shown("Have Been Added"));
}

TEST_F(RepeatItemsTest, LastDateGeneratedDecidesWhereATemplateStarts) {
  struct Case {
    const char* what;
    int32_t lastper;
    size_t added;
  };
  // Weekly on Mondays; the period runs from Monday 4 January to Monday 18 January 1999.
  const Case cases[] = {
      {"none yet", 0, 3},
      {"the day before the start", date(3, 1, 1999), 3},
      {"the start itself", date(4, 1, 1999), 2},
      {"after the end", date(25, 1, 1999), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    close_files();
    // A fresh file for each case, so the one template is the only record to skip.
    SCH::FILE.create();
    const uint32_t weekly = add({1, date(28, 12, 1998), "Call", "W", kWeeklyBit});
    read(weekly);
    SCH::LASTPER = c.lastper;
    SCH::FILE.put();
    period(date(4, 1, 1999), " 1/18/99");
    SCHREPRP();
    EXPECT_EQ(added(1).size(), c.added);
    // When nothing is added, the template keeps its last date, here 25 January, and is not set
    // back to the period's end.
    EXPECT_EQ(lastper(weekly), c.added == 0 ? c.lastper : date(18, 1, 1999));
  }
}

TEST_F(RepeatItemsTest, CancelledPeriodAddsNothing) {
  add({1, date(5, 1, 1999), "Rent", "M", kMonthlyBit});
  for (int cancel : {key::kEsc, key::kCtrlEsc, key::f(7)}) {
    close_files();
    keys().key(cancel);
    SCHREPRP();
    keys().key(cancel);
    // The contact that owns the template, so an empty result comes from the cancel key and not
    // from a contact without items.
    SCH::NUMBER = 1;
    SCHREPTR();
  }
  EXPECT_EQ(items().size(), 1u);
  EXPECT_EQ(lastper(1), 0);
}

}  // namespace
