// Telling UTF-8 text from code page 437 text, character by character and line by line.
#include "platform/value/text_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextEncoding, CharLengthTakesOnlyWellFormedSequences) {
  struct Case {
    std::string bytes;
    size_t length;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"a", 1},
      {"\xC3\xA9", 2},          // é
      {"\xE2\x95\x90", 3},      // ═
      {"\xF0\x9F\x98\x80", 4},  // an emoji
      {"\xC3", 1},              // cut short
      {"\xE2\x95", 1},
      {"\xC0\x80", 1},          // overlong
      {"\xE0\x80\x80", 1},      // overlong
      {"\xED\xA0\x80", 1},      // a surrogate
      {"\xF4\x90\x80\x80", 1},  // past U+10FFFF
      {"\x82", 1},              // a continuation byte alone (code page 437 é)
      {"\xCD\xCD", 1},          // code page 437 ══
  };
  for (const Case& c : cases) EXPECT_EQ(rt::char_length(c.bytes), c.length) << c.bytes;
}

TEST(TextEncoding, Utf8TextIsConvertedAndAnyOtherTakenAsCodePage437) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string cp437;
  };
  const std::vector<Case> cases = {
      {"ASCII", "plain text", "plain text"},
      {"UTF-8", "Caf\xC3\xA9 \xE2\x95\x90\xE2\x95\x90 \xE2\x96\xBA", "Caf\x82 \xCD\xCD \x10"},
      {"UTF-8 the code page lacks", "\xE2\x82\xAC 5", "? 5"},
      {"code page 437", "Caf\x82 \xCD\xCD \x10", "Caf\x82 \xCD\xCD \x10"},
      {"code page 437 box", "\xC9\xCD\xBB", "\xC9\xCD\xBB"},
      {"mixed: one stray byte makes it code page 437", "\xC3\xA9\x82", "\xC3\xA9\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::text_to_cp437(c.bytes), c.cp437) << c.what;
}

}  // namespace
