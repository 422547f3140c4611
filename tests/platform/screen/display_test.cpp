// Drawing directly on the virtual screen, and the headless driver's script.
#include "platform/screen/display.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/screen/headless_fixture.h"
#include "platform/screen/key_names.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"

namespace rt {
namespace {

using DisplayTest = testing::HeadlessTest;

TEST_F(DisplayTest, ShowBlankAndColourClipAtTheEdges) {
  set_colour(0x1F);
  show(1, 76, "abcdefgh");  // cut at column 80
  EXPECT_EQ(screen.text(1, 76, 5), "abcde");
  EXPECT_EQ(screen.attr(1, 80), 0x1F);
  show(25, 1, "\xC4\xB3", 0x70);  // code page 437 ─ │
  EXPECT_EQ(screen.text(25, 1, 2), "─│");
  blank(0, 79, 3, 10);  // rows 1..2, columns 79..80 on the display
  EXPECT_EQ(screen.text(1, 76, 5), "abc  ");
  colour_area(24, 1, 5, 1, 0x4E);
  EXPECT_EQ(screen.attr(25, 1), 0x4E);
  EXPECT_EQ(screen.text(25, 1, 1), "─");
  EXPECT_EQ(screen.attr(25, 2), 0x70);
}

TEST_F(DisplayTest, ScrollMovesRowsAndBlanksTheVacatedOnesKeepingTheirColours) {
  for (int r = 1; r <= 5; ++r) show(r, 1, std::string(4, '0' + r), static_cast<uint8_t>(r));
  scroll(2, 2, 3, 2, 1);  // rows 2..4, columns 2..3 up by one
  EXPECT_EQ(screen.text(1, 1, 4), "1111");
  EXPECT_EQ(screen.text(2, 1, 4), "2332");
  EXPECT_EQ(screen.text(3, 1, 4), "3443");
  EXPECT_EQ(screen.text(4, 1, 4), "4  4");
  EXPECT_EQ(screen.attr(4, 2), 4);  // the attribute of the row that was there
  EXPECT_EQ(screen.attr(2, 2), 3);  // moved with its characters
  EXPECT_EQ(screen.text(5, 1, 4), "5555");
  scroll(1, 1, 5, 1, -2);  // column 1 down by two
  EXPECT_EQ(screen.text(1, 1, 1) + screen.text(2, 1, 1) + screen.text(3, 1, 1), "  1");
  EXPECT_EQ(screen.text(5, 1, 1), "3");
  scroll(1, 4, 5, 1, 9);  // more lines than rows: all blank
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(screen.text(r, 4, 1), " ");
}

// A message naming a character the code page lacks shows the character itself; anything drawn
// over it with code page text replaces it.
TEST_F(DisplayTest, ShowUnicodeKeepsCharactersTheCodePageLacks) {
  show_unicode(2, 1, "a\u0141\u65E5b\u00E9", 0x1F);
  EXPECT_EQ(screen.text(2, 1, 6), "a\u0141\u65E5 b\u00E9");  // the wide one covers a blank
  EXPECT_EQ(screen.ch(2, 2), '?');                         // what code page readers see
  EXPECT_EQ(screen.ch(2, 6), 0x82);                        // é is in the code page
  EXPECT_EQ(screen.attr(2, 3), 0x1F);
  show(2, 2, "x");
  scroll(2, 3, 1, 1, 1);
  EXPECT_EQ(screen.text(2, 1, 6), "ax  b\u00E9");
}

TEST_F(DisplayTest, CursorAndBeepReachTheDriver) {
  place_cursor(12, 40);
  refresh();
  EXPECT_TRUE(keys().cursor_visible());
  EXPECT_EQ(keys().cursor_row(), 12);
  EXPECT_EQ(keys().cursor_col(), 40);
  EXPECT_EQ(cursor_row(), 12);
  place_cursor(26, 1);  // outside: hidden
  EXPECT_FALSE(cursor_visible());
  place_cursor(3, 3);
  hide_cursor();
  refresh();
  EXPECT_FALSE(keys().cursor_visible());
  beep();
  beep();
  EXPECT_EQ(keys().beeps(), 2);
}

TEST_F(DisplayTest, AnEmptyScriptAnswersEscThenStopsARunawayLoop) {
  keys().key('a');
  EXPECT_EQ(ask_key(), 'a');
  EXPECT_EQ(ask_key(), key::kEsc);
  EXPECT_EQ(keys().runouts(), 1);
  EXPECT_THROW(
      {
        for (;;) ask_key();  // a loop that ignores Esc
      },
      std::runtime_error);
}

TEST(KeyName, NamesEveryKindOfCode) {
  EXPECT_EQ(key_name(key::kEnter), "Enter");
  EXPECT_EQ(key_name(key::kCtrlSpace), "Ctrl-Space");
  EXPECT_EQ(key_name(key::ctrl('a')), "Ctrl-A");
  EXPECT_EQ(key_name(key::alt('C')), "Alt-C");
  EXPECT_EQ(key_name(key::alt_digit(7)), "Alt-7");
  EXPECT_EQ(key_name(key::f(10)), "F10");
  EXPECT_EQ(key_name(key::alt_f(1)), "Alt-F1");
  EXPECT_EQ(key_name(key::shift_f(3)), "Shift-F3");
  EXPECT_EQ(key_name('x'), "'x'");
  EXPECT_EQ(key_name(key::kHelp), "help (7000)");
  EXPECT_EQ(key_name(key::unavailable(U'\u0141')), "unavailable U+0141");
  EXPECT_EQ(key_name(4000), "key 4000");
}

}  // namespace
}  // namespace rt
