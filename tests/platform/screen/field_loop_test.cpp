// The field loop over a screen's fields: order, alerted keys, select and select-all, pause fields,
// selection bars, repeat groups, display fields and the help key.
#include "platform/screen/field_loop.h"

#include <gtest/gtest.h>

#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

class FieldLoopTest : public testing::HeadlessTest {
 protected:
  // Sentinel, three entry fields, a pause field.
  void open_form() {
    ScreenDesc s{.colour = 0x17, .help = "FORMF"};
    s.fields = {
        stop_field(1, 1, "FIRST"),
        text(2, 1, "Name:"),
        entry_field(2, 10, "@s8", name, "NAME", Opt::kRequired),
        entry_field(3, 10, "@s8", city, "CITY"),
        entry_field(4, 10, "@n3", ref(count), "COUNT"),
        display_field(5, 10, "@s8", city),
        pause_field(6, 1),
    };
    open_screen(s);
    display();
  }
  String<8> name{"Smith"}, city{"Ames"};
  int32_t count = 7;
};

TEST_F(FieldLoopTest, FieldsInOrderForwardAndBack) {
  open_form();
  EXPECT_EQ(field_count(), 5);
  EXPECT_EQ(field_number("CITY"), 3);
  EXPECT_EQ(field_number("NOPE"), 0);
  EXPECT_EQ(current_field(), 0);
  EXPECT_EQ(screen.text(5, 10, 8), "Ames    ");  // display fields shown by display()

  EXPECT_EQ(accept(), 1);  // the sentinel is passed at once
  keys().keys({key::kEnter, key::kTab});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(accept(), 3);
  EXPECT_EQ(current_field(), 3);
  // Up and Shift-Tab go back without returning; the next field done is 3 again.
  keys().keys({key::kUp, key::kShiftTab, key::kDown, 'X', key::kEnter});
  EXPECT_EQ(accept(), 2);  // field 4 -> 3 -> 2, then Down completes 2
  EXPECT_EQ(accept(), 3);
  EXPECT_EQ(city.str(), "X       ");
  keys().keys({key::kEnter, 'q'});
  EXPECT_EQ(accept(), 4);
  EXPECT_EQ(accept(), 5);  // the pause field ends on any key
  EXPECT_EQ(last_key(), 'q');
  EXPECT_EQ(accept(), 1);  // after the last field: field 1
}

TEST_F(FieldLoopTest, AlertedKeysEndTheLoopWithoutTakingTheValue) {
  open_form();
  alert(key::kCtrlEnter);
  alert(key::ctrl('A'), key::ctrl('Z'));
  EXPECT_TRUE(alerted(key::ctrl('M')));
  EXPECT_FALSE(alerted(key::kCtrlEsc));
  select_field(2);
  keys().keys({'J', key::ctrl('F')});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(last_key(), key::ctrl('F'));
  EXPECT_EQ(name.str(), "Smith   ");
  EXPECT_TRUE(field_changed());
  // The next accept stays in the field; Ctrl-Enter ends the pause field too.
  keys().keys({key::kEnter});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(name.str(), "J       ");
  select_field(5);
  keys().key(key::kCtrlEnter);
  EXPECT_EQ(accept(), 5);
  EXPECT_EQ(accept(), 5);  // still there (the script ran out: Esc)
  EXPECT_EQ(last_key(), key::kEsc);
  clear_alerts();
  EXPECT_FALSE(alerted(key::kCtrlEnter));
}

TEST_F(FieldLoopTest, SixteenAlertRangesAtMost) {
  open_form();
  for (int i = 0; i < 16; ++i) alert(key::f(1) + i);
  EXPECT_TRUE(fatal_texts.empty());
  alert(key::kCtrlEsc);
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_FALSE(alerted(key::kCtrlEsc));
  EXPECT_TRUE(alerted(key::f(16)));
}

TEST_F(FieldLoopTest, SelectAllPassesFieldsWithoutKeysUntilOneRefuses) {
  open_form();
  select_field(2);
  select_all();
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(last_key(), 0);
  EXPECT_EQ(accept(), 3);
  EXPECT_EQ(accept(), 4);
  EXPECT_EQ(accept(), 5);
  EXPECT_EQ(last_key(), 0);
  // The pass is over after the last field: the sentinel waits for nothing, field 2 for a key.
  EXPECT_EQ(accept(), 1);
  keys().key(key::kEnter);
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(last_key(), key::kEnter);

  // A required field left blank stops the pass there and waits for the user.
  name = "";
  display();
  select_field(2);
  select_all();
  keys().keys({'B', key::kEnter});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(last_key(), key::kEnter);
  EXPECT_EQ(name.str(), "B       ");
  keys().key(key::kEnter);
  EXPECT_EQ(accept(), 3);  // the pass stopped: field 3 waited for Enter
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(FieldLoopTest, TheHelpKeyCallsTheHandlerUnlessAlerted) {
  std::vector<std::string> asked;
  set_help_handler([&](const std::string& help) { asked.push_back(help); });
  open_form();
  select_field(3);
  keys().keys({key::kHelp, key::kEnter});
  EXPECT_EQ(accept(), 3);
  EXPECT_EQ(asked, std::vector<std::string>{"FORMF"});
  alert(key::kHelp);
  keys().key(key::kHelp);
  EXPECT_EQ(accept(), 4);
  EXPECT_EQ(last_key(), key::kHelp);
  EXPECT_EQ(asked.size(), 1u);
  set_help_handler(nullptr);
}

TEST_F(FieldLoopTest, RepeatGroupFieldsWorkAtTheElementTheIndexNames) {
  int32_t row = 1;
  String<6> cell_text{"row"};
  ScreenDesc s{.colour = 0x17};
  // clang-format off
  s.fields = {
      repeat_group(10, 2, 1, 40, ref(row)),
        entry_field(3, 5, "@s6", cell_text, "CELL"),
        selection_bar(3, 4, 8, SelectedColour(0x4F)),
      end_repeat(),
  };
  // clang-format on
  open_screen(s);
  for (row = 1; row <= 20; ++row) display(1);
  EXPECT_EQ(screen.text(12, 5, 6), "row   ");  // element 10: last row of the first column
  EXPECT_EQ(screen.text(3, 45, 6), "row   ");  // element 11: first row, 40 columns right
  EXPECT_EQ(screen.text(13, 5, 6), "      ");

  row = 11;
  keys().keys({'X', key::kEnter});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(screen.text(3, 45, 6), "X     ");

  // The bar moves over the elements and keeps the index variable current.
  row = 1;
  keys().keys({key::kDown, key::kDown, key::kRight, key::kUp, key::kEnter});
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(row, 12);
  EXPECT_EQ(keys().seen().back()[3][43].attr, 0x4F);  // element 12 at row 4, column 44
  EXPECT_EQ(screen.attr(4, 44), 0x17);                // back to normal afterwards
  select_field(2);
  keys().keys({key::kLeft, key::kLeft, key::kEnter});  // the second Left would leave the group
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(row, 2);
}

}  // namespace
}  // namespace rt
