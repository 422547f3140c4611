// Editing in entry fields through the field loop: modes, options, pictures, refusals and Esc.
#include <gtest/gtest.h>

#include "platform/screen/display.h"
#include "platform/screen/entry_editor.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

class EntryTest : public testing::HeadlessTest {
 protected:
  EntryTest() { set_user_insert_mode(false); }
  ~EntryTest() override { set_user_insert_mode(false); }

  // A full screen with one entry field at row 3, column 5 (and a stop after it).
  void open_entry(std::string_view picture, const Ref& var, Opt options,
                  SelectedColour selected = {}) {
    open_screen({.colour = 0x17,
                 .fields = {entry_field(3, 5, picture, var, "FIELD", options, {}, selected),
                            stop_field(4, 5)}});
    display();
  }
};

struct EditCase {
  const char* what;
  Opt options;
  const char* initial;
  std::vector<int> keys;  // then Enter
  const char* stored;
  int beeps;
};

constexpr int E = key::kEnter;
const auto kIns = key::kIns, kHome = key::kHome, kEnd = key::kEnd, kBs = key::kBackspace,
           kDel = key::kDel, kLeft = key::kLeft, kRight = key::kRight;

// clang-format off
const EditCase kEdits[] = {
  // what                                 options          initial   keys                          stored   beeps
  {"overtype is the starting mode",       Opt::kNone,      "abcdef", {'X', 'Y'},                   "XYcdef", 0},
  {"Ins toggles to insert",               Opt::kNone,      "abc",    {kIns, 'X', 'Y'},             "XYabc ", 0},
  {"Ins twice is overtype again",         Opt::kNone,      "abc",    {kIns, kIns, 'X'},            "Xbc   ", 0},
  {"insert option",                       Opt::kInsert,    "abc",    {kRight, 'X'},                "aXbc  ", 0},
  {"insert refuses what would fall off",  Opt::kInsert,    "abcdef", {'X'},                        "abcdef", 1},
  {"overtype option ignores Ins",         Opt::kOvertype,  "abc",    {kIns, 'X'},                  "Xbc   ", 0},
  {"insert option ignores Ins",           Opt::kInsert,    "abc",    {kIns, 'X'},                  "Xabc  ", 0},
  {"cursor keys, BkSp and Del",           Opt::kNone,      "abcdef", {kEnd, kBs, kHome, kDel, kRight, 'X'}, "bXde  ", 0},
  {"End goes after the last character",   Opt::kNone,      "ab",     {kEnd, 'c'},                  "abc   ", 0},
  {"BkSp at the start is refused",        Opt::kNone,      "ab",     {kBs, kLeft},                 "ab    ", 1},
  {"a full field refuses more",           Opt::kNone,      "",       {'1','2','3','4','5','6','7'}, "123456", 1},
  {"Del after the end is refused",        Opt::kNone,      "abcdef", {kEnd, kDel},                 "abcdef", 1},
  {"upper case, also the value shown",    Opt::kUpper,     "abc",    {kEnd, 'd', 0xE9},            "ABCD\xE9 ", 0},
  {"trim left when leaving",              Opt::kTrimLeft,  "   abc", {},                           "abc   ", 0},
};
// clang-format on

TEST_F(EntryTest, EditingTable) {
  for (const EditCase& c : kEdits) {
    SCOPED_TRACE(c.what);
    set_user_insert_mode(false);
    String<6> var(c.initial);
    open_entry("@s6", var.ref(), c.options);
    const int beeps_before = keys().beeps();
    for (int k : c.keys) keys().key(k);
    keys().key(E);
    EXPECT_EQ(accept(), 1);
    EXPECT_EQ(last_key(), key::kEnter);
    EXPECT_EQ(var.str(), c.stored);
    EXPECT_EQ(screen.text(3, 5, 6), cp437_to_utf8(c.stored));
    EXPECT_EQ(keys().beeps() - beeps_before, c.beeps);
    EXPECT_EQ(keys().keys_left(), 0u);
    close_screen();
  }
}

TEST_F(EntryTest, RequiredFieldKeepsTheCursorUntilItHoldsSomething) {
  String<6> var;
  open_entry("@s6", var.ref(), Opt::kRequired | Opt::kTrimLeft);
  keys().keys({' ', E, 'Z', E});
  EXPECT_EQ(accept(), 1);  // one return: after Z
  EXPECT_EQ(var.str(), "Z     ");
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_EQ(keys().keys_left(), 0u);
  // Going back is allowed with a blank value.
  var = "";
  display();
  select_field(1);
  keys().keys({key::kShiftTab, key::kEsc});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(last_key(), key::kEsc);
}

TEST_F(EntryTest, NumericPictureTakesOnlyNumberCharactersAndStartsAfresh) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // then Enter
    int32_t stored;
    const char* shown;
    int beeps;
  };
  // clang-format off
  const Case cases[] = {
    {"typing replaces the number shown",  {'1', '2'},                12,    "   12", 0},
    {"letters and blanks are refused",    {'x', '1', 'a', ' ', '2'}, 12,    "   12", 3},
    {"minus, point and exponent",         {'-', '7', '.', '6'},      -8,    "   -8", 0},
    {"an exponent",                       {'2', 'e', '3'},           2000,  "2,000", 0},
    {"editing keys keep the number",      {kEnd, kBs, '9'},          4329,  "4,329", 0},
    {"moving first keeps the number",     {kRight, kRight, '0'},     4021,  "4,021", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int32_t amount = 4321;
    open_entry("@n5", ref(amount), Opt::kNone);
    EXPECT_EQ(screen.text(3, 5, 5), "4,321");
    const int beeps_before = keys().beeps();
    for (int k : c.keys) keys().key(k);
    keys().key(E);
    EXPECT_EQ(accept(), 1);
    EXPECT_EQ(amount, c.stored);
    EXPECT_EQ(screen.text(3, 5, 5), c.shown);
    EXPECT_EQ(keys().beeps() - beeps_before, c.beeps);
    close_screen();
  }
}

TEST_F(EntryTest, DatePictureRoundTripsThroughTheVariable) {
  int32_t day = 0;
  open_entry("@d1", ref(day), Opt::kNone);
  EXPECT_EQ(screen.text(3, 5, 8), "        ");
  keys().type("01/05/94").key(E);
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(day, date(5, 1, 1994));
  EXPECT_EQ(screen.text(3, 5, 8), " 1/05/94");

  // An impossible date beeps and stays; Esc leaves the variable as it was.
  select_field(1);
  keys().key(kHome).type("02/30").key(E).key(key::kEsc);
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_EQ(last_key(), key::kEsc);
  EXPECT_EQ(day, date(5, 1, 1994));
}

TEST_F(EntryTest, EscLeavesTheTypingOnScreenForTheProcedureToUndo) {
  String<6> var("abc");
  open_entry("@s6", var.ref(), Opt::kNone);
  keys().keys({'Z', key::kEsc});
  EXPECT_EQ(accept(), 1);
  EXPECT_TRUE(field_changed());
  EXPECT_EQ(var.str(), "abc   ");
  EXPECT_EQ(screen.text(3, 5, 6), "Zbc   ");
  display(1);
  EXPECT_EQ(screen.text(3, 5, 6), "abc   ");
  // Esc without typing: nothing changed.
  keys().key(key::kEsc);
  accept();
  EXPECT_FALSE(field_changed());
  // update() takes what is on the screen.
  keys().keys({'Q', key::kEsc});
  accept();
  update();
  EXPECT_EQ(var.str(), "Qbc   ");
}

TEST_F(EntryTest, SelectedColourWhileEditingThenTheNormalColour) {
  struct Case {
    const char* what;
    SelectedColour selected;
    uint8_t while_editing;
  };
  const Case cases[] = {
      {"reverse", SelectedColour::reverse(), 0x71},
      {"explicit", SelectedColour(0x4E), 0x4E},
      {"explicit equal to normal", SelectedColour(0x17), 0x71},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    String<4> var("ab");
    open_entry("@s4", var.ref(), Opt::kNone, c.selected);
    keys().key(E);
    const size_t frame = keys().seen().size();
    accept();
    ASSERT_GT(keys().seen().size(), frame);
    EXPECT_EQ(keys().seen()[frame][2][4].attr, c.while_editing);
    EXPECT_EQ(screen.attr(3, 5), 0x17);
    close_screen();
  }
}

TEST_F(EntryTest, TheInsModeChosenStaysForTheNextField) {
  String<4> a("ab"), b("cd");
  open_screen({.fields = {entry_field(1, 1, "@s4", a, "A"), entry_field(2, 1, "@s4", b, "B")}});
  display();
  keys().keys({kIns, 'X', E, 'Y', E});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(a.str(), "Xab ");
  EXPECT_EQ(b.str(), "Ycd ");
  EXPECT_TRUE(user_insert_mode());
}

}  // namespace
}  // namespace rt
