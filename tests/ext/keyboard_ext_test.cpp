// SETKCD and the alias buffers, on a headless screen.
#include "ext/keyboard_ext.h"

#include <gtest/gtest.h>

#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"

namespace {

namespace key = rt::key;

class KeyboardExtTest : public rt::testing::HeadlessTest {};

TEST_F(KeyboardExtTest, SetkcdPostsTheLastKeyUntilTheNextKeyIsRead) {
  SETKCD(key::kEsc);
  EXPECT_EQ(rt::last_key(), key::kEsc);
  SETKCD(0);
  EXPECT_EQ(rt::last_key(), 0);

  // The posted Esc is not put in the key queue: the next read returns the typed Enter, which then
  // replaces Esc as the last key.
  SETKCD(key::kEsc);
  keys().key(key::kEnter);
  EXPECT_EQ(rt::ask_key(), key::kEnter);
  EXPECT_EQ(rt::last_key(), key::kEnter);
}

// Each buffer holds the table as it was when saved: outer has F1 only, inner has F1 and F2.
// Restoring replaces the whole table, so the F3 alias set after the save disappears, and F2 goes
// with the outer one.
TEST_F(KeyboardExtTest, SavedTablesComeBackInNestedProcedures) {
  rt::set_alias(key::f(1), key::kHelp);
  rt::String<20> outer;
  SAVE_ALIAS(outer);

  // A called procedure saves the table in a plain buffer and changes it.
  char inner[20];
  rt::set_alias(key::f(2), key::kCtrlEnter);
  SAVE_ALIAS(inner);
  rt::set_alias(key::f(1), key::f(1));
  rt::set_alias(key::f(3), key::kEsc);
  EXPECT_EQ(rt::aliased(key::f(1)), key::f(1));

  REST_ALIAS(inner);
  EXPECT_EQ(rt::aliased(key::f(1)), key::kHelp);
  EXPECT_EQ(rt::aliased(key::f(2)), key::kCtrlEnter);
  EXPECT_EQ(rt::aliased(key::f(3)), key::f(3));

  REST_ALIAS(outer);
  EXPECT_EQ(rt::aliased(key::f(1)), key::kHelp);
  EXPECT_EQ(rt::aliased(key::f(2)), key::f(2));

  rt::clear_aliases();
  // The inner buffer was already restored once and still holds its table, so it can be loaded
  // again after a clear.
  PUT_ALIAS(inner);
  EXPECT_EQ(rt::aliased(key::f(2)), key::kCtrlEnter);
  EXPECT_TRUE(fatal_texts.empty());
}

// A buffer that was never saved into must cause a stop and leave the current aliases in force, not
// empty the table.
TEST_F(KeyboardExtTest, RestoringAnUnfilledBufferStopsAndKeepsTheTable) {
  rt::set_alias(key::f(7), key::kCtrlEsc);
  rt::String<20> never_saved;
  REST_ALIAS(never_saved);
  EXPECT_EQ(fatal_texts.size(), 1u);
  EXPECT_EQ(rt::aliased(key::f(7)), key::kCtrlEsc);
}

}  // namespace
