// Opening and closing screens: placement, what is saved and restored, colours, texts and areas.
#include "platform/screen/screens.h"

#include <gtest/gtest.h>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keys.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

using ScreensTest = testing::HeadlessTest;

// A display with a different character and colour in every cell, so that any cell a window fails
// to restore shows.
void paint_pattern() {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c)
      put_cell(
          r, c,
          Cell{static_cast<uint8_t>('A' + (r * 7 + c) % 26), static_cast<uint8_t>((r + c) % 0x80)});
}

ScreenDesc window(int rows, int cols, int row, int col, Colour colour) {
  return {.rows = rows, .cols = cols, .row = row, .col = col, .colour = colour};
}

TEST_F(ScreensTest, WindowsRestoreCellsAndColourWhenClosedInTurn) {
  paint_pattern();
  set_colour(0x1E);
  const CellGrid before = cells();

  open_screen(window(13, 25, 20, 75, Colour(0x17)));  // ends on row 19, columns 51..75
  EXPECT_EQ(screen_origin(), (Position{7, 51}));
  EXPECT_EQ(current_colour(), 0x17);
  EXPECT_EQ(screen.ch(7, 51), ' ');
  EXPECT_EQ(screen.attr(19, 75), 0x17);
  EXPECT_EQ(screen.ch(19, 76), before[18][75].ch);  // just outside is untouched
  const CellGrid with_first = cells();

  open_screen(window(5, 10, 10, 60, Colour(0x4F)));
  EXPECT_EQ(open_screen_count(), 2);
  close_screen();
  EXPECT_EQ(cells(), with_first);
  EXPECT_EQ(current_colour(), 0x17);

  close_screen();
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(current_colour(), 0x1E);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(ScreensTest, ClosingWithNoScreenOpenIsAFatalStopAndChangesNothing) {
  paint_pattern();
  const CellGrid before = cells();
  close_screen();
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_EQ(fatal_texts[0], "Screen closed when no screen is open");
  EXPECT_EQ(cells(), before);
}

TEST_F(ScreensTest, KeepBackgroundLeavesTheCellsAndSaveDisplayRestoresAll) {
  paint_pattern();
  const CellGrid before = cells();
  ScreenDesc form = window(5, 20, 3, 3, Colour(0x17));
  form.keep_background = true;
  open_screen(form);
  EXPECT_EQ(cells(), before);  // nothing cleared

  // A full screen that saves the whole display; a window drawn over it is written over by
  // the full screen's restore too.
  open_screen({.colour = 0x30, .save_display = true});
  EXPECT_EQ(screen.row_text(25), std::string(80, ' '));
  EXPECT_EQ(screen.attr(25, 80), 0x30);
  close_screen();
  close_screen();
  EXPECT_EQ(cells(), before);
}

TEST_F(ScreensTest, InheritTakesTheAttributeOnTheDisplayAndModifiersApply) {
  colour_area(1, 1, 25, 80, 0x1E);  // yellow on blue everywhere
  colour_area(5, 10, 1, 1, 0x42);   // green on red where one field starts
  ScreenDesc full{.keep_background = true};  // inherits: 1E
  full.fields = {
      text(2, 1, "plain"),                                           // inherits 1E
      text(3, 1, "bright", Colour(0x12).with_bright()),              // 1A
      text(4, 1, "blink", Colour(0x12).with_blink()),                // 92
      text(5, 10, "r", Colour::inherit().with_reverse()),            // 42 reversed: 24
      text(6, 1, "all", Colour(0x97).with_reverse().with_bright()),  // 97|08 = 9F, reversed F9
  };
  open_screen(full);
  EXPECT_EQ(current_colour(), 0x1E);
  EXPECT_EQ(screen.attr(2, 1), 0x1E);
  EXPECT_EQ(screen.attr(3, 6), 0x1A);
  EXPECT_EQ(screen.attr(4, 1), 0x92);
  EXPECT_EQ(screen.attr(5, 10), 0x24);
  EXPECT_EQ(screen.attr(6, 1), 0xF9);
  EXPECT_EQ(screen.text(3, 1, 6), "bright");
}

TEST_F(ScreensTest, ColourAreasThenTextsWithUnchangedCellsAndRepeats) {
  show(2, 1, "0123456789", 0x07);
  String<1> index;
  ScreenDesc full{.colour = 0x07, .keep_background = true};
  // clang-format off
  full.fields = {
      colour_area(2, 1, 1, 4, Colour(0x70)),                 // attribute only
      colour_area(4, 1, 2, 3, Colour(0x1F), true),           // filled with blanks
      text(2, 3, "[" + unchanged(4) + "]"),                  // frame over what is there
      text(7, 1, "┌" + run("─", 3) + "┐"),
      repeat_group(3, 2, 1, 10),
        text(10, 1, "│"),
        colour_area(10, 2, 1, 2, Colour(0x4F)),
      end_repeat(),
  };
  // clang-format on
  open_screen(full);
  EXPECT_EQ(screen.text(2, 1, 10), "01[3456]89");
  EXPECT_EQ(screen.attr(2, 1), 0x70);
  EXPECT_EQ(screen.attr(2, 3), 0x70);  // the text inherits the area's colour
  EXPECT_EQ(screen.attr(2, 5), 0x07);
  EXPECT_EQ(screen.text(7, 1, 5), "┌───┐");
  EXPECT_EQ(screen.text(4, 1, 3), "   ");
  EXPECT_EQ(screen.attr(5, 3), 0x1F);
  // Three rows down and two blocks ten columns across.
  for (int row : {10, 11, 12})
    for (int col : {1, 11}) {
      EXPECT_EQ(screen.text(row, col, 1), "│") << row << "," << col;
      EXPECT_EQ(screen.attr(row, col + 1), 0x4F) << row << "," << col;
    }
  EXPECT_EQ(screen.text(13, 1, 1), " ");
  EXPECT_EQ(screen.text(10, 21, 1), " ");
}

TEST_F(ScreensTest, ABoxFillsItsAreaCastsItsShadowAndDrawsItsFrameInListOrder) {
  show(7, 1, std::string(80, 'x'), 0x07);
  ScreenDesc w = window(6, 8, 2, 3, Colour(0x1F));  // display rows 2..7, columns 3..10
  // clang-format off
  w.fields = {
      text(1, 2, "hidden"),                                        // the frame is drawn over it
      box(1, 1, 5, 7, {.frame = 0x1A, .fill = 0x17, .shadow = true}),
      colour_area(3, 3, 1, 2, Colour(0x4E)),                       // after the fill: it stays
      text(1, 3, "Ti"),                                            // a title over the frame
  };
  // clang-format on
  open_screen(w);
  EXPECT_EQ(screen.text(2, 3, 7), "┌─Ti──┐");
  EXPECT_EQ(screen.text(3, 3, 7), "│     │");
  EXPECT_EQ(screen.text(6, 3, 7), "└─────┘");
  EXPECT_EQ(screen.attr(2, 3), 0x1A);
  EXPECT_EQ(screen.attr(6, 9), 0x1A);
  EXPECT_EQ(screen.attr(2, 5), 0x1A);  // the title inherits the frame's colour
  EXPECT_EQ(screen.attr(3, 4), 0x17);
  EXPECT_EQ(screen.attr(4, 5), 0x4E);
  // The shadow: one row below and one column right, offset by one; its characters stay.
  EXPECT_EQ(screen.attr(7, 3), 0x1F);
  for (int col = 4; col <= 10; ++col) EXPECT_EQ(screen.attr(7, col), kShadowColour) << col;
  for (int row = 3; row <= 7; ++row) EXPECT_EQ(screen.attr(row, 10), kShadowColour) << row;
  EXPECT_EQ(screen.attr(2, 10), 0x1F);
  close_screen();
  EXPECT_EQ(screen.text(7, 1, 10), std::string(10, 'x'));
}

TEST_F(ScreensTest, EachBoxLineHasItsCornersRunsAndSides) {
  struct Case {
    BoxLine line;
    const char* top;
    const char* middle;
    const char* bottom;
  };
  const Case cases[] = {
      {BoxLine::kSingle, "┌──┐", "│  │", "└──┘"},
      {BoxLine::kDouble, "╔══╗", "║  ║", "╚══╝"},
      {BoxLine::kBlock, "█▀▀█", "█  █", "█▄▄█"},
      {BoxLine::kInnerBlock, "▄▄▄▄", "█  █", "▀▀▀▀"},
  };
  for (const Case& c : cases) {
    ScreenDesc w = window(4, 4, 10, 10, Colour(0x30));
    w.fields = {box(1, 1, 4, 4, {.line = c.line})};
    open_screen(w);
    EXPECT_EQ(screen.text(10, 10, 4), c.top);
    EXPECT_EQ(screen.text(11, 10, 4), c.middle);
    EXPECT_EQ(screen.text(12, 10, 4), c.middle);
    EXPECT_EQ(screen.text(13, 10, 4), c.bottom);
    EXPECT_EQ(screen.attr(13, 13), 0x30);  // an inheriting frame takes the window's colour
    close_screen();
  }
}

TEST_F(ScreensTest, AWindowNearTheFieldOpensBelowAndRightOfIt) {
  String<12> name;
  ScreenDesc form = window(10, 40, 3, 5, Colour(0x17));
  form.fields = {entry_field(2, 3, "@s12", name, "NAME")};  // display row 4, column 7
  open_screen(form);
  alert(key::ctrl('C'));
  keys().key(key::ctrl('C'));
  ASSERT_EQ(accept(), 1);

  ScreenDesc popup = window(6, 20, 1, 1, Colour(0x4F));
  popup.near_field = true;
  open_screen(popup);
  EXPECT_EQ(screen_origin(), (Position{5, 19}));  // the row below, just right of the 12 cells
  close_screen();
}

}  // namespace
}  // namespace rt
