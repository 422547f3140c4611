// The period prompt on the headless screen: its opening dates, its field rules, the calendar on
// each date, cancelling, and the control record it writes.
#include "ui/calendar/cntdatm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/calendar/date_prompt_fixture.h"
#include "ui/shared/keyexit.h"

namespace {

namespace key = rt::key;
using rt::date;

const std::string kBlankDate(8, ' ');

class CntdatmTest : public DatePromptTest {
 protected:
  // Runs the prompt and reads back the period it wrote.
  void run_and_read() {
    CNTDATM();
    EXPECT_EQ(keys().keys_left(), 0u) << "the prompt ended before the script did";
    ASSERT_TRUE(read_back()) << "no control record written";
  }
  int32_t from() const { return static_cast<int32_t>(CNT::DATE1.integer()); }
  int32_t to() const { return static_cast<int32_t>(CNT::DATE2.integer()); }
};

struct OpeningCase {
  const char* name;
  int32_t today;
  int32_t to;
};

class CntdatmOpening : public CntdatmTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(CntdatmOpening, StartsOnTodayAndTheSameDayNextMonth) {
  screen.clock().set_date(GetParam().today);
  keys().keys({key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), GetParam().today);
  EXPECT_EQ(to(), GetParam().to);
  EXPECT_EQ(KEYEXIT(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Opening, CntdatmOpening, ::testing::Values(
    OpeningCase{"MidMonth",                  date(15, 5, 2026),  date(15, 6, 2026)},
    OpeningCase{"January31CountsOnToMarch3", date(31, 1, 2026),  date(3, 3, 2026)},
    OpeningCase{"January31InALeapYear",      date(31, 1, 2024),  date(2, 3, 2024)},
    OpeningCase{"DecemberGoesOnToJanuary",   date(15, 12, 2026), date(15, 1, 2027)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CntdatmTest, ShowsItsTextsAndTheKeyHelpLine) {
  set_today(31, 1, 2026);
  keys().key(key::kEsc);
  CNTDATM();
  EXPECT_TRUE(was_shown("Periodic Activities"));
  EXPECT_TRUE(was_shown("Add items from  1/31/26 to  3/03/26"));
  EXPECT_TRUE(was_shown("Enter the beginning and ending dates of the"));
  EXPECT_TRUE(was_shown("period to which to add periodic activities."));
  EXPECT_TRUE(was_shown("The procedure will then add all weekly,"));
  EXPECT_TRUE(was_shown("monthly, quarterly, and annual items"));
  EXPECT_TRUE(was_shown("that should occur durng this period."));
  EXPECT_TRUE(was_shown("Press ^C for Calendar"));
  // Below the cursor at the top-left: the window starts on row 2; the key help on row 22.
  const rt::CellGrid& seen = keys().seen().at(0);
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 22, 1, 36), " F1=Help│?=select│F2=done│F7=cancel│");
  EXPECT_EQ(seen[21][0].attr, 0x3F);
  EXPECT_EQ(seen[4][33].attr, 0x1F);  // the to date, bright
  EXPECT_EQ(seen[3][8].attr, 0x17);   // text on the body colour
  // Closed: the display is as it was.
  EXPECT_EQ(screen.row_text(22), std::string(80, ' '));
  EXPECT_EQ(screen.row_text(5), std::string(80, ' '));
  EXPECT_EQ(rt::open_screen_count(), 0);
}

TEST_F(CntdatmTest, AnEmptyFromDateBecomesTodayAndKeepsTheCursor) {
  set_today(10, 3, 2026);
  // Enter on the emptied date stays in it with today; the next Enter goes on.
  keys().type(kBlankDate).keys({key::kEnter, key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), date(10, 3, 2026));
  EXPECT_EQ(to(), date(10, 4, 2026));
}

TEST_F(CntdatmTest, AToDateBeforeTheFromDateBecomesOneMonthAfterItAndKeepsTheCursor) {
  set_today(10, 3, 2026);
  keys().key(key::kEnter).type(" 3/01/26").key(key::kEnter);
  keys().key(key::kEnter);  // the cursor stayed in the to date, which now holds 4/10/26
  run_and_read();
  EXPECT_EQ(from(), date(10, 3, 2026));
  EXPECT_EQ(to(), date(10, 4, 2026));
}

TEST_F(CntdatmTest, ToDateEqualToFromIsTaken) {
  set_today(10, 3, 2026);
  keys().key(key::kEnter).type(" 3/10/26").key(key::kEnter);
  run_and_read();
  EXPECT_EQ(to(), date(10, 3, 2026));
}

TEST_F(CntdatmTest, CtrlCOnTheFromDateOpensTheCalendarOnIt) {
  set_today(10, 3, 2026);
  keys().keys({key::ctrl('C'), key::kRight, key::kEnter, key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), date(11, 3, 2026));
  // The calendar stands right of the from date (display row 5, columns 22 to 29).
  const rt::CellGrid& in_calendar = keys().seen().at(1);
  EXPECT_EQ(rt::HeadlessDriver::text_of(in_calendar, 3, 37, 15), "  March, 2026  ");
  EXPECT_EQ(rt::HeadlessDriver::text_of(in_calendar, 2, 32, 1), "█");
}

TEST_F(CntdatmTest, ACancelledCalendarKeepsTheFromDate) {
  set_today(10, 3, 2026);
  keys().keys({key::ctrl('C'), key::kRight, key::kEsc, key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), date(10, 3, 2026));
}

TEST_F(CntdatmTest, CtrlCTakesTheDateTypedBeforeIt) {
  set_today(10, 3, 2026);
  // The calendar, then Enter on the from date, the refused to date (4/10/26) and the end.
  keys()
      .type(" 6/15/26")
      .keys({key::ctrl('C'), key::kEnter, key::kEnter, key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), date(15, 6, 2026));
  EXPECT_EQ(to(), date(15, 7, 2026));
  EXPECT_TRUE(was_shown("June, 2026"));
}

struct ToCalendarCase {
  const char* name;
  const char* typed_to;  // typed into the to date before Ctrl-C (from is 3/10/26)
  std::vector<int> calendar_keys;
  int32_t to;
};

class CntdatmToCalendar : public CntdatmTest,
                          public ::testing::WithParamInterface<ToCalendarCase> {};

TEST_P(CntdatmToCalendar, ADayBeforeTheFromDateIsNotTaken) {
  const ToCalendarCase& c = GetParam();
  set_today(10, 3, 2026);
  keys().key(key::kEnter).type(c.typed_to).key(key::ctrl('C'));
  for (int code : c.calendar_keys) keys().key(code);
  keys().key(key::kEnter);
  run_and_read();
  EXPECT_EQ(to(), c.to);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ToCalendar, CntdatmToCalendar, ::testing::Values(
    ToCalendarCase{"ALaterDayIsTaken",       " 4/10/26", {key::kRight, key::kEnter},               date(11, 4, 2026)},
    ToCalendarCase{"TheFromDayIsTaken",      " 3/17/26", {key::kUp, key::kEnter},                  date(10, 3, 2026)},
    ToCalendarCase{"CancelledKeepsTheDate",  " 5/20/26", {key::kPgUp, key::kEsc},                  date(20, 5, 2026)},
    ToCalendarCase{"AnEarlierDayKeepsALaterDate", " 5/20/26", {key::kPgUp, key::kPgUp, key::kPgUp, key::kEnter},
                                                                                                    date(20, 5, 2026)},
    ToCalendarCase{"AnEarlierDayOverTheFromDateGivesAMonthLater", " 3/10/26", {key::kPgUp, key::kEnter},
                                                                                                    date(10, 4, 2026)}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct CancelCase {
  const char* name;
  std::vector<int> keys;
};

class CntdatmCancel : public CntdatmTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CntdatmCancel, WritesNothingAndEndsOnAnExitKey) {
  set_today(10, 3, 2026);
  CNT::DATE1 = rt::Value(date(1, 1, 2025));
  CNT::DATE2 = rt::Value(date(31, 1, 2025));
  for (int code : GetParam().keys) keys().key(code);
  CNTDATM();
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(KEYEXIT(), 1);
  EXPECT_EQ(from(), date(1, 1, 2025));
  EXPECT_EQ(to(), date(31, 1, 2025));
  EXPECT_FALSE(read_back());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cancel, CntdatmCancel, ::testing::Values(
    CancelCase{"EscInTheFromDate",              {key::kEsc}},
    CancelCase{"UpOutOfTheFromDate",            {key::kUp}},
    CancelCase{"EscTwiceFromTheToDate",         {key::kEnter, key::kEsc, key::kEsc}},
    CancelCase{"TypingUndoneThenEsc",           {key::kEnter, '4', key::kEsc, key::kEsc, key::kEsc}},
    CancelCase{"CtrlEscInTheToDate",            {key::kEnter, key::kCtrlEsc}},
    CancelCase{"F7InTheToDate",                 {key::kEnter, key::f(7)}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CntdatmTest, F2TakesTheTypedDateAndFinishes) {
  set_today(10, 3, 2026);
  keys().type(" 4/02/26").key(key::f(2));
  run_and_read();
  EXPECT_EQ(from(), date(2, 4, 2026));
  EXPECT_EQ(to(), date(10, 4, 2026));
}

TEST_F(CntdatmTest, F2RunsTheToDateRule) {
  set_today(10, 3, 2026);
  // A from date after the to date: F2 stops in the to date with one month after the from date.
  keys().type(" 5/01/26").key(key::f(2)).key(key::kEnter);
  run_and_read();
  EXPECT_EQ(from(), date(1, 5, 2026));
  EXPECT_EQ(to(), date(1, 6, 2026));
}

TEST_F(CntdatmTest, RewritesTheControlRecordKeepingItsOtherFields) {
  add_control_record(date(5, 1, 2026));
  set_today(10, 3, 2026);
  keys().keys({key::kEnter, key::kEnter});
  run_and_read();
  EXPECT_EQ(from(), date(10, 3, 2026));
  EXPECT_EQ(to(), date(10, 4, 2026));
  EXPECT_EQ(CNT::DATE.integer(), date(5, 1, 2026));
  EXPECT_EQ(CNT::COMPANY.clip(), "Harbour Supplies");
  EXPECT_EQ(CNT::FILE.records(), 1u);
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
