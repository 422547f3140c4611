// Text and number functions.
#include "platform/value/text.h"

#include <gtest/gtest.h>

#include <set>

namespace rt {
namespace {

// Checks the text and number functions against fixed results, mostly at their edges: positions
// outside the text, empty input, widths shorter than the text, and shifts past 32 bits. The tests
// call the functions directly and keep no state between them, apart from the random generator,
// which is reseeded to replay its sequence.
TEST(Text, Substrings) {
  struct Case {
    const char* text;
    int start, length;
    const char* result;
  };
  // Positions count from 1, negative ones from the end. Start -9 in "Hello" falls on position -3,
  // so six characters reach position 2 and leave "He"; start 0 counts as 1 and loses nothing.
  const Case cases[] = {
      {"Hello", 1, 3, "Hel"}, {"Hello", 2, 10, "ello"}, {"Hello", -3, 2, "ll"},
      {"Hello", -1, 1, "o"},  {"Hello", -9, 6, "He"},   {"Hello", 6, 2, ""},
      {"Hello", 0, 2, "He"},  {"Hello", 2, 0, ""},      {"", 1, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sub(c.text, c.start, c.length), c.result) << c.text << " " << c.start;
  }
}

TEST(Text, ClipAndJustify) {
  EXPECT_EQ(clip("ab  "), "ab");
  EXPECT_EQ(clip("    "), "");
  EXPECT_EQ(len("ab  "), 4);
  EXPECT_EQ(left("  ab  "), "ab    ");
  EXPECT_EQ(left("  ab", 3), "ab ");
  EXPECT_EQ(right("ab  "), "  ab");
  EXPECT_EQ(right("abcdef", 3), "def");
  // Of the five spare blanks, the odd one goes to the right: two before, three after.
  EXPECT_EQ(center("ab", 7), "  ab   ");
  EXPECT_EQ(center("  ab  "), "  ab  ");
  EXPECT_EQ(center("abcdef", 4), "abcd");
  EXPECT_EQ(left("", 2), "  ");
}

TEST(Text, UpperCaseTouchesOnlyAToZ) {
  EXPECT_EQ(upper("abc xyz 123 \x84\x81"), "ABC XYZ 123 \x84\x81");  // accented letters kept
  EXPECT_EQ(upper('q'), 'Q');
  EXPECT_TRUE(same_ignoring_case("Con.LastName", "CON.lastname"));
  EXPECT_FALSE(same_ignoring_case("\x84", "\x8e"));  // a-umlaut and A-umlaut have no case here
  EXPECT_FALSE(same_ignoring_case("NAME", "NAMES"));
}

TEST(Text, RepeatedAndSearch) {
  EXPECT_EQ(all("-", 5), "-----");
  EXPECT_EQ(all("ab", 5), "ababa");
  EXPECT_EQ(all("", 5), "");
  EXPECT_EQ(all("x", 0), "");
  EXPECT_EQ(instring("lo", "Hello hello"), 4);
  // The search begins at position 5, but the result still counts from the start of the text.
  EXPECT_EQ(instring("lo", "Hello hello", 1, 5), 10);
  EXPECT_EQ(instring("zz", "Hello"), 0);
  EXPECT_EQ(instring("", "Hello"), 0);
  EXPECT_EQ(instring("Hello!", "Hello"), 0);
  EXPECT_EQ(instring("cd", "abcdef", 2), 3);  // aligned steps of two
  EXPECT_EQ(instring("bc", "abcdef", 2), 0);
}

TEST(Text, CodesBitsAndAbsolute) {
  EXPECT_EQ(chr(65), "A");
  EXPECT_EQ(chr(0xFB), "\xFB");
  // Only the low byte counts: 322 becomes 66.
  EXPECT_EQ(chr(256 + 66), "B");
  EXPECT_EQ(val("A"), 65);
  EXPECT_EQ(val("\xFB"), 0xFB);
  EXPECT_EQ(val(""), 0);
  EXPECT_EQ(bit_and(0b1100, 0b1010), 0b1000);
  EXPECT_EQ(bit_shift(1, 31), INT32_MIN);
  EXPECT_EQ(bit_shift(1, 4), 16);
  EXPECT_EQ(bit_shift(256, -4), 16);
  // A negative count shifts right and keeps the sign, so even -40 leaves -1.
  EXPECT_EQ(bit_shift(-16, -2), -4);
  EXPECT_EQ(bit_shift(1, 32), 0);
  EXPECT_EQ(bit_shift(-1, -40), -1);
  EXPECT_EQ(absolute(-2.5), 2.5);
}

TEST(Text, RandomStaysInRangeAndRepeatsFromASeed) {
  set_random_seed(1234);
  std::vector<int32_t> first;
  std::set<int32_t> seen;
  for (int i = 0; i < 200; ++i) {
    int32_t r = random(1000, 9999);
    ASSERT_GE(r, 1000);
    ASSERT_LE(r, 9999);
    first.push_back(r);
    seen.insert(r);
  }
  // Among 9000 possible values, 200 draws seldom repeat, so 150 leaves ample room.
  EXPECT_GT(seen.size(), 150u);
  set_random_seed(1234);
  for (int32_t r : first) ASSERT_EQ(random(1000, 9999), r);
  EXPECT_EQ(random(5, 5), 5);
  int32_t swapped = random(9, 3);
  EXPECT_GE(swapped, 3);
  EXPECT_LE(swapped, 9);
}

TEST(Text, FormatAndDeformatShorthands) {
  EXPECT_EQ(format(Value(1234), "@n5"), "1,234");
  EXPECT_EQ(deformat("1,234", "@n5").number(), 1234);
  EXPECT_EQ(deformat("abc", "@n5").number(), 0);
  EXPECT_EQ(format(Value(7), "0007"), "");  // not a picture
}

}  // namespace
}  // namespace rt
