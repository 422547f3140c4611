// Pictures: the notation, formatting into exact widths, reading typed text, round trips.
#include "platform/value/picture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/value/clock.h"
#include "platform/value/date.h"
#include "platform/value/variables.h"

namespace rt {
namespace {

// Turns picture notations into Picture objects, then uses them in both directions: format gives
// text of the picture's exact width, parse_input reads typed text into a Value, and parse_into
// also stores it in a typed target. Tables of cases fix the individual rules, and sweeps then
// format values and read them back. Dates with a short or absent year depend on today, so the
// tests that use them put a FakeClock set to 22 December 2026 in force through a ScopedClock.
TEST(PictureParse, WidthsAndKinds) {
  struct Case {
    const char* notation;
    Picture::Kind kind;
    int width;
  };
  using K = Picture::Kind;
  // clang-format off
  const Case cases[] = {
      {"@s20", K::Text, 20},  {"@s1", K::Text, 1},    {"@d1", K::Date, 8},   {"@d2", K::Date, 10},
      {"@d4", K::Date, 21},   {"@t1", K::Time, 5},    {"@t01", K::Time, 5},  {"@n1", K::Number, 1},
      {"@n2", K::Number, 2},  {"@n3", K::Number, 3},  {"@n5", K::Number, 5}, {"@n6", K::Number, 6},
      {"@n7", K::Number, 7},  {"@n8", K::Number, 8},  {"@n4-", K::Number, 5},
      {"@n4_", K::Number, 4}, {"@n5_", K::Number, 5}, {"@n6_", K::Number, 6},
      {"@n07_", K::Number, 7}, {"@n08_", K::Number, 8}, {"@n5.1", K::Number, 5},
      {"@n6.1_", K::Number, 6}, {"@n9.2", K::Number, 9}, {"@N5", K::Number, 5},
  };
  // clang-format on
  for (const Case& c : cases) {
    Picture p = Picture::parse(c.notation);
    EXPECT_TRUE(p.valid()) << c.notation;
    EXPECT_EQ(p.kind(), c.kind) << c.notation;
    // A trailing '-' adds a column for the sign, so "@n4-" is 5 wide. A '_', a leading zero or
    // decimal places add none: "@n07_" is 7 wide and "@n9.2" is 9, with the point and commas
    // inside that width.
    EXPECT_EQ(p.width(), c.width) << c.notation;
    EXPECT_EQ(p.numeric(), c.kind == K::Number) << c.notation;
  }
}

TEST(PictureParse, MalformedNotationsAreInvalidAndInert) {
  for (const char* bad : {"", "@", "s20", "@s", "@s0", "@x5", "@d3", "@t2", "@n", "@n5.", "@n3.3",
                          "@n5x", "@n5--", "@sabc"}) {
    Picture p = Picture::parse(bad);
    EXPECT_FALSE(p.valid()) << bad;
    EXPECT_EQ(format(p, Value(5)), "") << bad;
    // The 7 is a marker: a refused parse must leave the caller's value as it was.
    Value out(7);
    EXPECT_FALSE(parse_input(p, "5", out)) << bad;
    EXPECT_EQ(out.number(), 7) << bad;
  }
}

// Shared by the number and the date tests. The value is a Value so that a row can hold either a
// number or a text.
struct FormatCase {
  const char* picture;
  Value value;
  const char* shown;
};

// Commas are given up before the number is. In "@n9.2", -99999.99 would need ten columns with its
// comma and nine without, so it is shown plain; only when that fails too does '#' fill the width.
// With zero fill the sign uses one of the columns, as in "-000042". The "@n4-" picture keeps its
// last column for the sign and leaves it blank for positive numbers, so digits line up.
TEST(PictureFormat, Numbers) {
  // clang-format off
  const FormatCase cases[] = {
      {"@n5",    1234,       "1,234"},
      {"@n5",    0,          "    0"},
      {"@n5",    12,         "   12"},
      {"@n5",    9999,       "9,999"},
      {"@n5",    12345,      "12345"},   // too wide with its comma: shown without
      {"@n5",    123456,     "#####"},   // does not fit
      {"@n5",    -12,        "  -12"},   // a '-' before the digits when it fits
      {"@n5",    -999,       " -999"},
      {"@n5",    -1234,      "-1234"},   // "-1,234" needs six
      {"@n5",    -12345,     "#####"},
      {"@n5",    12.6,       "   13"},
      {"@n8",    999999,     " 999,999"},
      {"@n8",    9999999,    " 9999999"},
      {"@n8",    99999999,   "99999999"},
      {"@n8",    -9999999,   "-9999999"},
      {"@n1",    7,          "7"},
      {"@n1",    10,         "#"},
      {"@n4_",   1234,       "1234"},
      {"@n4_",   12345,      "####"},
      {"@n6_",   -123,       "  -123"},
      {"@n07_",  42,         "0000042"},
      {"@n08_",  0,          "00000000"},
      {"@n07_",  -42,        "-000042"},
      {"@n07_",  12345678,   "#######"},
      {"@n5.1",  99.9,       " 99.9"},
      {"@n5.1",  0,          "  0.0"},
      {"@n5.1",  100,        "100.0"},
      {"@n5.1",  999.95,     "#####"},   // rounds to 1,000.0
      {"@n5.1",  -0.04,      "  0.0"},   // rounds to zero: no sign
      {"@n5.1",  12.25,      " 12.3"},   // half away from zero
      {"@n5.1",  -12.25,     "-12.3"},
      {"@n9.2",  99999.99,   "99,999.99"},
      {"@n9.2",  1234.5,     " 1,234.50"},
      {"@n9.2",  -1234.5,    "-1,234.50"},
      {"@n9.2",  -99999.99,  "-99999.99"},  // without its comma
      {"@n9.2",  -999999.99, "#########"},
      {"@n6.1_", 1234.56,    "1234.6"},
      {"@n4-",   -12,        "  12-"},
      {"@n4-",   12,         "  12 "},
      {"@n4-",   -1234,      "1234-"},
      {"@n4-",   12345,      "#####"},
      {"@n4-",   -999,       " 999-"},
      {"@n4-",   0,          "   0 "},
      {"@n5",    "1234",     "1,234"},   // a text gives its number
      {"@n9.2",  " 1,234.50", " 1,234.50"},  // text formatted before shows as it was
      {"@n4-",   "  12-",    "  12-"},
      {"@n5",    "12abc",    "   12"},
  };
  // clang-format on
  for (const FormatCase& c : cases) {
    std::string shown = format(Picture::parse(c.picture), c.value);
    EXPECT_EQ(shown, c.shown) << c.picture << " of " << c.value.text();
    // The width holds for the '#' fill as well, so a number that does not fit cannot shift what
    // stands beside it.
    EXPECT_EQ(shown.size(), Picture::parse(c.picture).width()) << c.picture;
  }
}

TEST(PictureFormat, DatesAndTimes) {
  FakeClock clock;  // two-digit years of dates kept as text are read around this date
  clock.set_date(date(22, 12, 2026));
  // Declared after the clock, so it is destroyed first, while the clock it was given still exists.
  ScopedClock scoped(clock);
  // The arguments run day, month, year, while the pictures show the month first: this is 5
  // January, shown as " 1/05/94".
  int32_t jan5 = date(5, 1, 1994);
  int32_t t905 = make_time(9, 5);
  // clang-format off
  const FormatCase cases[] = {
      {"@d1",  jan5,              " 1/05/94"},
      {"@d2",  jan5,              " 1/05/1994"},
      {"@d4",  jan5,              "January 05, 1994     "},
      {"@d1",  date(31, 12, 2099), "12/31/99"},
      {"@d2",  date(1, 1, 1801),  " 1/01/1801"},
      {"@d4",  date(30, 9, 2026), "September 30, 2026   "},
      {"@d1",  0,                 "        "},
      {"@d2",  -3,                "          "},
      {"@t1",  t905,              " 9:05"},
      {"@t01", t905,              "09:05"},
      {"@t1",  make_time(23, 59), "23:59"},
      {"@t01", make_time(0, 0),   "00:00"},
      {"@t1",  0,                 "     "},
      {"@t1",  "09:05",           " 9:05"},   // the stored text form of a time field
      {"@t01", "9:05",            "09:05"},
      {"@t01", "     ",           "     "},
      {"@t01", "25:00",           "     "},
      {"@d1",  " 1/05/94",        " 1/05/94"},  // a date kept as text
      {"@d2",  "72687",           " 1/01/2000"},  // a day number as text
      {"@s5",  "Smithson",        "Smith"},
      {"@s5",  "Al",              "Al   "},
      {"@s4",  12,                "12  "},
  };
  // clang-format on
  for (const FormatCase& c : cases) {
    // Day numbers of zero or less show as blanks. A time of 0 is blank too, but make_time(0, 0)
    // shows "00:00", so midnight is a different value from no time.
    EXPECT_EQ(format(Picture::parse(c.picture), c.value), c.shown)
        << c.picture << " of " << c.value.text();
  }
}

class PictureInput : public ::testing::Test {
 protected:
  // Runs after both members are built, so the date changes on a clock that is already in force.
  void SetUp() override { clock_.set_date(date(22, 12, 2026)); }
  FakeClock clock_;
  // Must stay below clock_: members are built in order and destroyed in reverse, so the clock
  // outlives its use here.
  ScopedClock scoped_{clock_};
};

// With today in 2026, two-digit years fall in 1976 to 2075: 75 is read as 2075 and 76 as 1976.
// Dates without separators are accepted with six or eight digits, and the five of "12345" are
// refused. Three-digit years are refused as well.
TEST_F(PictureInput, TypedDates) {
  struct Case {
    const char* picture;
    const char* typed;
    int32_t value;  // -1: refused
  };
  // clang-format off
  const Case cases[] = {
      {"@d1", " 1/05/94",   date(5, 1, 1994)},
      {"@d1", "1/5/94",     date(5, 1, 1994)},
      {"@d1", "01-05-94",   date(5, 1, 1994)},
      {"@d1", "1.5.1994",   date(5, 1, 1994)},
      {"@d2", "01/05/1994", date(5, 1, 1994)},
      {"@d1", "010594",     date(5, 1, 1994)},
      {"@d2", "01051994",   date(5, 1, 1994)},
      {"@d1", "12/25",      date(25, 12, 2026)},  // this year
      {"@d1", "3/1/26",     date(1, 3, 2026)},    // two-digit years around today
      {"@d1", "3/1/75",     date(1, 3, 2075)},
      {"@d1", "3/1/76",     date(1, 3, 1976)},
      {"@d1", "3/1/00",     date(1, 3, 2000)},
      {"@d4", "January 05, 1994", date(5, 1, 1994)},
      {"@d4", "sep 30 2026", date(30, 9, 2026)},
      {"@d1", "        ",   0},
      {"@d1", "",           0},
      {"@d1", "2/29/2000",  date(29, 2, 2000)},
      {"@d1", "2/29/1900",  -1},   // not a leap year
      {"@d1", "2/30/94",    -1},
      {"@d1", "13/01/94",   -1},
      {"@d1", "0/10/94",    -1},
      {"@d1", "1/0/94",     -1},
      {"@d2", "1/1/2100",   -1},   // outside 1801..2099
      {"@d2", "12/31/1800", -1},
      {"@d1", "1/1/994",    -1},
      {"@d1", "1a/1/94",    -1},
      {"@d1", "12345",      -1},
      {"@d1", "1/2/3/4",    -1},
      {"@d4", "Smarch 1, 1994", -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    Value out(-99);
    bool ok = parse_input(Picture::parse(c.picture), c.typed, out);
    // Only -1 marks a refusal. Blank text is accepted and gives 0, so it must take the other
    // branch.
    if (c.value < 0) {
      EXPECT_FALSE(ok) << c.picture << " '" << c.typed << "'";
      EXPECT_EQ(out.number(), -99) << "a refused text leaves the value";
    } else {
      EXPECT_TRUE(ok) << c.picture << " '" << c.typed << "'";
      EXPECT_EQ(out.number(), c.value) << c.picture << " '" << c.typed << "'";
    }
  }
}

TEST_F(PictureInput, TypedTimesAndNumbers) {
  struct Case {
    const char* picture;
    const char* typed;
    // Compared only when ok is true; the 0 in refused rows is a filler.
    double value;
    bool ok;
  };
  // Gives the time as a double, because a braced initializer does not narrow a non-constant
  // integer to the table's double column.
  auto tm = [](int h, int m) { return static_cast<double>(make_time(h, m)); };
  // clang-format off
  const Case cases[] = {
      {"@t1",   " 9:05",     tm(9, 5),  true},
      {"@t01",  "09:05",     tm(9, 5),  true},
      {"@t01",  "9.05",      tm(9, 5),  true},
      {"@t01",  "905",       tm(9, 5),  true},
      {"@t01",  "2359",      tm(23, 59), true},
      {"@t01",  "9",         tm(9, 0),  true},
      {"@t01",  "     ",     0,                true},
      {"@t01",  "24:00",     0,                false},
      {"@t01",  "12:60",     0,                false},
      {"@t01",  "12:5",      0,                false},
      {"@t01",  "12345",     0,                false},
      {"@t01",  "ab:cd",     0,                false},
      {"@n5",   "1,234",     1234,             true},
      {"@n5",   " 1234",     1234,             true},
      {"@n5",   "    0",     0,                true},
      {"@n5",   "",          0,                true},
      {"@n5",   "-12",       -12,              true},
      {"@n5",   "123456",    0,                false},   // would not fit
      {"@n5",   "12345",     12345,            true},
      {"@n5",   "1e3",       1000,             true},
      {"@n5",   "12.6",      13,               true},    // rounded to the picture's places
      {"@n4-",  "  12-",     -12,              true},
      {"@n4-",  "-12",       -12,              true},
      {"@n9.2", "99,999.99", 99999.99,         true},
      {"@n9.2", "-1234.565", -1234.57,         true},
      {"@n9.2", "100000",    100000,           true},    // "100000.00" fits without commas
      {"@n9.2", "1000000",   0,                false},
      {"@n5.1", ".5",        0.5,              true},
      {"@n07_", "0000042",   42,               true},
      {"@n5",   "12a",       0,                false},
      {"@n5",   "1.2.3",     0,                false},
      {"@n5",   "--1",       0,                false},
      {"@n5",   "e5",        0,                false},
      {"@n5",   "1e",        0,                false},
  };
  // clang-format on
  for (const Case& c : cases) {
    Value out(-99);
    // Times typed without a separator take the last two digits as minutes, so "905" is 9:05, while
    // a lone "9" is a whole hour. After a separator the minutes need two digits, so "12:5" is
    // refused. Numbers are rounded to the picture's places and must then fit it: in "@n9.2",
    // 100000 becomes "100000.00", exactly nine columns, but 1000000 would need ten.
    bool ok = parse_input(Picture::parse(c.picture), c.typed, out);
    EXPECT_EQ(ok, c.ok) << c.picture << " '" << c.typed << "'";
    if (ok) {
      EXPECT_DOUBLE_EQ(out.number(), c.value) << c.picture << " '" << c.typed << "'";
    }
  }
  Value text;
  EXPECT_TRUE(parse_input(Picture::parse("@s3"), "abcdef", text));
  // Typed text longer than the picture is cut to its width, not refused.
  EXPECT_EQ(text.text(), "abc");
}

TEST_F(PictureInput, FormatThenParseRoundTripsOverEveryPicture) {
  const char* number_pictures[] = {"@n1",   "@n2",   "@n3",    "@n5",  "@n6",  "@n7",
                                   "@n8",   "@n4-",  "@n4_",   "@n5_", "@n6_", "@n07_",
                                   "@n08_", "@n5.1", "@n6.1_", "@n9.2"};
  // Not every number fits every picture. -0.5 rounds away from zero to -1, which needs two
  // columns, so "@n1" skips it.
  const double numbers[] = {0, 1, 7, -3, 42, 99.9, 1234, -999, 12345.67, 9999999, 0.5, -0.5};
  for (const char* notation : number_pictures) {
    Picture p = Picture::parse(notation);
    for (double n : numbers) {
      std::string shown = format(p, n);
      // The fill covers the whole width, so the first character is enough to tell.
      if (shown[0] == '#') continue;  // does not fit this picture
      Value back;
      ASSERT_TRUE(parse_input(p, shown, back)) << notation << " '" << shown << "'";
      // Compares the texts because formatting may drop digits: "@n6" shows 12345.67 as "12,346",
      // which reads back as 12346. What must hold is that showing it again changes nothing.
      EXPECT_EQ(format(p, back), shown) << notation << " of " << n;
    }
  }
  for (const char* notation : {"@d1", "@d2", "@d4"}) {
    Picture p = Picture::parse(notation);
    // @d1 shows two-digit years, so its round trip holds within the hundred years around today.
    int first = p.style() == 1 ? 1976 : 1801;
    int last = p.style() == 1 ? 2075 : 2099;
    // Steps of 13 days land on changing days of the month across the whole range without trying
    // each date.
    for (int32_t d = date(1, 1, first); d <= date(31, 12, last); d += 13) {
      Value back;
      ASSERT_TRUE(parse_input(p, format(p, d), back)) << notation << " " << d;
      ASSERT_EQ(back.number(), d) << notation << " '" << format(p, d) << "'";
    }
  }
  for (const char* notation : {"@t1", "@t01"}) {
    Picture p = Picture::parse(notation);
    for (int h = 0; h < 24; ++h) {
      for (int m = 0; m < 60; ++m) {
        Value back;
        // Includes midnight, which round trips only because make_time(0, 0) is not the 0 that
        // shows as blanks.
        ASSERT_TRUE(parse_input(p, format(p, make_time(h, m)), back));
        ASSERT_EQ(back.number(), make_time(h, m)) << notation << " " << h << ":" << m;
      }
    }
  }
}

TEST_F(PictureInput, ParseIntoStoresTheFormTheTargetKeeps) {
  Picture t01 = Picture::parse("@t01");
  String<5> time_text_field;  // a time kept as text "hh:mm"
  ASSERT_TRUE(parse_into(Picture::parse("@t1"), "905", time_text_field.ref()));
  // The target's form decides, not the picture's. "@t1" would show " 9:05", but a text field keeps
  // the hour with its leading zero.
  EXPECT_EQ(time_text_field.str(), "09:05");
  ASSERT_TRUE(parse_into(t01, "", time_text_field.ref()));
  EXPECT_EQ(time_text_field.str(), "     ");
  int32_t time_number = 0;
  ASSERT_TRUE(parse_into(t01, "14:30", ref(time_number)));
  EXPECT_EQ(time_number, make_time(14, 30));
  EXPECT_FALSE(parse_into(t01, "99:99", ref(time_number)));
  // The refused "99:99" must leave the time stored just before.
  EXPECT_EQ(time_number, make_time(14, 30));

  int32_t day = 0;
  ASSERT_TRUE(parse_into(Picture::parse("@d1"), "1/5/94", ref(day)));
  EXPECT_EQ(day, date(5, 1, 1994));
  Decimal<7, 2> amount;
  ASSERT_TRUE(parse_into(Picture::parse("@n9.2"), "1,234.5", amount.ref()));
  EXPECT_EQ(amount.number(), 1234.5);
  // A value the target cannot hold is refused rather than clamped or wrapped.
  EXPECT_FALSE(parse_into(Picture::parse("@n9.2"), "100000", amount.ref()));
  // The picture alone accepts 100000, as "100000.00" is nine wide. The refusal comes from the
  // target, whose seven digits with two places end at 99999.99.
  EXPECT_EQ(amount.number(), 1234.5);
  uint8_t byte = 7;
  // 256 and -1 both fit three columns but lie just outside a uint8_t. 255, its largest value, is
  // accepted below.
  EXPECT_FALSE(parse_into(Picture::parse("@n3"), "256", ref(byte)));
  EXPECT_FALSE(parse_into(Picture::parse("@n3"), "-1", ref(byte)));
  ASSERT_TRUE(parse_into(Picture::parse("@n3"), "255", ref(byte)));
  EXPECT_EQ(byte, 255);
  int16_t count = 0;
  // Six columns hold 40000, but an int16_t ends at 32767.
  EXPECT_FALSE(parse_into(Picture::parse("@n6_"), "40000", ref(count)));
  int32_t offset = 0;
  ASSERT_TRUE(parse_into(Picture::parse("@n4-"), "12-", ref(offset)));
  EXPECT_EQ(offset, -12);
  char shown[9];
  // A target of this type keeps the formatted text, so "1234.5" is stored with its comma and both
  // places. The nine characters fill the buffer with no terminator, hence the explicit length in
  // the check.
  Ref picture_text{shown, Type::Picture, 9};
  ASSERT_TRUE(parse_into(Picture::parse("@n9.2"), "1234.5", picture_text));
  EXPECT_EQ(std::string(shown, 9), " 1,234.50");
}

TEST(TimeText, StoredFormOfTimes) {
  EXPECT_EQ(time_text(make_time(9, 5)), "09:05");
  EXPECT_EQ(time_text(0), "     ");
  EXPECT_EQ(time_from_text("09:05"), make_time(9, 5));
  EXPECT_EQ(time_from_text(" 9:05"), make_time(9, 5));
  EXPECT_EQ(time_from_text("     "), 0);
  // Malformed text gives the same 0 as blank text, so a caller cannot tell the two apart from the
  // result.
  EXPECT_EQ(time_from_text("9:5"), 0);
  EXPECT_EQ(time_from_text("24:00"), 0);
}

}  // namespace
}  // namespace rt
