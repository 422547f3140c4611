// The view date range prompt on the headless screen: its opening range, the ending date rule with
// its message, the calendar on both dates, and cancelling.
#include "ui/calendar/memdatrg.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/calendar/date_prompt_fixture.h"
#include "ui/calendar/view_range.h"
#include "ui/shared/keyexit.h"

namespace {

namespace key = rt::key;
using rt::date;

constexpr const char* kEndingBeforeBeginning = "Ending date must be later than beginning date";

class MemdatrgTest : public DatePromptTest {
 protected:
  void SetUp() override {
    DatePromptTest::SetUp();
    set_today(10, 3, 2026);
    VIEW_FROM = date(1, 1, 2020);
    VIEW_TO = date(31, 12, 2020);
  }
  void run() {
    MEMDATRG();
    EXPECT_EQ(keys().keys_left(), 0u) << "the prompt ended before the script did";
  }
};

TEST_F(MemdatrgTest, StartsThirtyDaysBackAndSixtyDaysOn) {
  keys().keys({key::kEnter, key::kEnter});
  run();
  EXPECT_EQ(VIEW_FROM, date(8, 2, 2026));
  EXPECT_EQ(VIEW_TO, date(9, 5, 2026));
  EXPECT_EQ(KEYEXIT(), 0);
  EXPECT_TRUE(was_shown("Date Range"));
  EXPECT_TRUE(was_shown("Enter beginning and ending"));
  EXPECT_TRUE(was_shown("dates of items to be"));
  EXPECT_TRUE(was_shown("displayed"));
  EXPECT_TRUE(was_shown("Beginning Date :  2/08/26"));
  EXPECT_TRUE(was_shown("Ending Date    :  5/09/26"));
  EXPECT_TRUE(was_shown("Calendar"));
  EXPECT_EQ(rt::open_screen_count(), 0);
}

TEST_F(MemdatrgTest, AnEndingDateBeforeTheBeginningIsRefusedWithAMessage) {
  keys().type(" 3/10/26").key(key::kEnter).type(" 3/01/26").key(key::kEnter);
  keys().key(key::kEnter);                   // closes the message
  keys().type(" 3/20/26").key(key::kEnter);  // still in the ending date
  run();
  EXPECT_TRUE(was_shown(kEndingBeforeBeginning));
  EXPECT_EQ(VIEW_FROM, date(10, 3, 2026));
  EXPECT_EQ(VIEW_TO, date(20, 3, 2026));
}

TEST_F(MemdatrgTest, EqualDatesAreARange) {
  keys().type(" 3/10/26").key(key::kEnter).type(" 3/10/26").key(key::kEnter);
  run();
  EXPECT_FALSE(was_shown(kEndingBeforeBeginning));
  EXPECT_EQ(VIEW_TO, date(10, 3, 2026));
}

TEST_F(MemdatrgTest, F2ChecksTheEndingDateToo) {
  keys().type(" 6/01/26").key(key::f(2)).key(key::kEsc);  // Esc closes the message
  keys().type(" 6/30/26").key(key::kEnter);
  run();
  EXPECT_TRUE(was_shown(kEndingBeforeBeginning));
  EXPECT_EQ(VIEW_FROM, date(1, 6, 2026));
  EXPECT_EQ(VIEW_TO, date(30, 6, 2026));
}

TEST_F(MemdatrgTest, CtrlCOpensTheCalendarOnEitherDate) {
  keys().keys({key::ctrl('C'), key::kLeft, key::kEnter, key::kEnter});
  keys().keys({key::ctrl('C'), key::kPgDn, key::kEnter, key::kEnter});
  run();
  EXPECT_EQ(VIEW_FROM, date(7, 2, 2026));
  // 9 May 2026 stands in cell 14 (May begins on a Friday); June's cell 14 holds 13 June.
  EXPECT_EQ(VIEW_TO, date(13, 6, 2026));
}

TEST_F(MemdatrgTest, ACancelledCalendarKeepsTheDate) {
  keys().keys({key::ctrl('C'), key::kLeft, key::kEsc, key::kEnter, key::kEnter});
  run();
  EXPECT_EQ(VIEW_FROM, date(8, 2, 2026));
}

// The calendar opens on the date typed into the field, which it does not take: after a cancelled
// calendar the typing is still there, for Enter to take or Esc to undo.
TEST_F(MemdatrgTest, TheCalendarOpensOnTheTypedDateAndLeavesTheTypingWhenCancelled) {
  struct Case {
    const char* what;
    const char* typed;
    int key_after;  // in the beginning date, after the calendar
    const char* month_shown;
    int32_t from;
  };
  // The screens seen add up over the cases: the one opening on February comes first.
  const Case cases[] = {
      {"no date typed: on the field's date", "13/45/26", key::kEsc, "February, 2026",
       date(8, 2, 2026)},
      {"Enter takes the typing", " 1/05/26", key::kEnter, "January, 2026", date(5, 1, 2026)},
      {"Esc undoes the typing", " 1/05/26", key::kEsc, "January, 2026", date(8, 2, 2026)},
  };
  for (const Case& c : cases) {
    keys().type(c.typed).keys({key::ctrl('C'), key::kLeft, key::kEsc, c.key_after});
    if (c.key_after == key::kEsc) keys().key(key::kEnter);  // on from the undone date
    keys().key(key::kEnter);                                // the ending date
    run();
    EXPECT_TRUE(was_shown(c.month_shown)) << c.what;
    EXPECT_EQ(VIEW_FROM, c.from) << c.what;
    EXPECT_EQ(VIEW_TO, date(9, 5, 2026)) << c.what;
  }
}

TEST_F(MemdatrgTest, CancellingKeepsTheRangeAsItWas) {
  // An inverted range taken by Up, then the prompt left: nothing of it reaches the range.
  keys().key(key::kEnter).type(" 1/01/26").keys({key::kUp, key::kEsc});
  run();
  EXPECT_EQ(KEYEXIT(), 1);
  EXPECT_EQ(VIEW_FROM, date(1, 1, 2020));
  EXPECT_EQ(VIEW_TO, date(31, 12, 2020));
}

}  // namespace
