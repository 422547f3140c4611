// The step list SCHPATU and the step form SCHPF of an action plan, and the schedule tables that
// never show a step.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "contacts/code_context.h"
#include "plans_fixture.h"
#include "platform/screen/keys.h"
#include "scheduler/schedule_tables.h"
#include "scheduler/scheduler_procedures.h"
#include "scheduler/schpatu.h"
#include "support/screen_text.h"
#include "ui/registry/registry.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;
using rt::HeadlessDriver;
using scheduler::kPlanStepBit;
using scheduler::kWeeklyBit;

class PlanStepsTest : public PlansTest {
 protected:
  void SetUp() override {
    PlansTest::SetUp();
    ui::register_procedures(scheduler::scheduler_procedures());
    plan_ = add_code("L", "PLAN1", "Three calls");
    empty_plan_ = add_code("L", "PLAN2", "Nothing yet");
    add_code("A", "CALL", "Phone call");
    add_code("P", "JSM", "Jane Smith");
  }
  // SCHPATU for the plan whose code record is `code`, after CODF saved it.
  void run_steps(uint32_t code, std::initializer_list<int> script) {
    COD::FILE.get(code);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    close_files();
    keys().keys(script);
    SCHPATU();
  }
  // The last screen on which the step list was open.
  const rt::CellGrid& list_screen() {
    const auto& all = keys().seen();
    for (auto g = all.rbegin(); g != all.rend(); ++g)
      if (HeadlessDriver::text_of(*g, 4, 24, 13) == "Action Plan -") return *g;
    return all.back();
  }
  std::string screens() { return rt_test::screens(keys()); }

  uint32_t plan_ = 0, empty_plan_ = 0;
  // NTCLU (not the scheduler's) picks LETTER1; every other name runs its procedure.
  ui::ScopedCallObserver observer_{[](const std::string& name, ui::Arguments& args) {
    if (name != "NTCLU") return ui::find_procedure(name)->entry(args);
    NTC::NOTICE_CODE = "LETTER1";
    ctx::REQUEST = 0;
    return 0;
  }};
};

TEST_F(PlanStepsTest, TheListShowsThePlansStepsByDayOffsetAndNoOtherRecord) {
  add_step({"PLAN1", 10, 12, "Ten days on"});
  add_step({"PLAN10", -5, 0, "Another plan"});
  add_step({"PLAN1", -3, 0, "Before", "W", kPlanStepBit | kWeeklyBit, "CALL", "JSM", "LETTER1",
            "Bring the offer"});
  add({1, 0, "An item of day 0"});
  add_step({"plan1", 0, 0, "On the day"});
  CODE_TYPE = "P";
  run_steps(plan_, {k::kEsc});

  const rt::CellGrid& g = list_screen();
  EXPECT_EQ(HeadlessDriver::text_of(g, 4, 38, 20), "Three calls         ") << screens();
  EXPECT_EQ(HeadlessDriver::text_of(g, 6, 5, 74),
            "Days    Deadline      Task   Person Document   Comment                 Mem");
  struct Row {
    const char *status, *days, *deadline, *task, *person, *document, *comment, *notes;
  } rows[] = {
      {"W", "   3-", "   0 ", "CALL  ", "JSM   ", "LETTER1   ", "Before", "■"},
      {" ", "   0 ", "   0 ", "      ", "      ", "          ", "On the day", " "},
      {" ", "  10 ", "  12 ", "      ", "      ", "          ", "Ten days on", " "},
  };
  int r = 7;  // window row 6
  for (const Row& row : rows) {
    SCOPED_TRACE(row.comment);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 4, 1), row.status);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 5, 5), row.days);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 13, 5), row.deadline);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 27, 6), row.task);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 34, 6), row.person);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 41, 10), row.document);
    EXPECT_EQ(rt::clip(HeadlessDriver::text_of(g, r, 52, 22)), row.comment);
    EXPECT_EQ(HeadlessDriver::text_of(g, r, 79, 1), row.notes);
    ++r;
  }
  EXPECT_EQ(rt::clip(HeadlessDriver::text_of(g, r, 3, 77)), "") << screens();
  EXPECT_EQ(CODE_TYPE.clip(), "P") << "the code context is given back";
}

TEST_F(PlanStepsTest, ANewPlanOpensOnANewStepThatJoinsThePlan) {
  // The status W, then Weekly in the type menu; the offsets; a task typed, the person from the
  // list that an empty person opens; the document from its list; notes, then the comment.
  keys().keys({'W', k::kEnter, k::kEnter}).type("-3").key(k::kEnter).type("5").key(k::kEnter);
  keys().type("call").keys({k::kEnter, k::kEnter, k::kEnter, k::ctrl('L'), k::kEnter});
  keys().key(k::ctrl('N')).type("Bring the contract").no_key_for(60).key(k::kCtrlEnter);
  keys().type("First call").key(k::kCtrlEnter);
  run_steps(empty_plan_, {k::kEsc});
  EXPECT_EQ(stored(),
            (std::vector<Stored>{{0, -3, 5, "First call", "W", kPlanStepBit | kWeeklyBit, "PLAN2",
                                  "CALL", "JSM", "LETTER1", "Bring the contract", ""}}))
      << screens();
  // The form lay over the list's first row, its fields over the list's columns.
  bool form_seen = false;
  for (const rt::CellGrid& g : keys().seen()) {
    if (HeadlessDriver::text_of(g, 7, 27, 6) != "CALL  ") continue;
    form_seen = true;
    EXPECT_EQ(HeadlessDriver::text_of(g, 7, 4, 1), "W");
    EXPECT_EQ(HeadlessDriver::text_of(g, 7, 5, 5), "   3-");
    EXPECT_EQ(HeadlessDriver::text_of(g, 7, 13, 5), "   5 ");
  }
  EXPECT_TRUE(form_seen) << screens();
}

TEST_F(PlanStepsTest, TheTaskFieldFindsItsCodeInTheList) {
  struct Case {
    const char* name;
    std::vector<int> keys;  // in the task field
    const char* task;
  } cases[] = {
      {"Ctrl-L, then the first task", {k::ctrl('L'), k::kEnter}, "CALL"},
      {"a code that does not exist opens the list", {'C', 'A', k::kEnter, k::kEnter}, "CALL"},
      {"left empty, the list opens; Esc there leaves it empty", {k::kEnter, k::kEsc}, ""},
      {"a code of its own is kept", {'C', 'A', 'L', 'L', k::kEnter}, "CALL"},
  };
  const uint32_t step = add_step({"PLAN1", 4, 0, "Follow up", "", kPlanStepBit, "", "JSM"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    read(step);
    SCH::ACTION = "";
    SCH::FILE.put();
    // Enter on the row; the status and its type menu, the two offsets.
    keys().keys({k::kEnter, k::kEnter, k::kEnter, k::kEnter, k::kEnter});
    for (int key : c.keys) keys().key(key);
    keys().key(k::kCtrlEnter);
    run_steps(plan_, {k::kEsc});
    ASSERT_TRUE(read(step));
    EXPECT_EQ(rt::clip(SCH::ACTION.str()), c.task) << screens();
    EXPECT_EQ(rt::clip(SCH::PERSON.str()), "JSM");
    EXPECT_EQ(SCH::DATE1.integer(), 4);
  }
}

TEST_F(PlanStepsTest, NoScheduleTableShowsAStep) {
  // A step that every table would list if it let steps in: contact 1, today, with a deadline,
  // task and person, beside an item just like it.
  const auto like = [this](const char* comment, const char* plan) {
    add({1, today(), comment, "", plan[0] ? kPlanStepBit : 0, today(), false, "JSM", plan});
    SCH::ACTION = "CALL";
    SCH::FILE.put();
  };
  like("an item", "");
  like("a step", "PLAN1");
  struct Table {
    const char* name;
    void (*open)();
    std::vector<int> header;  // the keys to the list
  } tables[] = {
      {"SCHTUNS", SCHTUNS, {k::kEnter}},
      {"SCHDEDTN", SCHDEDTN, {k::kEnter}},
      {"SCHPERTN", SCHPERTN, {k::kEnter}},
      {"SCHACTTN", SCHACTTN, {k::kEnter}},
      {"SCHDAYTU", SCHDAYTU, {k::kEnter, ' ', '1', '/', '0', '1', '/', '0', '0', k::kEnter}},
      {"SCHTUN", SCHTUN, {k::kEnter}},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    CON::NUMBER = 1;
    close_files();
    const size_t first = keys().seen().size();
    for (int key : t.header) keys().key(key);  // Show: All
    quiet();
    keys().key(k::kCtrlEsc);
    t.open();
    EXPECT_TRUE(rt_test::ever_seen(keys(), "an item", first)) << rt_test::screens(keys(), first);
    EXPECT_FALSE(rt_test::ever_seen(keys(), "a step", first)) << rt_test::screens(keys(), first);
  }
}

}  // namespace
}  // namespace scheduler_test
