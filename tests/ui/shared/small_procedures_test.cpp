// KEYEXIT, MSG and SEL.
#include <gtest/gtest.h>

#include <string>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/key_names.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/msg.h"
#include "ui/shared/sel.h"

namespace {

namespace key = rt::key;

// Checks three small screen helpers against the state they read or change. KEYEXIT judges the last
// key, whether read from the queue or posted directly. MSG writes to the top screen, and SEL
// decides which field the next accept() starts from.
class SmallProceduresTest : public rt::testing::HeadlessTest {};

TEST_F(SmallProceduresTest, KeyexitIsOneForTheLeavingKeys) {
  const struct {
    int code;
    int32_t exit;
  } cases[] = {
      {key::kEnter, 0},     {key::kEsc, 1},      {key::f(7), 1}, {key::kCtrlEsc, 1},
      {key::kCtrlEnter, 0}, {key::kShiftEsc, 0}, {key::f(8), 0},
  };
  for (const auto& c : cases) {
    keys().key(c.code);
    // Reading the queued key makes it the last key, which is what KEYEXIT looks at.
    rt::ask_key();
    EXPECT_EQ(KEYEXIT(), c.exit) << rt::key_name(c.code);
  }
  rt::post_last_key(key::kEsc);  // SETKCD(256) leaves too
  EXPECT_EQ(KEYEXIT(), 1);
  rt::post_last_key(0);
  EXPECT_EQ(KEYEXIT(), 0);
}

TEST_F(SmallProceduresTest, MsgShowsThirtyTrimmedCharactersOnTheTopScreensFirstRow) {
  MSG("   Printing page 3");
  // Fifteen characters and sixteen blanks fill columns 50 to 80.
  EXPECT_EQ(screen.text(1, 50, 31), "Printing page 3" + std::string(16, ' '));

  rt::open_screen({.rows = 6, .cols = 70, .row = 5, .col = 2, .colour = 0x1E});
  MSG("A status text that is longer than thirty characters");
  // Column 50 of a window starting at display column 2 is display column 51.
  EXPECT_EQ(screen.text(5, 51, 30), "A status text that is longer t");
  EXPECT_EQ(screen.attr(5, 51), 0x1E);
  MSG("Done");  // a shorter text wipes the longer one
  EXPECT_EQ(screen.text(5, 51, 30), "Done" + std::string(26, ' '));
  rt::close_screen();
}

TEST_F(SmallProceduresTest, SelChoosesTheFirstFieldForZeroAndTheSecondForOne) {
  rt::open_screen({.fields = {rt::stop_field(1, 1), rt::stop_field(2, 1), rt::stop_field(3, 1)}});
  SEL(0, 2, 3);
  // No key is queued: accept() ends at the stop field SEL chose and returns its number.
  EXPECT_EQ(rt::accept(), 2);
  SEL(1, 2, 3);
  EXPECT_EQ(rt::accept(), 3);
  // The target may lie before the other field: 1 picks the last argument, field 1.
  SEL(1, 3, 1);
  EXPECT_EQ(rt::accept(), 1);
  rt::close_screen();
}

}  // namespace
