// MESSAGE on the headless screen: the box, its shadow over the kept background, the centred
// text and the hint, and the display restored afterwards.
#include "ui/shared/message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"

namespace {

namespace key = rt::key;

class MessageTest : public rt::testing::HeadlessTest {
 protected:
  // A background of dots in light grey on black, to show what the window keeps.
  void fill_background() {
    for (int row = 1; row <= 25; ++row) rt::show(row, 1, std::string(80, '.'), 0x07);
  }
  const rt::CellGrid& shown() { return keys().seen().back(); }
  std::string text(int row, int col, int width) {
    return rt::HeadlessDriver::text_of(shown(), row, col, width);
  }
  uint8_t attr(int row, int col) { return shown()[row - 1][col - 1].attr; }
};

TEST_F(MessageTest, TheBoxItsShadowTextAndHint) {
  fill_background();
  keys().key(key::kEsc);
  MESSAGE("Currently selected file cannot be deleted");
  ASSERT_EQ(keys().seen().size(), 1u);

  // The block frame on window rows 1..6 (display rows 8..13, columns 7..74).
  EXPECT_EQ(text(8, 7, 68), "█" + rt::run("▀", 66) + "█");
  EXPECT_EQ(text(9, 7, 1), "█");
  EXPECT_EQ(text(9, 74, 1), "█");
  EXPECT_EQ(text(13, 7, 2), "█▄");
  EXPECT_EQ(text(13, 73, 2), "▄█");
  for (int row = 8; row <= 13; ++row)
    for (int col = 7; col <= 74; ++col) {
      if (row == 12 && col >= 34 && col <= 47) continue;  // the hint, below
      ASSERT_EQ(attr(row, col), 0x17) << row << "," << col;
    }

  // The shadow: row 14 from column 8 and column 75 from row 9, over the background's dots.
  for (int col = 8; col <= 75; ++col) {
    EXPECT_EQ(attr(14, col), 0x08) << col;
    EXPECT_EQ(text(14, col, 1), ".");
  }
  for (int row = 9; row <= 14; ++row) EXPECT_EQ(attr(row, 75), 0x08) << row;
  EXPECT_EQ(attr(14, 7), 0x07);
  EXPECT_EQ(attr(8, 75), 0x07);
  EXPECT_EQ(attr(15, 8), 0x07);

  // The text centred in the 64 columns from window column 3, on an empty row 4.
  EXPECT_EQ(text(10, 9, 64), rt::center("Currently selected file cannot be deleted", 64));
  EXPECT_EQ(text(11, 9, 64), std::string(64, ' '));

  // The hint from window column 28: the keys bright.
  EXPECT_EQ(text(12, 34, 14), "Esc or F7 Exit");
  const struct {
    int col;
    uint8_t attr;
  } hint[] = {{34, 0x1F}, {36, 0x1F}, {37, 0x17}, {38, 0x17},
              {41, 0x1F}, {42, 0x1F}, {44, 0x17}, {47, 0x17}};
  for (const auto& h : hint) EXPECT_EQ(attr(12, h.col), h.attr) << h.col;

  // Closed again: the background is back and the key stays the last key.
  EXPECT_EQ(screen.text(8, 1, 80), std::string(80, '.'));
  EXPECT_EQ(screen.attr(10, 20), 0x07);
  EXPECT_EQ(rt::last_key(), key::kEsc);
  EXPECT_EQ(rt::open_screen_count(), 0);
}

TEST_F(MessageTest, AnyKeyEndsItAndTheHelpKeyShowsItsHelpFirst) {
  std::vector<std::string> helps;
  rt::set_help_handler([&](const std::string& id) { helps.push_back(id); });
  keys().keys({key::kHelp, 'x'});
  MESSAGE("Saved");
  EXPECT_EQ(helps, std::vector<std::string>{"MESSAGE"});
  EXPECT_EQ(rt::last_key(), 'x');
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(MessageTest, LongTextsWrapAtABlankOntoTheNextRow) {
  const std::string a60(60, 'a');
  struct Case {
    std::string text;
    std::string first, second;
  };
  const Case cases[] = {
      {"  short  ", "short", ""},
      {std::string(64, 'x'), std::string(64, 'x'), ""},
      {a60 + " word and more", a60, "word and more"},
      {a60 + " wordy", a60, "wordy"},
      {std::string(70, 'y'), std::string(64, 'y'), "yyyyyy"},
      {"one " + std::string(200, 'z'), "one", std::string(64, 'z')},
  };
  for (const Case& c : cases) {
    const MessageLines lines = message_lines(c.text);
    EXPECT_EQ(lines.first, c.first) << c.text;
    EXPECT_EQ(lines.second, c.second) << c.text;
  }

  keys().key(key::kEnter);
  MESSAGE(a60 + " word and more");
  EXPECT_EQ(rt::HeadlessDriver::text_of(keys().seen().back(), 11, 9, 64),
            rt::center("word and more", 64));
}

}  // namespace
