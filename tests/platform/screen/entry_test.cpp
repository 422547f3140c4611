// Editing in entry fields through the field loop: modes, options, pictures, refusals and Esc.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
           kDel = key::kDel, kLeft = key::kLeft, kRight = key::kRight, kCtrlY = key::ctrl('Y');

// clang-format off
const EditCase kEdits[] = {
  // what                                   options          initial   keys                          stored   beeps
  {"typing replaces the whole text",        Opt::kNone,      "abcdef", {'X', 'Y'},                   "XY    ", 0},
  {"after a cursor key typing overtypes",   Opt::kNone,      "abcdef", {kHome, 'X', 'Y'},            "XYcdef", 0},
  {"Ins toggles to insert",                 Opt::kNone,      "abc",    {kIns, 'X', 'Y'},             "XYabc ", 0},
  {"Ins twice is overtype again",           Opt::kNone,      "abc",    {kIns, kIns, 'X'},            "Xbc   ", 0},
  {"insert option",                         Opt::kInsert,    "abc",    {kRight, 'X'},                "aXbc  ", 0},
  {"insert option, typed over",             Opt::kInsert,    "abc",    {'X', 'Y'},                   "XY    ", 0},
  {"insert refuses what would fall off",    Opt::kInsert,    "abcdef", {kHome, 'X'},                 "abcdef", 1},
  {"overtype option ignores Ins",           Opt::kOvertype,  "abc",    {kIns, kHome, 'X'},           "Xbc   ", 0},
  {"insert option ignores Ins",             Opt::kInsert,    "abc",    {kIns, kHome, 'X'},           "Xabc  ", 0},
  {"cursor keys, BkSp and Del",             Opt::kNone,      "abcdef", {kEnd, kBs, kHome, kDel, kRight, 'X'}, "bXde  ", 0},
  {"End goes after the last character",     Opt::kNone,      "ab",     {kEnd, 'c'},                  "abc   ", 0},
  {"BkSp at the start is refused",          Opt::kNone,      "ab",     {kBs, kLeft},                 "ab    ", 1},
  {"a refused key still types over",        Opt::kNone,      "ab",     {kBs, 'X'},                   "X     ", 1},
  {"a full field refuses more",             Opt::kNone,      "",       {'1','2','3','4','5','6','7'}, "123456", 1},
  {"Del after the end is refused",          Opt::kNone,      "abcdef", {kEnd, kDel},                 "abcdef", 1},
  {"Ctrl-Y clears from the cursor",         Opt::kNone,      "abcdef", {kRight, kRight, kCtrlY},     "ab    ", 0},
  {"Ctrl-Y at the start clears it all",     Opt::kNone,      "abcdef", {kCtrlY},                     "      ", 0},
  {"after Ctrl-Y typing edits in place",    Opt::kNone,      "abcdef", {kRight, kCtrlY, 'X'},        "aX    ", 0},
  {"upper case, also the value shown",      Opt::kUpper,     "abc",    {kEnd, 'd', 0xE9},            "ABCD\xE9 ", 0},
  {"upper case typed over",                 Opt::kUpper,     "abc",    {'x'},                        "X     ", 0},
  {"trim left when leaving",                Opt::kTrimLeft,  "   abc", {},                           "abc   ", 0},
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
  EXPECT_EQ(screen.text(3, 5, 6), "Z     ");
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
  EXPECT_EQ(var.str(), "Q     ");
}

// A city of 24 characters in a 25-character variable, shown in a field of 15: the field shows the
// part around the cursor and every way of leaving it keeps what the user did not edit.
TEST_F(EntryTest, AFieldNarrowerThanItsVariableScrollsAndKeepsTheWholeText) {
  struct Case {
    const char* what;
    std::vector<int> keys;  // then Enter
    const char* stored;
    const char* shown_last;  // the field as the user saw it at the last key
  };
  // clang-format off
  const Case cases[] = {
    {"left as it is",                {},                            "Saint-Jean-sur-Richelieu ", "Saint-Jean-sur-"},
    {"End shows the end",            {kEnd},                        "Saint-Jean-sur-Richelieu ", "-sur-Richelieu "},
    {"typing at the end",            {kEnd, 'x'},                   "Saint-Jean-sur-Richelieux", "-sur-Richelieux"},
    {"Home scrolls back",            {kEnd, kHome},                 "Saint-Jean-sur-Richelieu ", "Saint-Jean-sur-"},
    {"Right past the edge",          std::vector<int>(15, kRight),  "Saint-Jean-sur-Richelieu ", "aint-Jean-sur-R"},
    {"Left stays in the window",     {kEnd, kLeft, kLeft},          "Saint-Jean-sur-Richelieu ", "-sur-Richelieu "},
    {"Del in the shown part",        {kDel},                        "aint-Jean-sur-Richelieu  ", "aint-Jean-sur-R"},
    {"Ctrl-Y cuts only on purpose",  {kRight, kRight, kCtrlY},      "Sa                       ", "Sa             "},
    {"typed over",                   {'T', 'r', 'o', 'y'},          "Troy                     ", "Troy           "},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    String<25> city("Saint-Jean-sur-Richelieu");
    open_entry("@s15", city.ref(), Opt::kNone);
    EXPECT_EQ(screen.text(3, 5, 16), "Saint-Jean-sur- ");
    for (int k : c.keys) keys().key(k);
    keys().key(E);
    EXPECT_EQ(accept(), 1);
    EXPECT_EQ(city.str(), c.stored);
    EXPECT_EQ(HeadlessDriver::text_of(keys().seen().back(), 3, 5, 15), c.shown_last);
    EXPECT_EQ(screen.text(3, 5, 16), cp437_to_utf8(std::string(c.stored).substr(0, 15)) + " ");
    close_screen();
  }
}

TEST_F(EntryTest, TheCursorFollowsTheShownPart) {
  String<25> city("Saint-Jean-sur-Richelieu");
  open_entry("@s15", city.ref(), Opt::kNone);
  keys().keys({kEnd, E});
  accept();
  // After the last character (24): the window shows 10..24, the cursor on its last cell.
  EXPECT_EQ(keys().cursor_col(), 5 + 14);
  close_screen();
}

TEST_F(EntryTest, UpdateAndSelectAllTakeTheWholeTextOfANarrowField) {
  String<25> city("Saint-Jean-sur-Richelieu");
  open_entry("@s15", city.ref(), Opt::kNone);
  // update() with the start of the value on the screen keeps the rest.
  update();
  EXPECT_EQ(city.str(), "Saint-Jean-sur-Richelieu ");
  // A pass of select_all() likewise.
  select_all();
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(last_key(), key::kNone);
  EXPECT_EQ(city.str(), "Saint-Jean-sur-Richelieu ");
  // Typing interrupted by Esc at the end of the text: update() takes all of it.
  select_field(1);
  keys().keys({kEnd, 'x', key::kEsc});
  accept();
  update();
  EXPECT_EQ(city.str(), "Saint-Jean-sur-Richelieux");
  // The text on the display is taken when it is not the start of the value.
  city = "Saint-Jean-sur-Richelieu";
  display();
  show(3, 5, "Troy");
  update();
  EXPECT_EQ(city.str(), "Troyt-Jean-sur-          ");
}

TEST_F(EntryTest, TypingInterruptedByAnAlertedKeyIsTakenUpWhereItWas) {
  String<25> city("Saint-Jean-sur-Richelieu");
  open_entry("@s15", city.ref(), Opt::kNone);
  alert(key::f(8));
  keys().keys({kEnd, 'x', key::f(8)});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(last_key(), key::f(8));
  EXPECT_TRUE(field_changed());
  EXPECT_EQ(city.str(), "Saint-Jean-sur-Richelieu ");  // not taken yet
  // The next visit goes on at the cursor: no typing over, the window where it was.
  keys().keys({kBs, 'X', E});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(city.str(), "Saint-Jean-sur-RichelieuX");
  // Showing the value drops the typing: the field is entered afresh.
  select_field(1);
  keys().keys({kEnd, 'y', key::f(8)});
  accept();
  display();
  keys().keys({'Q', E});
  accept();
  EXPECT_EQ(city.str(), "Q                        ");
}

TEST_F(EntryTest, ACharacterTheCodePageLacksIsRefusedWithANotice) {
  std::vector<std::string> notices;
  set_notice_handler([&](std::string_view text) { notices.emplace_back(text); });
  String<6> var("abc");
  open_entry("@s6", var.ref(), Opt::kNone);
  keys().type("\u0141").type("\u20AC").type("\u65E5").type("\U0001F600");
  keys().type("\u00E9").key(E);  // é is in the code page
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(var.str(), "\x82     ");  // é typed over the text; the others refused
  EXPECT_EQ(keys().beeps(), 4);
  // The last, empty notice: the field was left, the notice holds no longer.
  EXPECT_EQ(notices, (std::vector<std::string>{
                         "Character not available: \u0141", "Character not available: \u20AC",
                         "Character not available: \u65E5", "Character not available: \U0001F600",
                         ""}));
  EXPECT_EQ(unavailable_character(), U'\U0001F600');
  // Without a handler only the beep.
  set_notice_handler(nullptr);
  select_field(1);
  keys().type("\u0141").key(E);
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(keys().beeps(), 5);
  EXPECT_EQ(notices.size(), 5u);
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
  keys().keys({kIns, 'X', E, kHome, 'Y', E});
  EXPECT_EQ(accept(), 1);
  EXPECT_EQ(accept(), 2);
  EXPECT_EQ(a.str(), "Xab ");
  EXPECT_EQ(b.str(), "Ycd ");
  EXPECT_TRUE(user_insert_mode());
}

}  // namespace
}  // namespace rt
