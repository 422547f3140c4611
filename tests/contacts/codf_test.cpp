// The code form: action plans keep their code, open their step list and take their steps with
// them when deleted; label layouts are checked.
#include "contacts/codf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "codes_fixture.h"

namespace codes_test {
namespace {

class CodfTest : public CodesTest {
 protected:
  // Runs CODF with `request` on the code at `pointer`, calls by name recorded as "NAME:code".
  void run_codf(uint32_t pointer, int request) {
    COD::FILE.get(pointer);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    ui::ScopedCallObserver watch([this](const std::string& name, ui::Arguments&) {
      calls.push_back(name + ":" + COD::CODE.clip());
      return 0;
    });
    ctx::REQUEST = static_cast<uint8_t>(request);
    CODF();
  }
  std::vector<std::string> calls;
};

TEST_F(CodfTest, AnExistingPlanKeepsItsCodeAndOpensItsSteps) {
  struct Case {
    const char* name;
    std::function<void(rt::HeadlessDriver&)> script;
  } cases[] = {
      // The form starts in the description.
      {"typed over, then Enter",
       [](auto& d) {
         d.type("Renamed").key(key::kUp).type("NEWCD").keys({key::kEnter, key::kCtrlEnter});
       }},
      {"typed over, then Ctrl-Enter",
       [](auto& d) { d.type("Renamed").key(key::kUp).type("NEWCD").key(key::kCtrlEnter); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    erase_all(COD::FILE);
    const uint32_t plan = add_code("L", "", "PLAN1", "First plan");
    contacts::set_code_context("L", "");
    calls.clear();
    c.script(keys());
    begin_case();
    run_codf(plan, ctx::kChange);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(codes(), std::vector<std::string>{"L||PLAN1|Renamed"}) << screens();
    EXPECT_EQ(calls, std::vector<std::string>{"SCHPATU:PLAN1"});
  }
}

TEST_F(CodfTest, OtherCodesChangeTheirCodeAndOpenNothing) {
  const uint32_t code = add_code("A", "", "CALL", "Phone call");
  contacts::set_code_context("A", "");
  keys().type("RING").key(key::kCtrlEnter);
  run_codf(code, ctx::kChange);
  EXPECT_EQ(codes(), std::vector<std::string>{"A||RING|Phone call"});
  EXPECT_TRUE(calls.empty());
}

TEST_F(CodfTest, DeletingAPlanDeletesItsStepsOnly) {
  const uint32_t plan = add_code("L", "", "PLAN1", "First plan");
  add_code("L", "", "PLAN2", "Second plan");
  const uint32_t same_code = add_code("C", "C3", "PLAN2", "A category code");
  add_step("PLAN1", 20, "first plan, day 20");
  add_step("PLAN2", 10, "second plan");
  add_step("", 15, "no plan");
  add_step("plan1", 10, "first plan, day 10");
  add_step("PLAN1", -3, "first plan, three days before");
  add_step("PLAN10", 5, "another plan");

  keys().key(key::kEnter);  // at the pause field: delete
  run_codf(plan, ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(codes(),
            (std::vector<std::string>{"L||PLAN2|Second plan", "C|C3|PLAN2|A category code"}));
  EXPECT_EQ(steps(),
            (std::vector<std::string>{"PLAN2|second plan", "|no plan", "PLAN10|another plan"}));

  // A category code that happens to share a plan's code is no plan.
  keys().key(key::kEnter);
  run_codf(same_code, ctx::kDelete);
  EXPECT_EQ(codes(), std::vector<std::string>{"L||PLAN2|Second plan"});
  EXPECT_EQ(steps().size(), 3u);
  EXPECT_TRUE(calls.empty());
}

TEST_F(CodfTest, ALabelLayoutIsCheckedWhenItsDescriptionIsLeft) {
  const uint32_t label = add_code("E", "", "SMALL", "04 00 00 01 03 4X 00");
  contacts::set_code_context("E", "");
  // Refused: the message, then the description is selected again; Ctrl-Esc leaves.
  keys().keys({key::kEnter, key::kEnter, key::kEnter, key::kCtrlEsc});
  begin_case();
  run_codf(label, ctx::kChange);
  EXPECT_EQ(ctx::REQUEST, ctx::kChange) << "abandoned";
  EXPECT_TRUE(ever_seen("Entries must be numeric")) << screens();
  EXPECT_EQ(codes(), std::vector<std::string>{"E||SMALL|04 00 00 01 03 4X 00"});

  // Corrected: each correction told, and saved as corrected, also by Ctrl-Enter from the code.
  COD::FILE.get(label);
  COD::DESCRIPTION = "04 00 00 01 03 40 00";
  COD::FILE.put();
  keys().keys({key::kCtrlEnter, key::kEnter, key::kEnter});
  begin_case();
  COD::FILE.get(label);
  ctx::REQUEST = ctx::kChange;
  // Ctrl-Enter in the code field completes the form through the description's check.
  CODF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_TRUE(ever_seen("Lines changed to the minimum")) << screens();
  EXPECT_TRUE(ever_seen("Width changed to 32"));
  EXPECT_EQ(codes(), std::vector<std::string>{"E||SMALL|06 00 00 01 03 32 00"});
}

}  // namespace
}  // namespace codes_test
