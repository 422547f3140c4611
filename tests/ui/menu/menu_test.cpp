// The menu engine on the headless screen: choosing items, the alerted keys, leaving.
#include "ui/menu/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "support/temp_home.h"
#include "ui/registry/registry.h"

namespace {

namespace key = rt::key;

// A window of three items at row 5, column 10: two call procedures, the third leaves.
ui::MenuDesc sample_menu() {
  ui::MenuDesc m;
  m.name = "Testm";
  m.window = {.rows = 6, .cols = 16, .row = 5, .col = 10, .colour = 0x1F, .help = "TESTM"};
  m.captions = {{2, 3, "Group"}};
  m.items = {{3, 3, " Alpha    ", "ALPHA", {}},
             {4, 3, " Beta     ", "BETA", {}},
             {5, 3, " Quit     ", "", {}}};
  return m;
}

// Records every call made through the registry, with the help context at the time.
struct Calls {
  std::vector<std::string> names;
  std::vector<std::string> contexts;
  ui::ScopedCallObserver observer{[this](const std::string& name, ui::Arguments&) {
    names.push_back(name);
    contexts.push_back(rt::clip(ctx::PROC_NAME.str()) + "/" + rt::clip(ctx::MODEL_NAME.str()));
    return 0;
  }};
};

// A home of its own: the help editor and the file status viewer open the help file.
class MenuTest : public TempHome {
 protected:
  rt::HeadlessScreen screen;
};

TEST_F(MenuTest, DrawsFrameCaptionAndItemsInTheWindow) {
  screen.driver().key(key::kEsc);
  ui::run_menu(sample_menu());
  const rt::CellGrid& seen = screen.driver().seen().front();
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 5, 10, 16), "┌──────────────┐");
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 6, 12, 5), "Group");
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 8, 12, 10), " Beta     ");
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 10, 10, 16), "└──────────────┘");
  // The first item is highlighted in reverse video.
  EXPECT_EQ(seen[6][11].attr, rt::reverse_attr(0x1F));
  EXPECT_EQ(seen[7][11].attr, 0x1F);
}

TEST_F(MenuTest, ChoosingAnItemCallsItsProcedureInTheMenusContextAndReselectsIt) {
  ctx::PROC_NAME = "Caller";
  ctx::MODEL_NAME = "VeltoTable";
  Calls calls;
  screen.driver().keys({key::kDown, key::kEnter, key::kEnter, key::kEsc});
  ui::run_menu(sample_menu());
  // The second Enter chose the item still highlighted after the first call returned.
  EXPECT_EQ(calls.names, (std::vector<std::string>{"BETA", "BETA"}));
  EXPECT_EQ(calls.contexts[0], "Testm/VeltoMenu");
  EXPECT_EQ(rt::clip(ctx::PROC_NAME.str()), "Caller");
  EXPECT_EQ(rt::clip(ctx::MODEL_NAME.str()), "VeltoTable");
}

TEST_F(MenuTest, HighlightLetterChoosesAndAnItemWithoutProcedureLeaves) {
  Calls calls;
  screen.driver().keys({'a', 'q', key::kEnter});
  ui::run_menu(sample_menu());
  EXPECT_EQ(calls.names, (std::vector<std::string>{"ALPHA"}));
  EXPECT_EQ(screen.driver().keys_left(), 1u);  // Quit returned at once
}

// Alt-F1 opens the help-editing switch and F8 the file status viewer, each left with Esc.
TEST_F(MenuTest, HelpEditorAndFileStatusKeepTheHighlightedItem) {
  struct Case {
    int key;
    int title_row;
    const char* title;
  };
  for (const Case c :
       {Case{key::alt_f(1), 9, "Help Editing"}, Case{key::f(8), 2, "File Status Viewer"}}) {
    SCOPED_TRACE(c.title);
    Calls calls;
    const size_t reads_before = screen.driver().seen().size();
    screen.driver().keys({key::kDown, c.key, key::kEsc, key::kEnter, key::kEsc});
    ui::run_menu(sample_menu());
    const rt::CellGrid& at_esc = screen.driver().seen().at(reads_before + 2);
    EXPECT_NE(rt::HeadlessDriver::text_of(at_esc, c.title_row, 1, 80).find(c.title),
              std::string::npos);
    EXPECT_EQ(calls.names, (std::vector<std::string>{"BETA"}));
  }
}

TEST_F(MenuTest, UpMovesTheHighlightUpAndWraps) {
  Calls calls;
  // Up from the first item wraps to Quit, which leaves.
  screen.driver().keys({key::kUp, key::kEnter});
  ui::run_menu(sample_menu());
  EXPECT_TRUE(calls.names.empty());
  EXPECT_EQ(screen.driver().keys_left(), 0u);
  screen.driver().keys({key::kDown, key::kDown, key::kUp, key::kEnter, key::kEsc});
  ui::run_menu(sample_menu());
  EXPECT_EQ(calls.names, (std::vector<std::string>{"BETA"}));
  EXPECT_EQ(screen.driver().keys_left(), 0u);
}

TEST_F(MenuTest, LeavingRestoresScreenAliasesAndHelpContext) {
  rt::show(6, 12, "under the menu");
  rt::set_alias(key::f(2), key::kCtrlEnter);
  const rt::CellGrid before = rt::cells();
  for (int leave : {key::kEsc, key::kCtrlEsc}) {
    SCOPED_TRACE(leave);
    // The called procedure changes the aliases; the menu gives the old ones back.
    ui::ScopedCallObserver observer([](const std::string&, ui::Arguments&) {
      rt::clear_aliases();
      return 0;
    });
    screen.driver().keys({key::kEnter, leave});
    ui::run_menu(sample_menu());
    EXPECT_EQ(rt::open_screen_count(), 0);
    EXPECT_EQ(rt::aliased(key::f(2)), key::kCtrlEnter);
    EXPECT_TRUE(rt::cells() == before);
  }
}

TEST_F(MenuTest, BeforePassRunsBeforeEveryPassAndItsFieldsShowAgain) {
  rt::String<8> counter;
  int passes = 0;
  ui::MenuDesc m = sample_menu();
  m.window.fields = {rt::display_field(1, 2, "@s8", counter)};
  m.frame = false;
  m.before_pass = [&] { counter = "pass " + std::to_string(++passes); };
  Calls calls;
  screen.driver().keys({key::kEnter, key::kEsc});
  ui::run_menu(m);
  EXPECT_EQ(passes, 2);
  const auto& seen = screen.driver().seen();
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen.back(), 5, 11, 8), "pass 2  ");
}

TEST_F(MenuTest, AnActionRunsInsteadOfTheCallAndMayLeave) {
  Calls calls;
  int runs = 0;
  ui::MenuDesc m = sample_menu();
  m.items[0].action = [&] { return ++runs == 2; };
  screen.driver().keys({key::kEnter, key::kEnter, key::kEnter});
  ui::run_menu(m);
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(calls.names.empty());
  EXPECT_EQ(screen.driver().keys_left(), 1u);
}

}  // namespace
