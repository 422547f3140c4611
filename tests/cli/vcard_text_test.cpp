// The text of vCards: folding, escaping and reading content lines back.
#include "cli/vcard_text.h"

#include <gtest/gtest.h>

namespace cli {
namespace {

// Checks the text layer of vCards without any files: folding long lines, escaping and splitting
// values, and reading cards with their line numbers and errors. unfolded() reverses a fold by
// removing each CR LF and the one space after it, then drops the closing CR LF, which its input
// must have. The tests use it to show that folding loses nothing.
std::string unfolded(std::string folded) {
  for (size_t at; (at = folded.find("\r\n ")) != std::string::npos;) folded.erase(at, 3);
  return folded.substr(0, folded.size() - 2);
}

TEST(VcardTextTest, FoldsAfter75OctetsNeverInsideACharacter) {
  struct Case {
    const char* name;
    std::string line;
    size_t physical_lines;
  };
  const std::string e_acute = "\xC3\xA9";
  std::string euros;
  for (int i = 0; i < 12; ++i) euros += "\xE2\x82\xAC";
  // Continuation lines spend one octet on their leading space, leaving 74 for text. The long text
  // has 305 octets: 75, then three times 74, then 8, so five lines. With the euro signs the first
  // line stops at 74 octets (65 and three signs), since a fourth would make 77.
  const std::vector<Case> cases = {
      {"75 octets fit", std::string(75, 'a'), 1},
      {"76 octets fold", std::string(76, 'a'), 2},
      {"a character across the edge moves down", std::string(74, 'a') + e_acute, 2},
      {"three-octet characters across the edge", "NOTE:" + std::string(60, 'b') + euros, 2},
      {"long text", "NOTE:" + std::string(300, 'c'), 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& line = c.line;
    const std::string folded = fold_line(line);
    EXPECT_EQ(unfolded(folded), line);
    size_t count = 0;
    for (size_t at = 0; at < folded.size(); ++count) {
      const size_t end = folded.find("\r\n", at);
      ASSERT_NE(end, std::string::npos);
      const std::string physical = folded.substr(at, end - at);
      EXPECT_LE(physical.size(), 75u) << physical;
      // No line starts with a continuation byte of a UTF-8 character.
      const size_t first = count == 0 ? 0 : 1;
      if (physical.size() > first) {
        // The top two bits of a continuation byte are 10: 0xA9 masked gives 0x80, while the lead
        // byte 0xC3 gives 0xC0. On folded lines the byte after the space is tested.
        EXPECT_NE(static_cast<unsigned char>(physical[first]) & 0xC0, 0x80) << physical;
      }
      at = end + 2;
    }
    EXPECT_EQ(count, c.physical_lines);
  }
}

TEST(VcardTextTest, EscapedValuesSplitBackIntoTheirComponents) {
  for (const std::string value :
       {"plain", "Smith, Jones; Partners", "R\\D", "two\nlines", "a,;\\b\n"}) {
    SCOPED_TRACE(value);
    const std::string escaped = escape_value(value);
    // A raw line break would end the content line in the middle of the value.
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    EXPECT_EQ(split_value(escaped, ';'), std::vector<std::string>{value});
    EXPECT_EQ(unescape_value(escaped), value);
    EXPECT_EQ(split_value(escaped + ";" + escaped, ';'), (std::vector<std::string>{value, value}));
  }
  // N and ADR: lists within components, each level unescaped once.
  const std::vector<std::string> n = split_escaped("R\\\\D\\;x;Ann,Bo\\,b", ';');
  // split_escaped() leaves the escapes in place, so a component can still be split at its commas.
  // Unescaping first would turn "Bo\,b" into two names.
  EXPECT_EQ(n, (std::vector<std::string>{"R\\\\D\\;x", "Ann,Bo\\,b"}));
  EXPECT_EQ(unescape_value(n[0]), "R\\D;x");
  EXPECT_EQ(split_value(n[1], ','), (std::vector<std::string>{"Ann", "Bo,b"}));
  EXPECT_EQ(escape_value("a\r\nb"), "a\\nb");
  EXPECT_EQ(split_value("a\\Nb,c", ','), (std::vector<std::string>{"a\nb", "c"}));
}

TEST(VcardTextTest, CardsAreReadWithTheLineNumbersOfTheirLines) {
  const std::string text =
      "\xEF\xBB\xBFignored before\r\n"
      "BEGIN:VCARD\r\n"
      "VERSION:3.0\r\n"
      "item1.TEL;WORK;type=FAX,pref:555\r\n"
      " 0101\r\n"
      "ADR;LABEL=\"a:b;c\":;;Street;City;;12345;\n"
      "END:VCARD\n"
      "BEGIN:VCARD\n"
      "VERSION:4.0\n"
      "no colon here\n"
      "END:VCARD\n"
      "BEGIN:VCARD\n"
      "VERSION:2.1\n"
      "END:VCARD\n"
      "BEGIN:VCARD\n"
      "FN:Never ended\n";
  const std::vector<Card> cards = read_cards(text);
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0].line, 2u);
  EXPECT_EQ(cards[0].error, "");
  ASSERT_EQ(cards[0].lines.size(), 3u);
  const ContentLine& tel = cards[0].lines[1];
  EXPECT_EQ(tel.line, 4u);
  EXPECT_EQ(tel.name, "TEL");
  EXPECT_EQ(tel.value, "5550101");
  // Bare parameters and type= lists are gathered together in lower case, and the "item1." prefix
  // is not part of the name.
  EXPECT_EQ(tel.types(), (std::vector<std::string>{"work", "fax", "pref"}));
  const ContentLine& adr = cards[0].lines[2];
  EXPECT_EQ(adr.line, 6u);
  // Inside quotes the colon and semicolon do not end the parameter.
  EXPECT_EQ(adr.param("LABEL"), "a:b;c");
  EXPECT_EQ(adr.value, ";;Street;City;;12345;");
  EXPECT_EQ(cards[1].error, "line 10 is no vCard line");
  EXPECT_EQ(cards[2].error, "line 13: vCard version 2.1 is not read (3.0 and 4.0 are)");
  // A card that never ends is reported at its BEGIN line, the two before it at the offending line.
  EXPECT_EQ(cards[3].error, "line 15: card without END:VCARD");
}

}  // namespace
}  // namespace cli
