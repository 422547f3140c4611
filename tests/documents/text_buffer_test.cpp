// The merge's text-buffer operations: which stored line ends survive the unwrap, which names the
// scan finds, replacing that refuses to overflow, and the wrap back into fixed lines.
#include "documents/text_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace documents {
namespace {

constexpr int kWidth = 10;  // narrow lines keep the fixtures readable

// The lines as a memo of kWidth-byte lines.
std::string memo(const std::vector<std::string>& lines) {
  std::string fixed;
  for (const std::string& line : lines) fixed += line + std::string(kWidth - line.size(), ' ');
  return fixed;
}

TEST(TextBufferTest, UnwrapKeepsTheLineEndsThatBelongToTheText) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string running;
  };
  const Case cases[] = {
      {"a wrapped paragraph joins", {"one two", "three four"}, "one two three four"},
      {"a line the next word fitted on keeps its end", {"Pat", "Main St"}, "Pat\nMain St"},
      {"a blank line separates paragraphs", {"one two", "", "three"}, "one two\n\nthree"},
      {"an indented line starts anew", {"one two", "  three"}, "one two\n  three"},
      {"a name broken by the wrap is whole again", {"Dear {Mgt", "Address}"}, "Dear {Mgt Address}"},
      {"trailing blank lines go", {"one", "", ""}, "one"},
      {"an empty memo", {}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(unwrap(memo(c.lines), kWidth), c.running) << c.what;
  // A memo shorter than its size counts as blank-padded.
  EXPECT_EQ(unwrap("one       two", kWidth), "one\ntwo");
}

TEST(TextBufferTest, ScanFindsEachNameInBracesInTurn) {
  struct Case {
    std::string text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"Dear {Name}, on {Date} {Name}", {"Name", "Date", "Name"}},
      {"{a{Name}}", {"Name"}},                             // an inner opening brace starts anew
      {"{Na\nme} {Phone}", {"Phone"}},                     // no name runs over a line end
      {"{} {" + std::string(23, 'x') + "} {Zx}", {"Zx"}},  // empty and over-long are no names
      {"{" + std::string(22, 'x') + "}", {std::string(22, 'x')}},
      {"open {Name", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    size_t pos = 0;
    while (auto name = scan(c.text, pos)) found.push_back(*name);
    EXPECT_EQ(found, c.names) << c.text;
    EXPECT_LE(pos, c.text.size()) << c.text;
  }
}

TEST(TextBufferTest, SearchAndReplaceChangesEveryOccurrenceOrNothing) {
  std::string text = "{N} and {N}, {N}!";
  EXPECT_TRUE(search_and_replace(text, 100, "{N}", "{N}{N}"));  // the value is not searched again
  EXPECT_EQ(text, "{N}{N} and {N}{N}, {N}{N}!");

  text = "{N}";
  EXPECT_TRUE(search_and_replace(text, 100, "{N}", ""));
  EXPECT_EQ(text, "");

  text = "ab{N}";
  EXPECT_TRUE(search_and_replace(text, 6, "{N}", "cdef"));  // exactly full
  EXPECT_EQ(text, "abcdef");
  EXPECT_FALSE(search_and_replace(text, 6, "cd", "cdx"));
  EXPECT_EQ(text, "abcdef");  // left as it was
}

TEST(TextBufferTest, WordWrapFillsFixedLines) {
  struct Case {
    const char* what;
    std::string running;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"breaks at the last blank", "one two three four", {"one two", "three four"}},
      {"a word fitting exactly", "abcdefghij k", {"abcdefghij", "k"}},
      {"a word longer than the line is cut", "abcdefghijklm", {"abcdefghij", "klm"}},
      {"line ends and blank lines stay", "Pat\n\nLee", {"Pat", "", "Lee"}},
      {"blanks at a break go", "one two    three", {"one two", "three"}},
      {"an indent stays", "  one two three", {"  one two", "three"}},
      {"trailing line ends go", "one\n\n", {"one"}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(word_wrap(c.running, kWidth, 10), memo(c.lines)) << c.what;
  }
  EXPECT_EQ(word_wrap("a\nb\nc", kWidth, 3), memo({"a", "b", "c"}));
  EXPECT_EQ(word_wrap("a\nb\nc\nd", kWidth, 3), std::nullopt);  // one line too many
}

TEST(TextBufferTest, UnwrapThenWrapGivesBackAnUnchangedMemo) {
  const std::string letter = memo(
      {"Pat Lee", "Main St", "", "Dear Pat,", "", "one two", "three four", "five", "", "  Yours"});
  EXPECT_EQ(word_wrap(unwrap(letter, kWidth), kWidth, 20), letter);
}

}  // namespace
}  // namespace documents
