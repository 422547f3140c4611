// The start date of action plans: the calendar on CNT:DATE and the control record written back.
#include "ui/calendar/chg_date.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/screen/keys.h"
#include "platform/store/test_engine.h"
#include "ui/calendar/date_prompt_fixture.h"
#include "ui/shared/keyexit.h"

namespace {

namespace key = rt::key;
using rt::date;

using ChgDateTest = DatePromptTest;

TEST_F(ChgDateTest, TheChosenDayIsWrittenAndTheRestOfTheRecordKept) {
  add_control_record(date(5, 1, 2026));
  keys().keys({key::kRight, key::kEnter});
  CHG_DATE();
  // read_back clears the buffer and reads record 1 again, so the checks below see what is in the
  // file, not what the call left in memory.
  ASSERT_TRUE(read_back());
  EXPECT_EQ(CNT::DATE.integer(), date(6, 1, 2026));
  EXPECT_EQ(CNT::COMPANY.clip(), "Harbour Supplies");
  EXPECT_EQ(CNT::FILE.records(), 1u);
  EXPECT_EQ(KEYEXIT(), 0);
}

TEST_F(ChgDateTest, TheCalendarOpensOnTheWorkingDate) {
  add_control_record(date(5, 1, 2026));
  // Today lies in June and the record in January, so the month shown tells which of the two the
  // calendar opened on.
  set_today(20, 6, 2026);
  keys().key(key::kEsc);
  CHG_DATE();
  EXPECT_TRUE(was_shown("January, 2026"));
}

TEST_F(ChgDateTest, ACancelledCalendarKeepsTheDateAndEndsOnAnExitKey) {
  add_control_record(date(5, 1, 2026));
  // Right moves to 6 January before Esc, so a date taken despite the cancel would differ from the
  // stored 5 January.
  keys().keys({key::kRight, key::kEsc});
  CHG_DATE();
  EXPECT_EQ(KEYEXIT(), 1);
  ASSERT_TRUE(read_back());
  EXPECT_EQ(CNT::DATE.integer(), date(5, 1, 2026));
}

// The write happens even when nothing changed: a failing write shows that it was tried.
TEST_F(ChgDateTest, WritesTheRecordEvenWhenTheDateIsUnchanged) {
  rt_test::TestEngine store;
  for (int last_key : {key::kEnter, key::kEsc}) {
    SCOPED_TRACE(last_key);
    // Both passes share one fixture, and the count below must cover this pass alone.
    fatal_texts.clear();
    add_control_record(date(5, 1, 2026));
    // Set only after the record is added, or that write would meet the failure instead.
    store.fail_write(1, SQLITE_FULL);
    keys().key(last_key);
    CHG_DATE();
    store.fail_write(0, 0);
    ASSERT_EQ(fatal_texts.size(), 1u);
    EXPECT_EQ(fatal_texts[0].rfind("File Error: CONTROL: ", 0), 0u) << fatal_texts[0];
    ASSERT_TRUE(read_back());
    EXPECT_EQ(CNT::DATE.integer(), date(5, 1, 2026));
  }
}

TEST_F(ChgDateTest, WithoutAControlRecordTodayIsOfferedAndTheRecordAdded) {
  set_today(20, 6, 2026);
  // Left from 20 June gives the 19 June expected below.
  keys().keys({key::kLeft, key::kEnter});
  CHG_DATE();
  ASSERT_TRUE(read_back());
  EXPECT_EQ(CNT::DATE.integer(), date(19, 6, 2026));
  EXPECT_EQ(CNT::FILE.records(), 1u);
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
