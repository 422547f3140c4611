// SEL_VAR on the headless screen: the list keeps to one group in name order, typing locates,
// Enter returns the chosen variable and Esc returns none.
#include "documents/sel_var.h"

#include <gtest/gtest.h>

#include <string>

#include "app/menus/app_procedures.h"
#include "app/menus/menus.h"
#include "data/cfm.h"
#include "data/context.h"
#include "data/supplied_files.h"
#include "data/var.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/value/text.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"
#include "ui/memo/merge_globals.h"

namespace documents {
namespace {

namespace key = rt::key;

class SelVarTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    C_FILMGR(0, 0);
    ASSERT_TRUE(data::install_supplied_files());
    close_all();
  }
  // Runs the list of `group` for selection with the keys given.
  void pick(const char* group, std::initializer_list<int> typed) {
    for (int k : typed) keys().key(k);
    ui::memo::VAR_GROUP = group;
    VAR::REC.clear();
    ctx::REQUEST = ctx::kSelect;
    SEL_VAR();
  }
  rt::HeadlessDriver& keys() { return screen.driver(); }
  const rt::CellGrid& first_seen() { return keys().seen().front(); }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
};

TEST_F(SelVarTest, ListsOneGroupInNameOrderAndReturnsTheChosenVariable) {
  pick("B", {key::kDown, key::kEnter});
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(VAR::NAME.clip(), "Address");  // the second of the group by name, after "Action"
  EXPECT_TRUE(rt_test::shows(first_seen(), "Select Field"));
  EXPECT_TRUE(rt_test::shows(first_seen(), "Action"));
  EXPECT_TRUE(rt_test::shows(first_seen(), "Company name"));
  EXPECT_FALSE(rt_test::shows(first_seen(), "Bold on"));  // a printer code
  EXPECT_FALSE(rt_test::shows(first_seen(), "Phone 2"));  // past the page of 10
}

TEST_F(SelVarTest, TypingLocatesAndEscChoosesNothing) {
  pick("C", {'Z', key::kEnter});
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(VAR::NAME.clip(), "Zo");

  const size_t before = keys().seen().size();
  pick("O", {key::kEsc});
  EXPECT_EQ(ctx::REQUEST, ctx::kSelect);
  EXPECT_TRUE(rt_test::ever_seen(keys(), "Complimentary close", before));
}

// The editor's merge key opens VARM: a group, then a variable, leaves the variable in braces for
// the editor to insert; leaving the list without one keeps the text as it was.
TEST_F(SelVarTest, TheMergeVariableMenuLeavesTheChosenVariableInBraces) {
  app::register_all_procedures();
  struct Case {
    std::initializer_list<int> keys;
    const char* insert;
  };
  const Case cases[] = {
      {{key::kDown, key::kEnter, 'Z', key::kEnter}, "{Zo}"},
      {{key::kEnter, key::kEnter}, "{Action}"},
      {{key::kDown, key::kDown, key::kEnter, key::kEsc, key::kEsc}, "before"},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) keys().key(k);
    ui::memo::INSERT_TEXT = "before";
    VARM();
    EXPECT_EQ(rt::clip(ui::memo::INSERT_TEXT.str()), c.insert);
    EXPECT_EQ(keys().keys_left(), 0u) << c.insert;
  }
}

}  // namespace
}  // namespace documents
