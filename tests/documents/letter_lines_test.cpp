// The lines of a letter: the name line, the salutation and its mark, the inside address of an
// attention letter, the closing block of each style and the continuation heading.
#include "documents/letter_lines.h"

#include <optional>

#include "letters_fixture.h"

namespace letters_test {
namespace {

using namespace documents;

// The tests put values straight into the CON, CNT and NTC record buffers and compare the lines
// built from them. SetUp leaves a contact that a test only adjusts, on top of the sender and zip
// codes LettersTest has stored. The zip file is opened through a file manager activation that
// lasts for the whole test, because the place lines look up the city.
class LetterLinesTest : public LettersTest {
 protected:
  void SetUp() override {
    LettersTest::SetUp();
    ZIP::FILE.close();  // the place lines read the zip file through the file manager
    files_.emplace("TEST");
    files_->check(ZIP::FILE);
    // Clearing first leaves the middle initial, suffix, title, department and attention mark
    // unset, so a test sets only those it needs.
    CON::REC.clear();
    CON::MR = "Mr.";
    CON::FIRSTNAME = "John";
    CON::LASTNAME = "Smith";
    // The part after the semicolon is printed first: the tests expect "The Acme Inc".
    CON::COMPANY = "Acme Inc;The";
    CON::ADDRESS1 = "1 Main St";
    CON::ZIP = "62701";
  }
  void TearDown() override {
    // The activation is given up before the base class takes down the setup it was made on.
    files_.reset();
    LettersTest::TearDown();
  }
  // Optional, because the activation can be made only after the base SetUp has started the file
  // manager and created the files.
  std::optional<CfmActivation> files_;
};

// The last name stays "Smith" from SetUp. The cases show that an empty part leaves no double
// space, the initial gets a period and the suffix follows a comma.
TEST_F(LetterLinesTest, NameLine) {
  struct Case {
    const char* mr;
    const char* first;
    const char* mi;
    const char* suffix;
    bool courtesy_title;
    const char* line;
  };
  const Case cases[] = {
      {"Mr.", "John", "", "", true, "Mr. John Smith"},
      {"Mr.", "John", "Q", "", true, "Mr. John Q. Smith"},
      {"Mr.", "John", "Q", "Jr.", false, "John Q. Smith, Jr."},
      {"", "John", "", "", true, "John Smith"},
      {"Dr.", "", "", "PhD", true, "Dr. Smith, PhD"},
  };
  for (const Case& c : cases) {
    CON::MR = c.mr;
    CON::FIRSTNAME = c.first;
    CON::MI = c.mi;
    CON::SUFFIX = c.suffix;
    EXPECT_EQ(name_line(c.courtesy_title), c.line) << c.mr << "|" << c.first << "|" << c.mi;
  }
}

// A comma, colon or hyphen already ending the salutation is kept, otherwise a colon is added. An
// attention letter drops "Dear", and an empty salutation gives an empty line with no mark.
TEST_F(LetterLinesTest, SalutationAndItsMark) {
  struct Case {
    const char* sal;
    const char* attention;
    const char* line;
  };
  const Case cases[] = {
      {"Mr. Smith,", "", "Dear Mr. Smith,"},
      {"Mr. Smith", "", "Dear Mr. Smith:"},
      {"John:", "", "Dear John:"},
      {"Friends-", "", "Dear Friends-"},
      {"Gentlemen", "Y", "Gentlemen:"},
      {"", "", ""},
      {"", "Y", ""},
  };
  for (const Case& c : cases) {
    CON::SAL = c.sal;
    CON::ATTENTION = c.attention;
    EXPECT_EQ(salutation_line(), c.line) << "'" << c.sal << "' attention " << c.attention;
  }
}

TEST_F(LetterLinesTest, AnAttentionLetterPutsTheCompanyFirst) {
  CON::ATTENTION = "Y";
  CON::TITLE = "Buyer";
  CON::DEPARTMENT = "Purchasing";
  CON::SAL = "Gentlemen";
  // The arguments are day, month, year: this is January 5.
  const int32_t date = rt::date(5, 1, 2027);
  struct Case {
    const char* style;
    Lines lines;
  };
  // The eleven spaces before "Buyer" are the length of "Attention: ", so the title stands under
  // the name. Style A leaves out the courtesy title and the salutation.
  const Case cases[] = {
      {"B",
       {"January 05, 2027", "", "", "", "The Acme Inc", "1 Main St", "Springfield, IL 62701", "USA",
        "", "Attention: Mr. John Smith", "           Buyer, Purchasing", "", "Gentlemen:"}},
      {"A",
       {"January 05, 2027", "", "", "", "The Acme Inc", "1 Main St", "Springfield, IL 62701", "USA",
        "", "Attention: John Smith", "           Buyer, Purchasing"}},
  };
  for (const Case& c : cases) {
    CNT::CENTER = c.style;
    EXPECT_EQ(inside_address(date), c.lines) << "style " << c.style;
  }
  CON::ZIP = "99999";  // not in the zip file: no city, state or country
  CON::DEPARTMENT = "";
  const Lines lines = inside_address(date);
  // The slice skips the date and its three blank lines. The loop ended on style A, hence no "Mr."
  // here. With city and state empty, only their comma and spaces remain before the zip code.
  EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 9),
            (Lines{"The Acme Inc", "1 Main St", ",  99999", "", "Attention: John Smith"}));
}

TEST_F(LetterLinesTest, ClosingBlockByStyleAndOptions) {
  CNT::SIN = "Yours truly,";
  CNT::COMPANY = "Widgets";
  CNT::NAME = "Jo Brown";
  CNT::TITLE = "";
  NTC::PRNCC = "Y";
  NTC::COMPY_CLOSE = "N";
  NTC::INITIALS = "";
  NTC::MAILING = "";
  // Style M indents the closing phrase and the name by these 36 spaces.
  const std::string m(36, ' ');
  struct Case {
    const char* style;
    const char* enclosure;
    Lines lines;
  };
  // Enclosure "1" gives the singular word, "M" the plural and "0" none. Style A prints neither the
  // closing phrase nor the enclosure, even with "M".
  const Case cases[] = {
      {"B", "1", {"", "Yours truly,", "", "", "", "", "Jo Brown", "", "ENCLOSURE"}},
      {"M", "M", {"", m + "Yours truly,", "", "", "", "", m + "Jo Brown", "", "ENCLOSURES"}},
      {"A", "M", {"", "", "", "", "Jo Brown"}},
      {"B", "0", {"", "Yours truly,", "", "", "", "", "Jo Brown"}},
  };
  for (const Case& c : cases) {
    CNT::CENTER = c.style;
    NTC::ENCLOSURE = c.enclosure;
    EXPECT_EQ(closing_block(), c.lines) << "style " << c.style << " enclosure " << c.enclosure;
  }
  // Initials and mailing are filled in so that the empty result can come only from PRNCC being
  // "N".
  NTC::PRNCC = "N";
  NTC::INITIALS = "jb";
  NTC::MAILING = "BY FAX";
  EXPECT_TRUE(closing_block().empty()) << "no closing block at all";
}

TEST_F(LetterLinesTest, ContinuationHeading) {
  const int32_t date = rt::date(5, 1, 2027);
  EXPECT_EQ(continuation_heading(2, date),
            (Lines{"Mr. John Smith", "Page 2", "January 05, 2027", "", ""}));
  CNT::CENTER = "A";  // the heading keeps the courtesy title in every style
  CON::ATTENTION = "Y";
  EXPECT_EQ(continuation_heading(3, date).front(), "The Acme Inc");
  CON::DEPARTMENT = "Purchasing";
  CON::COMPANY = "A Company Name Of Quite Some Length";
  // The department and company together make 47 characters, and the heading line is cut to 44.
  EXPECT_EQ(continuation_heading(3, date).front(), "Purchasing, A Company Name Of Quite Some Len");
}

}  // namespace
}  // namespace letters_test
