// The texts we ship and their two formats: every message and page fits where it is shown, the
// screens that exist have their pages and messages, and faults in the formats are named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/help/help_pages.h"
#include "ui/help/help_texts.h"
#include "ui/help/shipped_messages.h"

namespace help {
namespace {

// Checks the help texts returned by shipped_text and the two parsers that read them, with no
// screen or home folder. The first two tests parse the shipped files and look for the required
// pages and messages, their sizes and duplicate keys. The others give the parsers short strings,
// to fix what counts as a line, a header or a fault. parse_pages returns its list directly, while
// parse_messages returns false on a fault and puts the reason in its error argument.
TEST(ShippedHelpTest, EveryExistingScreenHasAPageThatFitsTheWindow) {
  const std::vector<HelpPage> pages = parse_pages(shipped_text("Ordyle.HLP"));
  for (const char* id :
       {"Main", "EXIT", "MESSAGE", "ASKOK", "HELPCTL", "HELPEDIT", "HELPTABLE", "CFM_MONITOR"}) {
    SCOPED_TRACE(id);
    const HelpPage* page = find_page(pages, id);
    // The checks below use the pointer, and find_page gives null for an unknown identifier, so the
    // test has to stop here.
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->title.empty());
    EXPECT_GE(page->lines.size(), 3u);
  }
  // This covers the whole file, including pages not named in the list above.
  for (const HelpPage& page : pages)
    for (const std::string& line : page.lines)
      EXPECT_LE(line.size(), 68u) << page.id << ": " << line;
}

TEST(ShippedHelpTest, TheMessagesParseAndCoverTheMainMenuAndTheSharedLabels) {
  std::vector<ShippedMessage> messages;
  std::string error;
  ASSERT_TRUE(parse_messages(shipped_text("messages.txt"), &messages, &error)) << error;
  std::set<std::string> keys;
  for (const ShippedMessage& m : messages) {
    // insert() reports false in its second value when the key is already in the set, which is how
    // a message given twice is found.
    EXPECT_TRUE(keys.insert(m.proc + "/" + m.label).second)
        << "twice: " << m.proc << "/" << m.label;
    EXPECT_FALSE(m.lines[0].empty()) << m.proc << "/" << m.label;
    // VELTOHELP looks up a label with a percent sign under %GLOBAL whatever procedure is in
    // control, so such a message stored under another procedure would never be shown.
    if (m.label.find('%') != std::string::npos) {
      EXPECT_EQ(m.proc, "%GLOBAL") << m.label;
    }
  }
  // A set holds a key at most once, so a count of 1 just means that the message is there.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(keys.count("Main/Choice" + std::to_string(i)), 1u) << i;
  for (const char* k : {"HELPCTL/Field0", "%GLOBAL/%Message", "%GLOBAL/%AskOk", "%GLOBAL/%Exit",
                        "%GLOBAL/%FileStatus"})
    EXPECT_EQ(keys.count(k), 1u) << k;
  // The schedule tables (their Show menu and list) and both item forms, field by field.
  for (const char* table : {"SCHTU", "SCHDEDTU", "SCHPERTU", "SCHACTTU", "SCHDAYTU", "SCHCONTU"})
    for (const char* label : {"/Field1", "/Update"})
      EXPECT_EQ(keys.count(std::string(table) + label), 1u) << table << label;
  EXPECT_EQ(keys.count("SCHDAYTU/Field2"), 1u);
  for (int i = 1; i <= 3; ++i)  // the order of a batch over the flagged contacts
    EXPECT_EQ(keys.count("CONORDP/Choice" + std::to_string(i)), 1u) << i;
  EXPECT_EQ(keys.count("RPT_TITLE/Field1"), 1u);  // the profiles' title
  for (const char* form : {"SCHF", "SCH1F"}) {
    for (int i = 1; i <= 9; ++i)
      EXPECT_EQ(keys.count(std::string(form) + "/Field" + std::to_string(i)), 1u) << form << i;
    EXPECT_EQ(keys.count(std::string(form) + "/Delete"), 1u) << form;
  }
}

TEST(ShippedMessagesTest, TheFormatReadsHeadersColoursAndLines) {
  std::vector<ShippedMessage> messages;
  std::string error;
  ASSERT_TRUE(
      parse_messages("# a comment\n\n[Main/Choice1] 4e\nOne  \n\nThree\n\n\n"
                     "[%GLOBAL/%Any]\n# comments may stand inside too\nOnly ─ one\n",
                     &messages, &error))
      << error;
  // The checks below index both messages, so a wrong count must end the test.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].proc, "Main");
  EXPECT_EQ(messages[0].label, "Choice1");
  // The digits are background then foreground, here 4 and 14, and lower case is accepted.
  EXPECT_EQ(messages[0].attr, 0x4E);
  EXPECT_EQ(messages[0].lines[0], "One");
  // A blank line between two texts is a line of the message. The two after "Three" are dropped;
  // counted, they would make five lines and break the limit of three.
  EXPECT_EQ(messages[0].lines[1], "");
  EXPECT_EQ(messages[0].lines[2], "Three");
  // A header without colours gets 15 on 1.
  EXPECT_EQ(messages[1].attr, 0x1F);
  // The line character takes three bytes in UTF-8 but becomes the single byte C4, so one byte
  // stands for one screen cell.
  EXPECT_EQ(messages[1].lines[0], "Only \xC4 one") << "kept as code page 437";
}

TEST(ShippedMessagesTest, FaultsAreNamedWithTheirLine) {
  struct Case {
    const char* text;
    // The number is the line of the text where the fault lies, counted from 1 with blank lines
    // included. Too many lines are reported at the header of the message, a line that is too long
    // at its own place.
    const char* error;
  };
  // Each length is one over its limit: 80 against 79 here, and 78 against 77 for the third line.
  const std::string long_line(80, 'x');
  const std::string line3(78, 'x');
  // The table of cases keeps only c_str() pointers, so these strings need names that outlive it.
  const std::string too_long = "[A/B]\n" + long_line + "\n";
  const std::string third_too_long = "[A/B]\n1\n2\n" + line3 + "\n";
  // clang-format off
  const Case cases[] = {
    {"text first\n[A/B]\n",                  "line 1: text before the first [PROCEDURE/Label]"},
    {"[A/B]\n1\n2\n3\n4\n",                  "line 1: a message has at most three lines"},
    {too_long.c_str(),                       "line 2: line 1 of a message has at most 79 characters"},
    {third_too_long.c_str(),                 "line 4: line 3 of a message has at most 77 characters"},
    {"\n[ABCDEFGHIJKLM/B]\n",                "line 2: the procedure name is longer than 12 characters"},
    {"[A/ABCDEFGHIJKLMNOPQRS]\n",            "line 1: the label is longer than 18 characters"},
    {"[AB]\n",                               "line 1: a header must read [PROCEDURE/Label]"},
    {"[/]\n",                                "line 1: a message needs a procedure name or a label"},
    {"[A/B] 9F\n",                           "line 1: the colours must be two hexadecimal digits, background 0 to 7 first"},
    {"[A/B] 1\n",                            "line 1: the colours must be two hexadecimal digits, background 0 to 7 first"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<ShippedMessage> messages;
    std::string error;
    EXPECT_FALSE(parse_messages(c.text, &messages, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST(HelpPagesTest, PagesAreFoundByIdentifierWithoutRegardToCase) {
  const std::vector<HelpPage> pages =
      parse_pages("preamble\n[Main] Main menu\r\nOne\n\nTwo\n\n\n[ ASKOK ]\nQuestion\n");
  ASSERT_EQ(pages.size(), 2u);
  const HelpPage* main = find_page(pages, "MAIN");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->title, "Main menu");
  // The blank line between the texts stays and those before the next header go. The carriage
  // return after the title is dropped as well.
  EXPECT_EQ(main->lines, (std::vector<std::string>{"One", "", "Two"}));
  ASSERT_NE(find_page(pages, "askok"), nullptr);
  EXPECT_EQ(find_page(pages, "askok")->lines.size(), 1u);
  // An empty identifier must match no page, not the first one.
  EXPECT_EQ(find_page(pages, ""), nullptr);
  EXPECT_EQ(find_page(pages, "Other"), nullptr);
}

}  // namespace
}  // namespace help
