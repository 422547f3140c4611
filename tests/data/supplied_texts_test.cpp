// The compiled-in texts of the supplied files and their readers.
#include "data/supplied_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/prn.h"
#include "data/supplied_texts_parse.h"

namespace {

using data::MergeVariable;
using data::PrinterDefinition;

// Every variable the merge replaces, by menu group.
// clang-format off
const std::map<std::string, std::set<std::string>> kMergeVariables = {
    {"B", {"Address", "Address 1", "Address 2", "City", "City-ST-Zip", "Company", "Title",
           "First Name", "Last Name", "Name", "Salutation", "Phone", "Phone 2", "Comment",
           "Amount 1", "Amount 2", "Person", "Action", "Notes"}},
    {"C", {"SU", "FI", "PI", "EL", "Eo", "Ex", "Bo", "Bx", "Io", "Ix", "DR", "LQ", "HD", "Uo",
           "Ux", "C1", "C2", "C3", "C4", "Wo", "Wx", "Xo", "Xx", "Yo", "Yx", "Zo", "Zx", "FF"}},
    {"O", {"Today", "Date", "DL1-Date", "DL1-Days", "DL2-Date", "DL2-Days", "Close",
           "Sal_Language", "Subject", "Remarks", "Management", "Mgt Name", "Mgt Address 1",
           "Mgt Address 2", "Mgt City", "Mgt City-St-Zip", "Mgt Address", "Schedule Comment",
           "Schedule Notes"}},
};
// clang-format on

TEST(SuppliedTexts, TheVariablesAreExactlyTheMergedOnesEachWithADescription) {
  std::vector<MergeVariable> vars;
  std::string error;
  ASSERT_TRUE(data::parse_variables(data::supplied_text("variables.txt"), vars, error)) << error;
  std::map<std::string, std::set<std::string>> found;
  for (const MergeVariable& v : vars) {
    // Indexing creates the group when its first variable arrives. A set would swallow a name given
    // twice, but parse_variables already refuses those.
    found[v.group].insert(v.name);
    EXPECT_FALSE(v.description.empty()) << v.name;
  }
  // Comparing whole maps works in both directions: a variable missing from the text fails, and so
  // does one the list above does not know, or one filed under another group.
  EXPECT_EQ(found, kMergeVariables);
}

// Returns a pointer into `all`, so the vector must outlive it and must not grow while it is in
// use. An unknown name gives null, which callers have to check.
const PrinterDefinition* printer(const std::vector<PrinterDefinition>& all, const char* name) {
  for (const PrinterDefinition& p : all)
    if (p.name == name) return &p;
  return nullptr;
}

TEST(SuppliedTexts, PrinterDefinitionsHoldThePlainTextAndTwoPrinterLanguages) {
  std::vector<PrinterDefinition> printers;
  std::string error;
  ASSERT_TRUE(data::parse_printers(data::supplied_text("printers.txt"), printers, error)) << error;
  const PrinterDefinition* plain = printer(printers, "Plain Text");
  const PrinterDefinition* epson = printer(printers, "Epson ESC/P");
  const PrinterDefinition* pcl = printer(printers, "HP PCL");
  // This has to stop the test, as the pointers are followed from here on.
  ASSERT_TRUE(plain && epson && pcl);
  // Tokens are counted from 1 to 35 and used directly as the index. Token 12, the form feed, is
  // the one that plain text still needs to end a page.
  for (int t = 1; t <= 35; ++t)
    EXPECT_EQ(plain->token[t], t == 12 ? "\f" : "") << "plain text sends no control, token " << t;
  // What the reports place: set-up, finish, elite, condensed on and off, bold on and off.
  EXPECT_EQ(epson->token[1], "\x1b@");
  EXPECT_EQ(epson->token[4], "\x1bM");
  EXPECT_EQ(epson->token[5], "\x0f");
  EXPECT_EQ(epson->token[6], "\x12");
  EXPECT_EQ(epson->token[15],
            "\x1b"
            "E");
  EXPECT_EQ(epson->token[16],
            "\x1b"
            "F");
  EXPECT_EQ(epson->token[22], "\x1b-1");
  EXPECT_EQ(epson->token[23], "\x1b-0");
  EXPECT_EQ(epson->token[12], "\f");
  EXPECT_EQ(epson->token[2].find("\x1b@"), std::string::npos) << "finish must not reset the page";
  // Just the first two bytes are fixed; whatever the set-up sends after them may change without
  // breaking the test.
  EXPECT_EQ(pcl->token[1].substr(0, 2),
            "\x1b"
            "E");
  EXPECT_EQ(pcl->token[5], "\x1b(s16.67H");
  EXPECT_EQ(pcl->token[15], "\x1b(s3B");
  EXPECT_EQ(pcl->token[16], "\x1b(s0B");
  EXPECT_EQ(pcl->token[22], "\x1b&d0D");
  EXPECT_EQ(pcl->token[23], "\x1b&d@");
  EXPECT_EQ(pcl->token[25], "\x1b&l81A\x1b&l3H\x1b&l1O");
}

TEST(SuppliedTexts, PortsAndReportConfiguration) {
  std::vector<std::string> ports;
  std::string error;
  ASSERT_TRUE(data::parse_ports(data::supplied_text("ports.txt"), ports, error)) << error;
  EXPECT_EQ(ports, (std::vector<std::string>{"LPT1", "LPT2", "LPT3", "LPT4"}));
  data::ReportConfig config;
  ASSERT_TRUE(data::parse_report_config(data::supplied_text("report-config.txt"), config, error))
      << error;
  // The default is kept as a letter while the slots are indexed from 0, so slot A is slots[0]. The
  // other three are left empty by the supplied text.
  EXPECT_EQ(config.default_slot, 'A');
  EXPECT_EQ(config.slots[0].printer, "Plain Text");
  EXPECT_EQ(config.slots[0].port, "LPT1");
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(config.slots[i].printer.empty());
  // An unknown name gives an empty text instead of an error, so a caller with a misspelt name gets
  // nothing to parse.
  EXPECT_TRUE(data::supplied_text("no-such.txt").empty());
}

TEST(SuppliedTexts, ControlStringNotation) {
  struct Case {
    const char* notation;
    const char* bytes;
  };
  // A control character is written in angle brackets, by name or by its decimal number: <27> and
  // <ESC> both give the byte 1B. Since < opens a name, the character itself has to be written
  // <LT>. 255 is the highest number that fits a byte.
  const Case cases[] = {{"<ESC>(s3B", "\x1b(s3B"}, {"<SI>", "\x0f"},   {"<27>@", "\x1b@"},
                        {"<LT><SP>x", "< x"},      {"plain", "plain"}, {"<DEL>", "\x7f"},
                        {"<255>", "\xff"}};
  for (const Case& c : cases) {
    std::string bytes, error;
    EXPECT_TRUE(data::decode_control_string(c.notation, bytes, error)) << c.notation << error;
    EXPECT_EQ(bytes, c.bytes) << c.notation;
  }
  // In order: a bracket never closed, a name in small letters, a number just above one byte, an
  // empty name, and a number of four digits.
  for (const char* bad : {"<ESC", "<esc>", "<256>", "<>", "<1234>"}) {
    // Both strings are new in each round, so an error left by the case before cannot satisfy the
    // check below.
    std::string bytes, error;
    EXPECT_FALSE(data::decode_control_string(bad, bytes, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// A faulty text and the exact message its reader must give, line number included.
struct BadText {
  const char* text;
  const char* error;
};

TEST(SuppliedTexts, ReadersNameTheFaultyLine) {
  const BadText printers[] = {
      {"1 <ESC>@", "line 1: a token line before the first [printer]"},
      {"[P]\n36 <ESC>@", "line 2: token 36 is not 1 to 35"},
      {"[P]\nFF <FF>", "line 2: token FF is not 1 to 35"},
      {"[P]\n\n# c\n3 <ESC>(s16.6666666666667H",
       "line 4: the control string of token 3 must "
       "have 1 to 15 bytes"},
      {"[P]\n1 <ESC>\n1 <FF>", "line 3: token 1 is given twice"},
      {"[P]\n1 <BELL>", "line 2: \"<BELL>\" names no control character"},
      {"[A very long printer name]", "line 1: a printer name has 1 to 20 characters"},
      {"[P]\n[P]", "line 2: printer P is listed twice"},
  };
  for (const BadText& b : printers) {
    std::vector<PrinterDefinition> out;
    std::string error;
    EXPECT_FALSE(data::parse_printers(b.text, out, error)) << b.text;
    // The whole message is compared, so changing the wording in a reader means changing it here
    // too.
    EXPECT_EQ(error, b.error);
  }
  // The long name has 21 characters, one over the limit. The last case shows that a name must be
  // unique across all groups: Name in group O collides with Name in group B.
  const BadText variables[] = {
      {"B | Name", "line 1: expected group | name | description"},
      {"BB | Name | x", "line 1: the group is one letter"},
      {"B | Twenty-one chars long | x", "line 1: the name must have 1 to 20 characters"},
      {"B | Name | x\nO | Name | y", "line 2: variable Name is listed twice"},
  };
  for (const BadText& b : variables) {
    std::vector<MergeVariable> out;
    std::string error;
    EXPECT_FALSE(data::parse_variables(b.text, out, error)) << b.text;
    EXPECT_EQ(error, b.error);
  }
  std::vector<std::string> ports;
  std::string error;
  EXPECT_FALSE(data::parse_ports("LPT1\nCOM10", ports, error));
  EXPECT_EQ(error, "line 2: a port name has 1 to 4 characters and no blanks");
  data::ReportConfig config;
  // Here the slot letter comes first on the line, and E lies just past the last slot.
  EXPECT_FALSE(data::parse_report_config("E | Plain | LPT1", config, error));
  EXPECT_EQ(error, "line 1: the slot is one of A, B, C, D");
  // The default line has its own check and message, separate from that of a slot line.
  EXPECT_FALSE(data::parse_report_config("default X", config, error));
  EXPECT_EQ(error, "line 1: the default slot is one of A, B, C, D");
}

}  // namespace
