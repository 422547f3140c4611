// The month calendar on the headless screen: what it shows, and where its keys take the bar.
#include "ui/calendar/popcal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/screen/headless_fixture.h"
#include "platform/screen/key_names.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/date.h"

namespace {

namespace key = rt::key;
using rt::date;

// Runs the calendar from a script of keys and checks the date it returns, the beeps, and the
// screen as drawn. Keys are queued before POPCAL is called, because the call returns only once a
// key has closed the window. The driver keeps one picture of the display per key read, taken
// before that key acts, so picture 0 is the calendar as it opened. The key cases look at results
// and beeps; the remaining tests look at today's date, the pictures, or the display after closing.
class PopcalTest : public rt::testing::HeadlessTest {
 protected:
  // The calendar opens with no screen below, so its window lies at the top-left of the display.
  const rt::CellGrid& seen(size_t i) { return keys().seen().at(i); }
  // Asking for a picture beyond the last key read throws from at(), which fails the test rather
  // than reading past the end.
  std::string text_seen(size_t i, int row, int col, int width) {
    return rt::HeadlessDriver::text_of(seen(i), row, col, width);
  }
  // Rows and columns count from 1 here, as on the display, while the grid is indexed from 0.
  uint8_t attr_seen(size_t i, int row, int col) { return seen(i)[row - 1][col - 1].attr; }
};

// A result of 0 means the calendar was cancelled; beeps counts the refused keys in the script.
struct KeyCase {
  const char* name;
  int32_t start;
  std::vector<int> keys;
  int32_t result;
  int beeps;
};

// Names the codes so that a failed case can be read without looking up key numbers.
std::string keys_text(const std::vector<int>& codes) {
  std::string s;
  for (int code : codes) s += rt::key_name(code) + " ";
  return s;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace;
// without it a failure would print the struct as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "from day " << c.start << " keys " << keys_text(c.keys);
}

// HeadlessTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PopcalKeys : public rt::testing::HeadlessTest,
                   public ::testing::WithParamInterface<KeyCase> {};

// Paging keeps the bar's cell, not its day number. 15 January 2026 is in cell 4 + 15 = 19, and
// February 2026 starts on a Sunday, so PgDn lands on the 19th. 31 January is in cell 35, which
// February leaves blank, so the bar falls back to the 28th.
TEST_P(PopcalKeys, EndsOnTheExpectedDate) {
  const KeyCase& c = GetParam();
  for (int code : c.keys) keys().key(code);
  // Up and Down leave the month only from its first or last week row. From 1 January 2026 Up
  // reaches 25 December, a week earlier, but from the 4th, in the second row, it meets the blank
  // cell 1 and is refused.
  EXPECT_EQ(POPCAL(c.start), c.result) << keys_text(c.keys);
  // A refused key leaves the bar where it was and beeps once: PgDn and Ctrl-PgDn in December 2099
  // give two beeps and the same date.
  EXPECT_EQ(keys().beeps(), c.beeps) << keys_text(c.keys);
  // Keys left over would mean that the calendar closed before the end of the script.
  EXPECT_EQ(keys().keys_left(), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, PopcalKeys, ::testing::Values(
  KeyCase{"EnterTakesTheStartingDay",  date(15, 1, 2026), {key::kEnter},                  date(15, 1, 2026), 0},
  KeyCase{"EscCancels",                date(15, 1, 2026), {key::kRight, key::kEsc},       0,                 0},
  KeyCase{"CtrlEscCancels",            date(15, 1, 2026), {key::kCtrlEsc},                0,                 0},
  KeyCase{"LeftAndRightMoveADay",      date(15, 1, 2026), {key::kLeft, key::kLeft, key::kRight, key::kEnter},
                                                                                           date(14, 1, 2026), 0},
  KeyCase{"RightWrapsToTheNextWeek",   date(10, 1, 2026), {key::kRight, key::kEnter},     date(11, 1, 2026), 0},
  KeyCase{"LeftOfTheFirstIsRefused",   date(1, 1, 2026),  {key::kLeft, key::kEnter},      date(1, 1, 2026),  1},
  KeyCase{"DownMovesAWeek",            date(10, 1, 2026), {key::kDown, key::kEnter},      date(17, 1, 2026), 0},
  KeyCase{"UpOntoABlankCellIsRefused", date(4, 1, 2026),  {key::kUp, key::kEnter},        date(4, 1, 2026),  1},
  KeyCase{"DownOntoABlankCellIsRefused", date(25, 3, 2026), {key::kDown, key::kEnter},    date(25, 3, 2026), 1},
  KeyCase{"UpOnTheFirstRowGoesBackAMonth", date(1, 1, 2026), {key::kUp, key::kEnter},     date(25, 12, 2025), 0},
  KeyCase{"DownOnTheLastRowGoesOnAMonth",  date(31, 1, 2026), {key::kDown, key::kEnter},  date(7, 2, 2026), 0},
  KeyCase{"PgDnKeepsTheCell",          date(15, 1, 2026), {key::kPgDn, key::kEnter},      date(19, 2, 2026), 0},
  KeyCase{"PgDnFrom31JanuaryToABlankCellTakesTheLastDay",
                                       date(31, 1, 2026), {key::kPgDn, key::kRight, key::kEnter},
                                                                                           date(28, 2, 2026), 1},
  KeyCase{"PgUpToABlankCellTakesTheFirstDay", date(1, 3, 2026), {key::kPgUp, key::kEnter}, date(1, 2, 2026), 0},
  KeyCase{"PgUpFromJanuaryWrapsToDecember", date(15, 1, 2026), {key::kPgUp, key::kEnter}, date(18, 12, 2025), 0},
  KeyCase{"PgDnFromDecemberWrapsToJanuary", date(18, 12, 2025), {key::kPgDn, key::kEnter}, date(15, 1, 2026), 0},
  KeyCase{"CtrlPgDnGoesOnAYear",       date(15, 1, 2026), {key::kCtrlPgDn, key::kEnter},  date(14, 1, 2027), 0},
  KeyCase{"CtrlPgUpGoesBackAYear",     date(14, 1, 2027), {key::kCtrlPgUp, key::kEnter},  date(15, 1, 2026), 0},
  KeyCase{"CtrlHomeGoesBackToTheStart", date(15, 1, 2026), {key::kPgDn, key::kCtrlPgDn, key::kRight, key::kCtrlHome, key::kEnter},
                                                                                           date(15, 1, 2026), 0},
  KeyCase{"NoMonthAfter2099",          date(15, 12, 2099), {key::kPgDn, key::kCtrlPgDn, key::kEnter},
                                                                                           date(15, 12, 2099), 2},
  KeyCase{"NoMonthBefore1801",         date(2, 1, 1801),  {key::kPgUp, key::kUp, key::kEnter},
                                                                                           date(2, 1, 1801),  2}),
  [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PopcalTest, NoDateOpensOnToday) {
  // The clock must be set before the call, since a start of 0 makes the calendar take its date
  // from there.
  screen.clock().set_date(date(20, 1, 2026));
  keys().key(key::kEnter);
  EXPECT_EQ(POPCAL(0), date(20, 1, 2026));
}

TEST_F(PopcalTest, ShowsTitleWeekdaysDaysAndTheBarInTheirColours) {
  // Two keys give two pictures: January as opened, then February as PgDn left it, taken when Esc
  // was read.
  keys().keys({key::kPgDn, key::kEsc});
  POPCAL(date(31, 1, 2026));

  // January 2026: the 1st on a Thursday, five week rows, the bar on the 31st (Saturday).
  EXPECT_EQ(text_seen(0, 3, 8, 15), " January, 2026 ");
  EXPECT_EQ(text_seen(0, 4, 5, 20), "Su Mo Tu We Th Fr Sa");
  // Seven two-digit days with a space between them take 20 columns. Thursday's cell starts at
  // column 5 + 4 * 3 = 17, and the 1 is right-aligned in it.
  EXPECT_EQ(text_seen(0, 5, 5, 20), "             1  2  3");
  EXPECT_EQ(text_seen(0, 9, 5, 20), "25 26 27 28 29 30 31");
  // The sixth week row is part of the window even when the month does not reach it.
  EXPECT_EQ(text_seen(0, 10, 5, 20), std::string(20, ' '));
  // The 31st is in cell 35, so at row 9, column 23. The bar covers both digits and swaps the two
  // colours of the other days; column 20, the 30th, keeps the ordinary ones.
  EXPECT_EQ(attr_seen(0, 9, 23), 0x76);
  EXPECT_EQ(attr_seen(0, 9, 24), 0x76);
  EXPECT_EQ(attr_seen(0, 9, 20), 0x67);
  EXPECT_EQ(attr_seen(0, 3, 8), 0x67);

  // The frame in yellow on brown, its shadow dark grey.
  EXPECT_EQ(text_seen(0, 2, 3, 24), "█" + rt::run("▀", 22) + "█");
  EXPECT_EQ(text_seen(0, 6, 3, 1), "█");
  EXPECT_EQ(text_seen(0, 6, 26, 1), "█");
  EXPECT_EQ(text_seen(0, 11, 4, 1), "▄");
  // Opposite corners of the frame, which spans rows 2 to 11 and columns 3 to 26.
  EXPECT_EQ(attr_seen(0, 2, 3), 0x6E);
  EXPECT_EQ(attr_seen(0, 11, 26), 0x6E);
  // The shadow is the frame's outline moved one row down and one column right, so it shows in row
  // 12 from column 4 and in column 27 from row 3.
  EXPECT_EQ(attr_seen(0, 12, 4), 0x08);
  EXPECT_EQ(attr_seen(0, 12, 27), 0x08);
  EXPECT_EQ(attr_seen(0, 3, 27), 0x08);
  EXPECT_EQ(attr_seen(0, 12, 3), 0x07);  // the shadow is offset by one

  // February 2026 after PgDn: four rows, the bar on the 28th in the fourth row.
  EXPECT_EQ(text_seen(1, 3, 8, 15), "February, 2026 ");
  EXPECT_EQ(text_seen(1, 5, 5, 20), " 1  2  3  4  5  6  7");
  EXPECT_EQ(text_seen(1, 8, 5, 20), "22 23 24 25 26 27 28");
  // January had its 25th to 31st in this row, so paging has to blank the days of the month before.
  EXPECT_EQ(text_seen(1, 9, 5, 20), std::string(20, ' '));
  EXPECT_EQ(attr_seen(1, 8, 23), 0x76);
  // The bar stood here in January; its old cell must get the ordinary colour back.
  EXPECT_EQ(attr_seen(1, 9, 23), 0x67);
}

// Six blanks and 31 days take 37 cells, so the 30th and 31st fall into cells 36 and 37, the start
// of the sixth row.
TEST_F(PopcalTest, A31DayMonthStartingOnSaturdayUsesAllSixRows) {
  keys().key(key::kEsc);
  POPCAL(date(1, 8, 2026));
  // The title is centred in 15 columns. "August, 2026" leaves three spare, and the odd one goes to
  // the right.
  EXPECT_EQ(text_seen(0, 3, 8, 15), " August, 2026  ");
  EXPECT_EQ(text_seen(0, 5, 5, 20), "                   1");
  EXPECT_EQ(text_seen(0, 10, 5, 20), "30 31               ");
  EXPECT_EQ(attr_seen(0, 5, 23), 0x76);
}

TEST_F(PopcalTest, ClosingRestoresWhatTheWindowCovered) {
  keys().key(key::kEnter);
  POPCAL(date(15, 1, 2026));
  // This reads the display as it is after the call, not a picture from a key read, which would
  // still show the window.
  EXPECT_EQ(screen.text(2, 3, 24), std::string(24, ' '));
  EXPECT_EQ(screen.attr(2, 3), 0x07);
  // This cell lay under the shadow, outside the frame, so the restored area must include the
  // shadow.
  EXPECT_EQ(screen.attr(12, 4), 0x07);
  EXPECT_EQ(rt::open_screen_count(), 0);
}

}  // namespace
