// The company list CONCOMTU: its window and rows as the user sees them, locating on the company,
// and the hot keys it shares with the name list.
#include "contacts/concomtu.h"

#include <gtest/gtest.h>

#include "contact_list_fixture.h"
#include "platform/screen/keys.h"
#include "platform/value/cp437.h"

namespace contacts_test {
namespace {

namespace k = rt::key;

// Five contacts chosen for the company order: one without a company, two sharing one, and numbers
// that do not follow the alphabet.
class ConcomtuTest : public ContactListTest {
 protected:
  void SetUp() override {
    ContactListTest::SetUp();
    // Smith alone is added with the flag set; the mark and toggle tests depend on it.
    add({{1, "Smith", "Sam", "Acme Tools", true},
         {2, "Adams", "Ann", "Zenith Ltd"},
         {3, "Smale", "Sue", ""},
         {4, "Baker", "Bob", "Acme Tools"},
         {5, "Taylor", "Tom", "Beta"}});
  }
};

TEST_F(ConcomtuTest, TheWindowAndTheRowsByCompanyAsTheUserSeesThem) {
  // The company fills forty characters, so with ": " just three letters of the last name fit in
  // the 45-character row.
  add({6, "Lastnamelastnamelast", "First", "A company name of forty characters long."});
  // Enter leads into the table; the screen examined is the one before the first Esc.
  keys().keys({k::kEnter, k::kEsc, k::kEsc});
  run(CONCOMTU);
  const rt::CellGrid& table = seen(2);
  EXPECT_EQ(
      rows(table, kCompanyList),
      (std::vector<std::string>{": Smale, Sue", "A company name of forty characters long.: Las",
                                "Acme Tools: Smith, Sam", "Acme Tools: Baker, Bob",
                                "Beta: Taylor, Tom", "Zenith Ltd: Adams, Ann"}))
      << "company, last name and first name; the same company in record order";
  // Row 3 is Smith, the flagged contact, after the blank company and the forty-character one.
  EXPECT_EQ(marks(table, kCompanyList, 3), " ►");
  EXPECT_EQ(bar_row(table, kCompanyList), 1);

  // clang-format off
  struct Place { int row, col; const char* text; uint8_t attr; };
  // Rows and columns count from 1, while the cell grid counts from 0, hence the - 1 in the
  // attribute check.
  const Place places[] = {
      { 2, 28, "┌",                                   0x37},
      { 3, 29, " ",                                   0x17},
      { 4, 51, "Company",                             0x4F},
      { 5, 45, "Display",                             0x4F},
      { 5, 52, ":",                                   0x47},
      { 5, 54, "All",                                 0x74},
      { 5, 58, "Filtered",                            0x47},
      { 6, 44, "(",                                   0x47},
      { 6, 66, ")",                                   0x47},
      { 7, 33, "LOCATE",                              0x4F},
      { 7, 39, ":",                                   0x47},
      { 8, 31, "Company",                             0x4F},
      { 8, 38, ": ",                                  0x47},
      { 8, 40, "Name",                                0x4F},
      {20, 31, "Mark/Unmark  Copy  Actions  Filters", 0x1F},
  };
  // clang-format on
  for (const Place& p : places) {
    // The length is taken after conversion to CP437, where a frame character is one cell; in UTF-8
    // it is several bytes and would read too far.
    EXPECT_EQ(text(table, p.row, p.col, rt::len(rt::utf8_to_cp437(p.text))), p.text)
        << "row " << p.row << ", column " << p.col;
    EXPECT_EQ(table[p.row - 1][p.col - 1].attr, p.attr) << p.text;
  }
  // The hot-key line: the initials M, C, A and F are bright, the rest is not.
  for (int col = 31; col < 31 + 35; ++col) {
    // The text starts at column 31 and its words are two blanks apart: Mark/Unmark takes 31 to 41,
    // so Copy starts at 44, Actions at 50 and Filters at 59.
    const bool initial = col == 31 || col == 44 || col == 50 || col == 59;
    EXPECT_EQ(table[19][col - 1].attr, initial ? 0x1F : 0x17) << "column " << col;
  }
}

TEST_F(ConcomtuTest, TypingLocatesOnTheCompany) {
  // The pause without a key comes after the typed letters and before leaving, so the list can act
  // on "Ac" first.
  keys().keys({k::kEnter, 'A', 'c'}).no_key_for(60).keys({k::kEsc, k::kEsc});
  run(CONCOMTU);
  // Locating moves the bar but does not filter: all five rows remain.
  EXPECT_EQ(
      rows(seen(4), kCompanyList),
      (std::vector<std::string>{": Smale, Sue", "Acme Tools: Smith, Sam", "Acme Tools: Baker, Bob",
                                "Beta: Taylor, Tom", "Zenith Ltd: Adams, Ann"}));
  // Two contacts share Acme Tools; the bar takes the first of them, Smith in row 2.
  EXPECT_EQ(bar_row(seen(4), kCompanyList), 2) << "on the first company from \"Ac\" on";
  EXPECT_EQ(text(seen(4), 7, 40, 35), "Ac" + std::string(33, ' '));
}

TEST_F(ConcomtuTest, SharesTheFlagToggleTheMenusAndTheNumbering) {
  // Down moves from Smale, first because of the blank company, to Smith, on whom the next three
  // hot keys act.
  keys().keys(
      {k::kEnter, k::kDown, k::ctrl('M'), k::ctrl('A'), k::ctrl('F'), k::kIns, k::kEsc, k::kEsc});
  run(CONCOMTU);
  EXPECT_EQ(called, (std::vector<std::string>{"CONTM", "FLTM", "CONF"}));
  // Both menus find Smith in the buffer, so toggling the flag did not move the bar to another
  // contact.
  EXPECT_EQ(menu_saw, (std::vector<std::string>{"Smith", "Smith"}));
  // Reads the contact again, so the flag checked is the stored one and not what the list left in
  // the buffer.
  ASSERT_TRUE(read(1));
  EXPECT_EQ(CON::NFLAG.integer(), 0) << "Ctrl-M cleared Smith's flag";
  ASSERT_EQ(forms.size(), 1u);
  // Contacts 1 to 5 exist, so the form opened by Ins receives the next number, 6.
  EXPECT_EQ(forms[0].number, 6);
}

}  // namespace
}  // namespace contacts_test
