// ACTP (through ACTPN and CONACTPN) and SCHADD: a plan's steps become items of one contact or of
// every flagged contact, dated from the start date.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "contacts/code_context.h"
#include "plans_fixture.h"
#include "platform/screen/keys.h"
#include "platform/value/picture.h"
#include "scheduler/actp.h"
#include "scheduler/schadd.h"
#include "support/screen_text.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;
using rt::date;
using scheduler::kPlanStepBit;
using scheduler::kWeeklyBit;

// The plans, steps and contacts that the tests share. A test sets the start date and the current
// contact, calls run(), then compares stored(true) with calls_items().
class ActionPlansTest : public PlansTest {
 protected:
  void SetUp() override {
    PlansTest::SetUp();
    // In code order: CALLS, WELCOME, ZEMPTY.
    add_code("L", "WELCOME", "Welcome pack");
    add_code("L", "CALLS", "Three calls");
    add_code("L", "ZEMPTY", "No steps yet");
    add_code("A", "CALLS", "A task, not a plan");
    // The steps of CALLS are added out of day order (30, -3, 0) with a step of WELCOME between
    // them, so a run has to pick its own plan's steps. The four steps are the 4 that the tests
    // expect in stored() when there are no items.
    add_step({"CALLS", 30, 0, "Review", "W", kPlanStepBit | kWeeklyBit});
    add_step({"CALLS", -3, 0, "Prepare", "", kPlanStepBit, "CALL", "JSM", "LETTER1", "Ask first",
              "10:30"});
    add_step({"WELCOME", 1, 0, "Welcome"});
    add_step({"CALLS", 0, 5, "Call", "P"});
    add_contact(3, "Brown", "Bolt");
    add_contact(4, "Clark", "Crane");
  }
  // The contact in CON's buffer, as the contact list and the schedule tables leave it.
  static void current_contact(int32_t number) {
    // Clears the buffer first so that only the number is set for the keyed read. A failed ASSERT
    // here leaves this helper but not the test that called it.
    CON::FILE.clear();
    CON::NUMBER = number;
    CON::FILE.get(CON::BY_NUMBER);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void flag(int32_t number) {
    // Leaves the flagged contact in CON's buffer, so a test that needs another current contact
    // must call current_contact() after this.
    current_contact(number);
    CON::NFLAG = 1;
    CON::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  static void erase_items() {
    SCH::FILE.set_start();
    // Items have a blank PLAN and are erased, while plan steps carry their plan's code and stay.
    // The loop ends on the error that next() sets after the last record, which is then cleared so
    // that later error checks do not see it.
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next())
      if (SCH::PLAN.blank()) SCH::FILE.erase();
    rt::clear_error();
  }
  // Runs `procedure` with `keys` on the files as the program leaves them.
  void run(const std::function<void()>& procedure, const std::vector<int>& script) {
    close_files();
    // The driver keeps the screens of earlier runs too. Taking the count before the procedure
    // starts limits seen() and screens() to this run, so text from a previous case cannot satisfy
    // a check.
    first_screen_ = keys().seen().size();
    for (int key : script) keys().key(key);
    quiet();
    procedure();
  }
  bool seen(const std::string& text) { return rt_test::ever_seen(keys(), text, first_screen_); }
  std::string screens() { return rt_test::screens(keys(), first_screen_); }

  size_t first_screen_ = 0;
};

// The three steps of CALLS as items of `contact` from `start`: ACTP's cleared records with a
// blank status as L, or SCHADDP's whole copies.
std::vector<Stored> calls_items(int64_t contact, int32_t start, bool whole_copy) {
  // Listed by date, so callers sort what they read by date1 before comparing. Only "Call" has
  // deadline days, so the others keep 0. "Review" keeps its weekly bit but loses the plan step
  // bit. From 31 January 2000 the dates are 28 January, 31 January with deadline 5 February, and 1
  // March.
  return {
      {contact, start - 3, 0, "Prepare", whole_copy ? "" : "L", 0, "", "CALL", "JSM", "LETTER1",
       whole_copy ? "Ask first" : "", whole_copy ? "10:30" : ""},
      {contact, start, start + 5, "Call", "P", 0, "", "", "", "", "", ""},
      {contact, start + 30, 0, "Review", "W", kWeeklyBit, "", "", "", "", "", ""},
  };
}

TEST_F(ActionPlansTest, TheStepsBecomeItemsOfTheContactDatedFromTheStartDate) {
  struct Case {
    const char* name;
    int32_t start;
    std::function<void()> procedure;
    bool whole_copy;
  } cases[] = {
      {"CONACTPN over the end of January in a leap year", date(31, 1, 2000), CONACTPN, false},
      {"CONACTPN over the year's end", date(31, 12, 1999), CONACTPN, false},
      {"SCHADD over the end of February", date(1, 3, 2001), SCHADD, true},
      {"SCHADD over the end of April", date(28, 4, 2001), SCHADD, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    erase_items();
    // The file is made anew for each case, so the start date can only be the one set below and not
    // one left by the case before.
    CNT::FILE.close();
    CNT::FILE.remove();
    CNT::FILE.create();
    set_start_date(c.start);
    current_contact(1);
    CODE_TYPE = "1";                     // the contact's schedule
    run(c.procedure, {k::kEnter, 'N'});  // the first plan, CALLS; the start date kept
    std::vector<Stored> items = stored(true);
    std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.date1 < b.date1; });
    EXPECT_EQ(items, calls_items(1, c.start, c.whole_copy)) << screens();
    const std::string question = c.whole_copy ? "Change Start Date from " : "Change Start Date: ";
    EXPECT_TRUE(seen(question + rt::format(rt::Picture::parse("@d1"), rt::Value(c.start)) + "?"))
        << screens();
    // Counts steps and items together: 4 + 3 = 7 when the run adds its three items and leaves the
    // steps alone.
    EXPECT_EQ(stored().size(), 4u + items.size()) << "the steps stay as they were";
  }
}

TEST_F(ActionPlansTest, ANewStartDateFromTheCalendarIsKeptAndUsed) {
  set_start_date(date(31, 1, 2000));
  current_contact(2);
  // Yes to the question; in the calendar a day back, then Enter.
  run(CONACTPN, {k::kEnter, k::kEnter, k::kLeft, k::kEnter});
  std::vector<Stored> items = stored(true);
  std::sort(items.begin(), items.end(), [](auto& a, auto& b) { return a.date1 < b.date1; });
  EXPECT_EQ(items, calls_items(2, date(30, 1, 2000), false)) << screens();
  EXPECT_EQ(start_date(), date(30, 1, 2000));
}

TEST_F(ActionPlansTest, EscOrAnExitKeyAtAnyQuestionCreatesNothing) {
  struct Case {
    const char* name;
    std::function<void()> procedure;
    const char* code_type;
    std::vector<int> keys;
  } cases[] = {
      {"ACTPN: Esc at the batch question", ACTPN, "", {k::kEsc}},
      {"ACTPN: No, then Esc in the contact list", ACTPN, "", {'N', k::kEsc}},
      {"ACTPN: Yes, then Ctrl-Esc in the plan list", ACTPN, "", {k::kEnter, k::kCtrlEsc}},
      {"CONACTPN: Esc in the plan list", CONACTPN, "", {k::kEsc}},
      {"CONACTPN: Esc at the start date", CONACTPN, "", {k::kEnter, k::kEsc}},
      {"CONACTPN: Yes, then Esc in the calendar", CONACTPN, "", {k::kEnter, k::kEnter, k::kEsc}},
      {"SCHADD: Esc in the plan list", SCHADD, "1", {k::kEsc}},
      {"SCHADD: Esc at the start date", SCHADD, "1", {k::kEnter, k::kEsc}},
      {"SCHADD: Yes, then F7 in the calendar", SCHADD, "U", {k::kEnter, k::kEnter, k::f(7)}},
      {"SCHADD in a table opened with the task codes", SCHADD, "A", {k::kEnter, 'N'}},
  };
  set_start_date(date(31, 1, 2000));
  // With a contact flagged, a batch that ran in spite of the exit key would add items and be
  // noticed.
  flag(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    current_contact(1);
    CODE_TYPE = c.code_type;
    // The last case has no exit key: the same Enter and N that add items when CODE_TYPE is "1" add
    // nothing when it is "A".
    run(c.procedure, c.keys);
    // Nothing is erased between the cases, so items added by one would also fail those after it.
    EXPECT_EQ(stored().size(), 4u) << screens();
    EXPECT_EQ(start_date(), date(31, 1, 2000));
    EXPECT_EQ(CODE_TYPE.clip(), c.code_type);
    // An exit key such as Ctrl-Esc or F7 must not remain as a request once the procedure has
    // returned.
    EXPECT_EQ(ctx::REQUEST, 0);
  }
}

TEST_F(ActionPlansTest, TheBatchGivesThePlanToEveryFlaggedContactAndCountsThem) {
  struct Case {
    const char* name;
    std::vector<int32_t> flagged;
    std::vector<int> keys;
    const char* counts;  // row 1 from column 41; "" when no batch ran
    std::vector<int64_t> given;
  } cases[] = {
      // No batch: the contact chosen in the list (Adams, Brown, Clark, Smith) gets the plan,
      // flagged or not.
      {"one contact chosen",
       {3},
       {'N', k::kDown, k::kDown, k::kDown, k::kEnter, k::kEnter, 'N'},
       "",
       {1}},
      {"two flagged contacts",
       {3, 4},
       {k::kEnter, k::kEnter, 'N'},
       "Records 4 Number Added 2",
       {3, 4}},
      {"nothing flagged", {}, {k::kEnter, k::kEnter, 'N'}, "Records 4 Number Added 0", {}},
      {"a plan without steps",
       {3, 4},
       {k::kEnter, k::kDown, k::kDown, k::kEnter, 'N'},
       "Records 4 Number Added 2",
       {}},
  };
  // Set once for the whole table, because each case answers N and so keeps the date.
  set_start_date(date(31, 1, 2000));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    erase_items();
    // Takes the flags off the four contacts, since those of the case before are stored in the
    // file.
    for (int32_t n : {1, 2, 3, 4}) {
      current_contact(n);
      CON::NFLAG = 0;
      CON::FILE.put();
    }
    for (int32_t n : c.flagged) flag(n);
    // Number Added counts contacts, not items: two flagged contacts give 2 both with the three
    // steps of CALLS, which make six items, and with ZEMPTY, which makes none. Records counts the
    // four contacts, flagged or not. In the first case three Downs from Adams reach Smith, contact
    // 1, and the flagged contact 3 gets nothing.
    run(ACTPN, c.keys);
    std::vector<Stored> expected;
    for (int64_t contact : c.given)
      for (const Stored& s : calls_items(contact, date(31, 1, 2000), false)) expected.push_back(s);
    std::vector<Stored> items = stored(true);
    std::sort(items.begin(), items.end(), [](auto& a, auto& b) {
      // Orders by contact and then by date, the order in which the loop above builds the expected
      // items.
      return std::tie(a.contact, a.date1) < std::tie(b.contact, b.date1);
    });
    EXPECT_EQ(items, expected) << screens();
    if (*c.counts) {
      EXPECT_EQ(rt::clip(keys().text(1, 41, 40)), c.counts);
    } else {
      EXPECT_FALSE(seen("Number Added")) << "a single contact is no batch";
    }
  }
}

}  // namespace
}  // namespace scheduler_test
