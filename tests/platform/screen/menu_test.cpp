// Menus in the field loop: arrows, Enter, first letters, the chosen item and its variable.
#include <gtest/gtest.h>

#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

class MenuTest : public testing::HeadlessTest {
 protected:
  // A window at row 5, column 10 with a vertical menu of four items on its rows 2..5 (display
  // rows 6..9, column 11), highlighted in 70 on 17.
  void open_vertical(const Ref& var) {
    ScreenDesc s{.rows = 8, .cols = 20, .row = 5, .col = 10, .colour = 0x17};
    s.fields = {
        menu_field(1, 1, var, {}, SelectedColour(0x70)),
        menu_item(2, 2, " Name List"),
        menu_item(3, 2, " Company List"),
        menu_item(4, 2, " Scheduler..."),
        menu_item(5, 2, " Setup"),
    };
    open_screen(s);
  }
  // The item (1..4) drawn in the highlight colour, or 0.
  int highlighted() {
    int found = 0;
    for (int i = 1; i <= 4; ++i)
      if (screen.attr(5 + i, 11) == 0x70) found = found ? -1 : i;
    return found;
  }
};

TEST_F(MenuTest, ArrowsMoveAndWrapThenEnterChooses) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // then Enter
    int chosen;
  };
  // clang-format off
  const Case cases[] = {
    {"Enter takes the first item",  {},                                    1},
    {"Down twice",                  {key::kDown, key::kDown},              3},
    {"Up wraps to the last",        {key::kUp},                            4},
    {"Down wraps to the first",     {key::kEnd, key::kDown},               1},
    {"Home after moving",           {key::kDown, key::kHome},              1},
    {"Left and Right do nothing",   {key::kRight, key::kLeft, key::kDown}, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t choice = 0;
    open_vertical(ref(choice));
    EXPECT_EQ(highlighted(), 0);  // no highlight before the menu is active
    for (int k : c.keys) keys().key(k);
    keys().key(key::kEnter);
    EXPECT_EQ(accept(), 1);
    EXPECT_EQ(chosen_item(), c.chosen);
    EXPECT_EQ(choice, c.chosen);
    EXPECT_EQ(highlighted(), c.chosen);
    close_screen();
  }
}

TEST_F(MenuTest, FirstLettersChooseAUniqueItemAndStepThroughShared) {
  int32_t choice = 0;
  open_vertical(ref(choice));
  keys().key('c');  // unique: chosen at once
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(chosen_item(), 2);

  keys().keys({'x', 'S', key::kEsc});  // x matches nothing; S: Scheduler and Setup
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(last_key(), key::kEsc);
  EXPECT_EQ(highlighted(), 3);
  EXPECT_EQ(choice, 2);  // Esc chooses nothing
  keys().keys({'s', key::kEnter});
  accept();
  EXPECT_EQ(choice, 4);
}

TEST_F(MenuTest, TheIdleProcedureSeesTheHighlightedItem) {
  std::vector<int> seen;
  set_idle_procedure([&] { seen.push_back(highlighted_item()); });
  int32_t choice = 0;
  open_vertical(ref(choice));
  EXPECT_EQ(highlighted_item(), 0);  // not yet the current field
  keys().no_key_for(50).key(key::kDown).no_key_for(50).key(key::kDown).no_key_for(50);
  keys().key(key::kEnter);
  accept();
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(highlighted_item(), 3);
  set_idle_procedure(nullptr);
}

TEST_F(MenuTest, TheMenuReopensOnTheItemItsVariableHolds) {
  int32_t choice = 3;
  open_vertical(ref(choice));
  keys().key(key::kEnter);
  accept();
  EXPECT_EQ(choice, 3);
  choice = 9;  // outside the items: the highlight stays
  keys().keys({key::kDown, key::kEnter});
  accept();
  EXPECT_EQ(choice, 4);
}

TEST_F(MenuTest, AOneCharacterVariableStoresTheFirstCharacter) {
  String<1> show_mode("F");
  ScreenDesc s{.colour = 0x17};
  s.fields = {
      stop_field(1, 1),        menu_field(2, 1, show_mode.ref()),
      menu_item(2, 10, "All"), menu_item(2, 15, "Filtered"),
      stop_field(3, 1),
  };
  open_screen(s);
  display();
  EXPECT_EQ(screen.attr(2, 15), 0x71);  // shows the item the variable names
  // Horizontal: Left and Right move, Up goes back a field, Down goes on.
  select_field(2);
  keys().keys({key::kRight, key::kEnter});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(show_mode.str(), "A");
  select_field(2);
  keys().keys({key::kLeft, key::kDown});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(show_mode.str(), "F");
  EXPECT_EQ(accept(), 3);  // the stop after it, passed at once
  EXPECT_EQ(last_key(), key::kDown);
  select_field(2);
  keys().key(key::kUp);
  EXPECT_EQ(accept(), 1);  // back to the first stop
  EXPECT_EQ(last_key(), key::kUp);
}

}  // namespace
}  // namespace rt
