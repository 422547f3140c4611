// The help-editing switch: its window, the mode it stores, and the screen it restores.
#include "ui/help/helpctl.h"

#include <gtest/gtest.h>

#include "platform/screen/display.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/help/help_fixture.h"
#include "ui/help/veltohelp.h"

namespace help {
namespace {

using testing::HelpTest;
namespace key = rt::key;

// Runs the switch HELPCTL on keys queued beforehand, then checks EDIT_MODE, the screen and the
// help file. The keys must be in the queue before the call, since HELPCTL returns with its window
// already closed. HelpTest starts each test with mode "N", an empty help file and "Main" in
// control. VELTOHELP is called around the switch where the help line of the calling screen
// matters.
class HelpctlTest : public HelpTest {};

TEST_F(HelpctlTest, TheChosenLetterBecomesTheMode) {
  struct Case {
    const char* what;
    // The bar starts on this mode: from "F", one Up and Enter give "Y", the row above.
    const char* before;
    std::vector<int> keys;
    const char* after;
  };
  // clang-format off
  const Case cases[] = {
    {"Y by its letter",             "N", {'y'},                                   "Y"},
    {"F by its letter",             "N", {'F'},                                   "F"},
    {"Down and Enter",              "N", {key::kDown, key::kEnter},               "Y"},
    {"Ctrl-Enter on the highlight", "N", {key::kDown, key::kDown, key::kCtrlEnter}, "F"},
    {"starts on the mode in force", "F", {key::kUp, key::kEnter},                 "Y"},
    {"back to None",                "Y", {'n'},                                   "N"},
    {"Esc keeps the mode",          "Y", {key::kDown, key::kEsc},                 "Y"},
    {"Ctrl-Esc keeps the mode",     "N", {key::kDown, key::kCtrlEsc},             "N"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EDIT_MODE = c.before;
    for (int k : c.keys) keys().key(k);
    HELPCTL();
    EXPECT_EQ(EDIT_MODE.str(), c.after);
    EXPECT_EQ(rt::open_screen_count(), 0);
  }
}

TEST_F(HelpctlTest, TheWindowShowsTheChoicesAndTheScreenComesBack) {
  add("Main", "Choice1", "The caller's help line");
  VELTOHELP("Choice1");
  // This text lies inside the window's frame (rows 9 to 16, columns 20 to 61), so a restore that
  // misses the covered cells fails the comparison below.
  rt::show(12, 30, "Under the window");
  const rt::CellGrid before = rt::cells();

  keys().key(key::kEsc);
  HELPCTL();

  const rt::CellGrid& shown = keys().seen().front();
  auto text = [&](int row, int col, int width) {
    return rt::HeadlessDriver::text_of(shown, row, col, width);
  };
  EXPECT_EQ(text(9, 20, 42), "┌───────────── Help Editing ─────────────┐");
  EXPECT_EQ(text(11, 25, 7), "N  None");
  EXPECT_EQ(text(12, 25, 18), "Y  Yes, if no Help");
  EXPECT_EQ(text(13, 25, 18), "F  Force, Edit All");
  EXPECT_EQ(text(16, 20, 1), "└");
  // The grid counts from 0 and text_of from 1: [10][24] is row 11, column 25, the "N" of None.
  EXPECT_EQ(shown[10][24].attr, 0x70) << "None, the mode in force, is highlighted";
  EXPECT_NE(text(24, 1, 80).find("Help page not found: (HELPCTL/Field0)"), std::string::npos)
      << "its own help line";
  EXPECT_TRUE(rt::cells() == before) << "the whole display is restored";
  EXPECT_EQ(ctx::PROC_NAME.clip(), "Main");
}

TEST_F(HelpctlTest, ChangingTheModeTakesEffectForTheMessageAlreadyShown) {
  add("Main", "Choice1", "Shown");
  VELTOHELP("Choice1");
  keys().key('F');
  HELPCTL();
  // The same label again now opens the editor.
  keys().key(key::kCtrlEsc);
  VELTOHELP("Choice1");
  EXPECT_TRUE(seen(22, "Editing existing message: Main/Choice1"));
}

TEST_F(HelpctlTest, InModeFTheSwitchOpensWithoutTheEditor) {
  EDIT_MODE = "F";
  keys().key('n');
  HELPCTL();
  EXPECT_EQ(EDIT_MODE.str(), "N");
  // HELPCTL/Field0 is not in this empty file, yet the switch's own help line must not bring up the
  // editor, or the user could not leave mode "F" undisturbed.
  EXPECT_FALSE(seen_anywhere("message: HELPCTL/Field0"));
  EXPECT_TRUE(stored().empty());
}

}  // namespace
}  // namespace help
