// Code page 437 and Unicode.
#include "platform/value/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace rt {
namespace {

// Going there and back proves that no code is lost; the set of 256 distinct characters proves that
// no two codes share one. Code 0 is included, so the strings must be handled by length and not end
// at a NUL.
TEST(Cp437, AllCodesRoundTripThroughUtf8) {
  std::string all_codes;
  for (int c = 0; c < 256; ++c) all_codes += static_cast<char>(c);
  EXPECT_EQ(utf8_to_cp437(cp437_to_utf8(all_codes)), all_codes);
  std::set<char32_t> distinct;
  for (int c = 0; c < 256; ++c) distinct.insert(cp437_to_unicode(static_cast<uint8_t>(c)));
  EXPECT_EQ(distinct.size(), 256u);
}

TEST(Cp437, GlyphsTheScreensUse) {
  struct Case {
    uint8_t code;
    const char* utf8;
  };
  const Case cases[] = {{0xC4, "─"}, {0xB3, "│"}, {0xDA, "┌"}, {0xBF, "┐"}, {0xC0, "└"},
                        {0xD9, "┘"}, {0xDB, "█"}, {0xDF, "▀"}, {0xDC, "▄"}, {0xDD, "▌"},
                        {0xDE, "▐"}, {0x18, "↑"}, {0x19, "↓"}, {0x1A, "→"}, {0x1B, "←"},
                        {0x12, "↕"}, {0x10, "►"}, {0xFB, "√"}, {0x81, "ü"}, {'A', "A"}};
  for (const Case& c : cases) {
    EXPECT_EQ(cp437_to_utf8(std::string(1, static_cast<char>(c.code))), c.utf8) << int(c.code);
    EXPECT_EQ(utf8_to_cp437(c.utf8), std::string(1, static_cast<char>(c.code))) << c.utf8;
  }
}

// A malformed sequence gives one question mark as a whole, not one per byte: the three bytes of
// the surrogate become a single "?". Decoding then picks up again, as the "x" after 0xFF shows.
TEST(Cp437, MissingAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(utf8_to_cp437("a€b"), "a?b");  // no euro sign in the code page
  EXPECT_EQ(utf8_to_cp437("😀"), "?");
  EXPECT_EQ(utf8_to_cp437("a\xC3"), "a?");        // cut sequence
  EXPECT_EQ(utf8_to_cp437("\xC0\xAF"), "?");      // overlong
  EXPECT_EQ(utf8_to_cp437("\xED\xA0\x80"), "?");  // surrogate
  EXPECT_EQ(utf8_to_cp437("\xFFx"), "?x");
  // The single-character lookup reports a missing character as -1; the question mark belongs to
  // the string conversion.
  EXPECT_EQ(unicode_to_cp437(0x20AC), -1);
}

TEST(Cp437, ControlCharactersAndLookAlikesMap) {
  EXPECT_EQ(utf8_to_cp437("a\tb\r\n\x07"), "a\tb\r\n\x07");
  // Greek beta lands on the code of the sharp s, so several characters can lead to one code
  // although each code leads back to one.
  EXPECT_EQ(utf8_to_cp437("β"), "\xE1");
  EXPECT_EQ(utf8_to_cp437("μ"), "\xE6");
}

}  // namespace
}  // namespace rt
