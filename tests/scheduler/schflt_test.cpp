// SCHFLT, the schedule filter test: its order and its year-less dates.
#include "scheduler/schflt.h"

#include <gtest/gtest.h>

#include "schedule_fixture.h"

namespace scheduler_test {
namespace {

// SCHFLT() takes no arguments: each test puts the filter in the FLT fields and the item in the SCH
// fields, then checks the bool it returns.
class SchfltTest : public ScheduleTest {
 protected:
  // Starts a fresh item in the SCH buffer. Fields not passed here, such as PLAN, PERSON or SUBCOM,
  // are left cleared, so a test that needs them sets them after this call.
  static void item(int32_t date, int64_t flags = 0, const char* flag = "") {
    SCH::REC.clear();
    SCH::MEMO.clear();
    SCH::DATE1 = date;
    SCH::FLAGS = rt::Value(flags);
    SCH::FLAG = flag;
  }
};

// The filter date is 15 March. 2 April comes later in the year, so it passes for 1990 as well as
// 2030; 10 March comes earlier and fails even in 2050. 15 March 1999 passes, so the limit itself
// is included.
TEST_F(SchfltTest, YearlessDatesCompareMonthAndDayOnly) {
  FLT::DATE1 = rt::date(15, 3, 2000);
  FLT::SFLAG = "N";
  // clang-format off
  const struct { int32_t date; bool pass; } cases[] = {
      {rt::date(2, 4, 1990),  true},
      {rt::date(2, 4, 2030),  true},
      {rt::date(15, 3, 1999), true},
      {rt::date(10, 3, 2000), false},
      {rt::date(10, 3, 2050), false},
  };
  // clang-format on
  for (const auto& c : cases) {
    item(c.date);
    EXPECT_EQ(SCHFLT(), c.pass) << rt::month_of(c.date) << "/" << rt::day_of(c.date) << "/"
                                << rt::year_of(c.date);
  }
  FLT::SFLAG = "";
  item(rt::date(2, 4, 1990));
  EXPECT_FALSE(SCHFLT()) << "with the year, 1990 lies before 15 March 2000";
}

// The document, comment and notes filters ask for things the items lack, so a true result shows
// that SCHFLT returned before reaching them.
TEST_F(SchfltTest, RepeatItemsReturnBeforeTheDocumentCommentAndNotesTests) {
  FLT::SFLAG = "R";
  FLT::NFLAG = "B";  // a document must exist: none does
  FLT::COMFILT = "nowhere";
  FLT::MEMFILT = "nothing";
  // clang-format off
  const struct { int64_t flags; const char* flag; bool pass; } cases[] = {
      {1, "W", true}, {2, "M", true}, {4, "Q", true}, {8, "A", true},
      {256, "D", false}, {0, "", false}, {64, "H", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    item(72700, c.flags, c.flag);
    EXPECT_EQ(SCHFLT(), c.pass) << c.flag;
  }
}

TEST_F(SchfltTest, EachTestInItsOrder) {
  // clang-format off
  struct Case { const char* what; void (*set)(); bool pass; };
  const Case cases[] = {
      {"flagged wanted, item not",  [] { FLT::FLAGGED = "Y"; },                       false},
      {"unflagged wanted",          [] { FLT::FLAGGED = "n"; },                       true},
      {"a plan step never passes",  [] { SCH::PLAN = "PLAN1"; },                      false},
      {"person, any case",          [] { FLT::PERSON = "ann"; SCH::PERSON = "ANN"; }, true},
      {"another person",            [] { FLT::PERSON = "BOB"; SCH::PERSON = "ANN"; }, false},
      {"history wanted",            [] { FLT::SFLAG = "H"; },                         false},
      {"pending takes blank",       [] { FLT::SFLAG = "P"; },                         true},
      {"comment found, any case",   [] { FLT::COMFILT = "CALL"; SCH::SUBCOM = "To call"; }, true},
      {"notes searched",            [] { FLT::MEMFILT = "price"; SCH::MEMO = "Ask the PRICE"; }, true},
      {"notes without it",          [] { FLT::MEMFILT = "price"; SCH::MEMO = "Ask"; }, false},
      {"document missing",          [] { FLT::NFLAG = "B"; SCH::KNOTICE = "LETTER"; }, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Filter and item are both reset before set() runs, so nothing carries over from the row
    // before. The order matters: item() after set() would wipe SCH::PLAN or SCH::MEMO again.
    FLT::REC.clear();
    item(72700);
    c.set();
    EXPECT_EQ(SCHFLT(), c.pass) << c.what;
  }
}

}  // namespace
}  // namespace scheduler_test
