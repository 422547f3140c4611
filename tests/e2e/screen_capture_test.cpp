// The SGR parser and the captured screen: styles, carried state, cells and text search.
#include "e2e/screen_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// A style with these two colours and every flag off, the base on which the table builds its
// expected values.
CellStyle styled(int fg, int bg) {
  CellStyle s;
  s.fg = fg;
  s.bg = bg;
  return s;
}

// Takes the style by value and returns the changed copy, so calls can be nested to set several
// flags and constants such as kPlain stay as they are.
CellStyle with(CellStyle s, bool CellStyle::*flag) {
  s.*flag = true;
  return s;
}

// One row of the table. `before` matters for resets and for input that must change nothing: on a
// plain style neither could be told from a parser that ignored the parameters.
struct SgrCase {
  const char* params;
  CellStyle before;
  CellStyle after;
};

// Lets GoogleTest print a failing case readably, by its parameters and starting style, where it
// would otherwise show raw bytes.
std::ostream& operator<<(std::ostream& os, const SgrCase& c) {
  return os << "\"" << c.params << "\" on " << c.before;
}

class SgrTest : public ::testing::TestWithParam<SgrCase> {};

TEST_P(SgrTest, AppliesParametersAsATerminalDoes) {
  CellStyle style = GetParam().before;
  apply_sgr(style, GetParam().params);
  EXPECT_EQ(style, GetParam().after);
}

using namespace colour;
const CellStyle kPlain;
// Both colours and three flags are set, so a reset that misses one of them shows up, and so does
// an off code that clears too much.
const CellStyle kBusy =
    with(with(with(styled(kRed, kBlue), &CellStyle::bold), &CellStyle::blink), &CellStyle::reverse);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SgrTest, ::testing::Values(
    SgrCase{"",              kBusy,  kPlain},
    SgrCase{"0",             kBusy,  kPlain},
    SgrCase{"1",             kPlain, with(kPlain, &CellStyle::bold)},
    SgrCase{"5",             kPlain, with(kPlain, &CellStyle::blink)},
    SgrCase{"7",             kPlain, with(kPlain, &CellStyle::reverse)},
    SgrCase{"4",             kPlain, with(kPlain, &CellStyle::underline)},
    SgrCase{"4:0",           with(kPlain, &CellStyle::underline), kPlain},
    SgrCase{"4:3",           kPlain, with(kPlain, &CellStyle::underline)},
    SgrCase{"22;25;27",      kBusy,  styled(kRed, kBlue)},
    SgrCase{"31",            kPlain, styled(kRed, kDefaultColour)},
    SgrCase{"44",            kPlain, styled(kDefaultColour, kBlue)},
    SgrCase{"1;33;41",       kPlain, with(styled(kYellow, kRed), &CellStyle::bold)},
    SgrCase{"93;104",        kPlain, styled(kBright + kYellow, kBright + kBlue)},
    SgrCase{"39;49",         kBusy,  with(with(with(kPlain, &CellStyle::bold), &CellStyle::blink),
                                          &CellStyle::reverse)},
    SgrCase{"38;5;196",      kPlain, styled(196, kDefaultColour)},
    SgrCase{"48;5;17;1",     kPlain, with(styled(kDefaultColour, 17), &CellStyle::bold)},
    SgrCase{"38:5:208",      kPlain, styled(208, kDefaultColour)},
    SgrCase{"38;2;10;20;30", kPlain, styled(true_colour(10, 20, 30), kDefaultColour)},
    SgrCase{"48:2::1:2:3",   kPlain, styled(kDefaultColour, true_colour(1, 2, 3))},
    SgrCase{"38;5",          kBusy,  kBusy},                       // cut short: no change
    SgrCase{"38;5;300;1",    kPlain, with(kPlain, &CellStyle::bold)},  // out of range colour
    SgrCase{"38;2;1;2;5",    kPlain, styled(true_colour(1, 2, 5), kDefaultColour)},  // 5 is blue, not blink
    SgrCase{"999;31",        kPlain, styled(kRed, kDefaultColour)}));
// clang-format on

TEST(ScreenParseTest, CarriesStyleAcrossRowsAndPadsBlankCells) {
  // Red and bold are set once, before "ab", and reset after "cd". The last newline moves to row 2,
  // which gets no text and stays blank.
  Screen screen = Screen::parse("\x1b[1;31mab\ncd\x1b[0m e\n", 3, 6);
  ASSERT_EQ(screen.rows(), 3);
  EXPECT_EQ(screen.line(0), "ab    ");
  EXPECT_EQ(screen.line(1), "cd e  ");
  EXPECT_EQ(screen.line(2), "      ");
  CellStyle red_bold = with(styled(colour::kRed, kDefaultColour), &CellStyle::bold);
  EXPECT_EQ(screen.style(0, 1), red_bold);
  EXPECT_EQ(screen.style(1, 0), red_bold);  // the colour goes on past the line end
  // This blank was written after the reset, unlike the cell at column 5, which has the same style
  // because no text reached it.
  EXPECT_EQ(screen.style(1, 2), CellStyle());
  EXPECT_EQ(screen.style(1, 5), CellStyle());  // never written: default
  // Row 3 and, below, column 6 are the first positions past a screen of 3 by 6.
  EXPECT_THROW(screen.cell(3, 0), std::out_of_range);
  EXPECT_THROW(screen.cell(0, 6), std::out_of_range);
}

TEST(ScreenParseTest, KeepsUtf8CellsAndSkipsOtherSequences) {
  // A box corner, an accented letter built with a combining mark, a cursor move and a title.
  Screen screen = Screen::parse(
      "\xe2\x95\x94"
      "e\xcc\x81"
      "\x1b[2Kx\x1b]0;title\a\x1b[44my",
      1, 5);
  // Three bytes in one cell: the character is kept whole, not split by bytes.
  EXPECT_EQ(screen.cell(0, 0).ch, "\xe2\x95\x94");
  EXPECT_EQ(screen.cell(0, 1).ch, "e\xcc\x81");
  // The literal is split because a hex escape takes every hex digit after it, and the "e" would
  // become part of "\x94". The row has four characters and one blank of padding; nothing of the
  // erase sequence or the title is left in it.
  EXPECT_EQ(screen.line(0),
            "\xe2\x95\x94"
            "e\xcc\x81"
            "xy ");
  // Column 3 holds the "y": the accent took no column of its own and the skipped sequences took
  // none either.
  EXPECT_EQ(screen.style(0, 3).bg, colour::kBlue);
  // Stops the test here if nothing is found, since the next line dereferences the result.
  ASSERT_TRUE(screen.find("xy").has_value());
  // Six bytes stand before the "x", in two cells.
  EXPECT_EQ(*screen.find("xy"), std::make_pair(0, 2));  // a cell column, not a byte offset
}

TEST(ScreenParseTest, DropsTextPastTheEdges) {
  Screen screen = Screen::parse("abcdef\n1\n2\n3\n", 2, 4);
  // Four columns keep "abcd" and drop "ef" without wrapping it into the next row. The second line
  // is padded to the full width, and "2" and "3" fall on rows 2 and 3, past the last one.
  EXPECT_EQ(screen.lines(), (std::vector<std::string>{"abcd", "1   "}));
  EXPECT_FALSE(screen.contains("ef"));
  EXPECT_FALSE(screen.contains("2"));
}

TEST(ScreenParseTest, FindsTextWithinOneRowOnly) {
  Screen screen = Screen::parse("left\nright\n", 2, 8);
  // In "right" the "g" is at column 2, on the second row, which is row 1.
  EXPECT_EQ(screen.find("ght"), std::make_optional(std::make_pair(1, 2)));
  // The rows are searched one at a time, so text that ends one row and starts the next does not
  // match.
  EXPECT_FALSE(screen.contains("leftright"));
  EXPECT_FALSE(screen.contains(""));
}

TEST(ScreenParseTest, DumpFramesEveryRowWithItsNumber) {
  Screen screen = Screen::parse("hi\n", 2, 3);
  // The short row is padded to three columns and the unwritten row is printed too, so the frame
  // keeps its shape.
  EXPECT_EQ(screen.dump(), "   +---+\n 0 |hi |\n 1 |   |\n   +---+\n");
}

}  // namespace
}  // namespace e2e
