// Keys: aliases and their save and restore, the posted last key code, the idle procedure and the
// wait for a key.
#include "platform/screen/keyboard.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/clock.h"

namespace rt {
namespace {

using KeyboardTest = testing::HeadlessTest;

void install_startup_aliases() {
  set_alias(key::f(1), key::kHelp);
  set_alias(key::f(2), key::kCtrlEnter);
  set_alias(key::f(7), key::kCtrlEsc);
  set_alias(key::f(9), key::kCtrlHome);
  set_alias(key::f(10), key::kCtrlEnd);
  set_alias(key::kShiftEnter, key::kEnter);
  set_alias(key::kCtrlSpace, 255);
}

TEST_F(KeyboardTest, AliasesDeliverOneKeyAsAnother) {
  install_startup_aliases();
  keys().keys({key::f(2), key::kShiftEnter, key::f(7), key::kEnter, key::kCtrlEnter});
  EXPECT_EQ(ask_key(), key::kCtrlEnter);
  EXPECT_EQ(ask_key(), key::kEnter);
  EXPECT_EQ(ask_key(), key::kCtrlEsc);
  EXPECT_EQ(last_key(), key::kCtrlEsc);
  EXPECT_EQ(ask_key(), key::kEnter);
  // One level only: Ctrl-Enter is not aliased further.
  set_alias(key::kCtrlEnter, key::kEsc);
  EXPECT_EQ(ask_key(), key::kEsc);
  EXPECT_EQ(aliased(key::f(2)), key::kCtrlEnter);
  set_alias(key::f(2), 0);  // removed
  EXPECT_EQ(aliased(key::f(2)), key::f(2));
}

TEST_F(KeyboardTest, SavedAliasTablesComeBackFromTheirBuffers) {
  install_startup_aliases();
  std::array<char, kAliasBufferSize> outer{}, inner{};
  save_aliases(outer);
  // A called procedure changes the table and saves its own state.
  set_alias(key::f(2), key::f(2));
  set_alias(key::alt('X'), key::kEsc);
  save_aliases(inner);
  clear_aliases();
  EXPECT_EQ(aliased(key::f(1)), key::f(1));
  restore_aliases(inner);
  EXPECT_EQ(aliased(key::alt('X')), key::kEsc);
  EXPECT_EQ(aliased(key::f(2)), key::f(2));
  restore_aliases(outer);
  EXPECT_EQ(aliased(key::alt('X')), key::alt('X'));
  EXPECT_EQ(aliased(key::f(2)), key::kCtrlEnter);
  EXPECT_EQ(aliased(key::kCtrlSpace), 255);
  // A buffer restored twice gives the same table.
  clear_aliases();
  restore_aliases(outer);
  EXPECT_EQ(aliased(key::f(1)), key::kHelp);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(KeyboardTest, RestoringFromABufferNeverSavedIsAFatalStop) {
  set_alias(key::f(2), key::kCtrlEnter);
  std::array<char, kAliasBufferSize> blank;
  blank.fill(' ');
  restore_aliases(blank);
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_EQ(aliased(key::f(2)), key::kCtrlEnter);  // the table stays as it was
}

TEST_F(KeyboardTest, APostedCodeIsTheLastKeyUntilTheNextKey) {
  keys().keys({'a', 'b'});
  ask_key();
  post_last_key(key::kEsc);
  EXPECT_EQ(last_key(), key::kEsc);
  EXPECT_EQ(last_key(), key::kEsc);
  post_last_key(0);
  EXPECT_EQ(last_key(), 0);
  post_last_key(key::kEsc);
  EXPECT_EQ(ask_key(), 'b');
  EXPECT_EQ(last_key(), 'b');
}

TEST_F(KeyboardTest, IdleProcedureRunsAfterEveryHalfSecondWithoutAKey) {
  std::vector<int64_t> idle_at;
  set_idle_procedure([&] { idle_at.push_back(monotonic_hundredths()); });
  keys().no_key_for(49).key('a').no_key_for(50).key('b').no_key_for(120).key('c');
  EXPECT_EQ(ask_key(), 'a');
  EXPECT_TRUE(idle_at.empty());  // 49 hundredths are not enough
  EXPECT_EQ(ask_key(), 'b');
  EXPECT_EQ(idle_at, (std::vector<int64_t>{99}));
  EXPECT_EQ(ask_key(), 'c');
  EXPECT_EQ(idle_at, (std::vector<int64_t>{99, 149, 199}));
  EXPECT_EQ(monotonic_hundredths(), 219);

  // The field loop waits the same way.
  open_screen({.fields = {pause_field(1, 1)}});
  keys().no_key_for(60).key('x');
  accept();
  EXPECT_EQ(idle_at.size(), 4u);
  set_idle_procedure(nullptr);
  keys().no_key_for(500).key('y');
  EXPECT_EQ(ask_key(), 'y');
  EXPECT_EQ(idle_at.size(), 4u);
}

TEST_F(KeyboardTest, WaitingForAKeyLeavesItToBeRead) {
  keys().no_key_for(30).key('a').no_key_for(80).key('b');
  EXPECT_FALSE(wait_for_key(20));  // 20 of the 30 pass
  EXPECT_EQ(monotonic_hundredths(), 20);
  EXPECT_TRUE(wait_for_key(50));  // 'a' comes after 10 more
  EXPECT_EQ(monotonic_hundredths(), 30);
  EXPECT_TRUE(key_waiting());
  EXPECT_EQ(ask_key(), 'a');
  EXPECT_FALSE(key_waiting());
  EXPECT_FALSE(wait_for_key(50));
  EXPECT_EQ(ask_key(), 'b');
}

}  // namespace
}  // namespace rt
