// The printer-definition editor: the notation of control strings, a shipped definition changed
// through its form, a test print of every token, the token file made whole, and PRINTER giving
// the files up around it.
#include <gtest/gtest.h>

#include "output_fixture.h"
#include "reports/printer_setup/control_notation.h"
#include "reports/printer_setup/printer.h"
#include "reports/printer_setup/printer_list.h"
#include "reports/printer_setup/test_print.h"

namespace output_test {
namespace {

using reports::printer_setup::from_notation;
using reports::printer_setup::to_notation;

TEST(ControlNotationTest, BytesAndNotationBothWays) {
  struct Case {
    std::string bytes, notation;
  };
  const Case cases[] = {
      {"\x1b@", "\\e@"},
      {"\f", "^L"},
      {std::string(1, '\0'), "^@"},
      {"\x1b(s16.67H", "\\e(s16.67H"},
      {"a\\b^c", "a\\\\b\\^c"},
      {"\x9b\x7f", "\\x9B\\x7F"},
      {"\x1f", "^_"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_notation(c.bytes), c.notation) << c.notation;
    EXPECT_EQ(from_notation(c.notation), c.bytes) << c.notation;
  }
  EXPECT_EQ(from_notation("^l"), "\f") << "a lower-case letter after ^";
  for (const char* bad : {"\\", "^", "\\q", "^1", "\\x9", "\\xZZ"}) {
    EXPECT_EQ(from_notation(bad), std::nullopt) << bad;
  }
}

std::string code_of_token(int n) { return PRN::CODE(PRN::code_of_token(n))->clip(); }

bool find_printer(const char* name) {
  PRN::REC.clear();
  PRN::NAME = name;
  PRN::FILE.get(PRN::BY_NAME);
  return rt::error_code() == rt::kNoError;
}

TEST_F(OutputTest, ShippedDefinitionIsEditedInNotation) {
  // Plain Text is first by name (Epson, HP, Plain): Down twice, Enter changes it.
  keys().keys({key::kDown, key::kDown, key::kEnter});
  keys().key(key::kEnter);               // from the name to token 1
  keys().type("\\e@").key(key::kEnter);  // token 1: reset
  keys().key(key::kCtrlEnter);           // save
  keys().key(key::kEsc);                 // leave the list
  reports::printer_setup::edit_printers();
  ASSERT_TRUE(find_printer("Plain Text"));
  EXPECT_EQ(code_of_token(1), "\x1b@");
  EXPECT_EQ(code_of_token(12), "\f") << "kept";
  EXPECT_EQ(PRN::LEN1.integer(), 2);
  EXPECT_TRUE(saw(15, "12 ^L")) << screens_seen(keys());
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(OutputTest, AFullWidthControlStringSurvivesTheForm) {
  ASSERT_TRUE(find_printer("Epson ESC/P"));
  std::string longest;
  for (int i = 0; i < 20; ++i) longest += "\x1b\x9b";  // 40 bytes, 120 characters of notation
  *PRN::CODE(2) = longest;
  PRN::FILE.put();
  keys().key(key::kEnter).key(key::kEnter);  // Epson is first; to token 1
  keys().type("\\eE").key(key::kCtrlEnter).key(key::kEsc);
  reports::printer_setup::edit_printers();
  ASSERT_TRUE(find_printer("Epson ESC/P"));
  EXPECT_EQ(code_of_token(1),
            "\x1b"
            "E")
      << "saved";
  EXPECT_EQ(code_of_token(2), longest) << "kept whole";
}

TEST_F(OutputTest, UnreadableNotationIsRefusedAndNothingStored) {
  keys().keys({key::kDown, key::kDown, key::kEnter, key::kEnter});
  keys().type("\\q").key(key::kCtrlEnter);     // token 1: not a sequence
  keys().key(key::kEsc);                       // the message
  keys().key(key::kCtrlEsc).key(key::kEnter);  // abandon the form, yes
  keys().key(key::kEsc);
  reports::printer_setup::edit_printers();
  ASSERT_TRUE(find_printer("Plain Text"));
  EXPECT_EQ(code_of_token(1), "");
  EXPECT_TRUE(saw_anywhere("Token 1: unknown \\ or ^ sequence")) << screens_seen(keys());
}

TEST_F(OutputTest, TestPrintSendsEveryTokenToTheChosenPort) {
  ASSERT_TRUE(find_printer("Epson ESC/P"));
  const std::string page = reports::printer_setup::test_page();
  EXPECT_NE(page.find("Token  1 \\e@: \x1b@Sample text"), std::string::npos);
  EXPECT_NE(page.find("Token 35 "), std::string::npos);
  EXPECT_TRUE(page.ends_with("\f"));

  keys().key(key::kDown).key(key::kEnter);  // LPT2 in the port list
  keys().key(key::kEsc);                    // the message
  reports::printer_setup::test_print();
  EXPECT_EQ(port_output(2), page);
  EXPECT_TRUE(saw_anywhere("Test page sent to")) << screens_seen(keys());
}

TEST_F(OutputTest, ADamagedTokenFileIsMadeWholeWhenTheEditorOpens) {
  TOK::FILE.get(1u);
  *TOK::T(7) = "xx";
  TOK::FILE.put();
  keys().key(key::kEsc);
  PRINTER();
  TOK::FILE.get(1u);
  for (int n = 1; n <= TOK::TOKENS; ++n) EXPECT_EQ(TOK::T(n)->str(), TOK::token(n)) << n;
  EXPECT_TRUE(saw(2, "Printer Definitions"));
  EXPECT_TRUE(CFG::FILE.is_open()) << "the caller's files are back";
}

}  // namespace
}  // namespace output_test
