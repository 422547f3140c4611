// The name list CONTU: what the user sees, the Show menu and the current filter, locating,
// the flag toggle, tags, numbering and copies, and the menus of its hot keys.
#include "contacts/contu.h"

#include <gtest/gtest.h>

#include "contact_list_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/value/cp437.h"

namespace contacts_test {
namespace {

namespace k = rt::key;

// Drives the name list CONTU with scripted keys and checks what it drew, called and stored. Keys
// go to the Show menu first; choosing there leads into the table, and one Esc goes back to the
// menu while a second leaves the list, which is why most scripts end in two. seen(n) is the screen
// at the moment the nth key was asked for, so it shows the effect of key n - 1. Calls to the
// contact form and the menus end in the fixture's observer.
class ContuTest : public ContactListTest {
 protected:
  void SetUp() override {
    ContactListTest::SetUp();
    add({{1, "Smith", "Sam", "Acme Tools", true},
         {2, "Adams", "Ann", "Zenith Ltd"},
         {3, "Smale", "Sue", ""},
         {4, "Baker", "Bob", "Acme Tools", false, "Met at the fair.\r\nCall in May."},
         {5, "Taylor", "Tom", "Beta"}});
  }
  // In order of last name, not of number: Smith is contact 1 but stands in row 4. Tests that name
  // a row count by this list.
  const std::vector<std::string> all_rows = {"Adams, Ann: Zenith Ltd", "Baker, Bob: Acme Tools",
                                             "Smale, Sue:", "Smith, Sam: Acme Tools",
                                             "Taylor, Tom: Beta"};
};

TEST_F(ContuTest, TheWindowTheRowsAndTheirMarksAsTheUserSeesThem) {
  // 20 letters, ", ", 20 letters and ": " make 44 characters, so just the "C" of the company fits
  // into the 45 of a row.
  add({6, "Abcdefghijklmnopqrst", "Firstnamefirstnamefi", "Company that is cut"});
  keys().keys({k::kEnter, k::kGreyPlus, k::kEsc, k::kEsc});
  run(CONTU);
  const rt::CellGrid& table = seen(2);
  EXPECT_EQ(rows(table, kNameList),
            (std::vector<std::string>{"Abcdefghijklmnopqrst, Firstnamefirstnamefi: C", all_rows[0],
                                      all_rows[1], all_rows[2], all_rows[3], all_rows[4]}))
      << "last name, first name and company, cut at 45 characters";
  EXPECT_EQ(marks(table, kNameList, 5), " ►") << "Smith is flagged";
  EXPECT_EQ(marks(table, kNameList, 1), "  ");
  EXPECT_EQ(bar_row(table, kNameList), 1);
  EXPECT_EQ(marks(seen(3), kNameList, 1), "√ ") << "grey + tagged the first row";

  // clang-format off
  struct Place { int row, col; const char* text; uint8_t attr; };
  // A line is split wherever its colour changes: "Show" fills columns 44 to 47 and its colon
  // stands at 48. The brackets at 43 and 65 enclose the 21 columns of the filter description.
  const Place places[] = {
      { 2, 29, "┌",                          0x37},
      { 4, 44, "Contacts by Last Name",      0x4F},
      { 5, 44, "Show",                       0x4F},
      { 5, 48, ":",                          0x47},
      { 5, 57, "Filtered",                   0x47},
      { 6, 43, "(",                          0x47},
      { 6, 65, ")",                          0x47},
      { 7, 41, "LOCATE",                     0x4F},
      { 7, 47, ":",                          0x47},
      { 8, 33, "Name",                       0x4F},
      { 8, 37, ": ",                         0x47},
      { 8, 39, "Company",                    0x4F},
      {20, 32, "Copy  Mark  Action  Filter", 0x78},  // bright adds nothing to dark grey
      { 3, 30, " ",                          0x78},
  };
  // clang-format on
  for (const Place& p : places) {
    // The width is counted after conversion to CP437, where "┌" is one character and so one cell;
    // in UTF-8 it is three bytes.
    const std::string shown = text(table, p.row, p.col, rt::len(rt::utf8_to_cp437(p.text)));
    EXPECT_EQ(shown, p.text) << "row " << p.row << ", column " << p.col;
    // Only the first cell of each text is checked for colour. The grid counts from 0, the table of
    // places from 1.
    EXPECT_EQ(table[p.row - 1][p.col - 1].attr, p.attr) << p.text;
  }
  EXPECT_EQ(screen.row_text(9), std::string(80, ' ')) << "everything closed at the end";
}

TEST_F(ContuTest, FilteredNeedsAContactFilterAndThenShowsOnlyWhatPassesIt) {
  current_filter("S");
  // F is turned down because the filter is of kind "S", so the menu keeps the control and Enter
  // then opens the list with All.
  keys().keys({'F', k::kEnter, k::kEsc, k::kEsc});
  run(CONTU);
  // Index 52 is column 53, in the choice All, and index 56 is column 57, where "Filtered" begins;
  // 0x74 marks the one chosen.
  EXPECT_EQ(seen(2)[4][52].attr, 0x74) << "the menu is back on All";
  EXPECT_EQ(seen(2)[4][56].attr, 0x47);
  EXPECT_EQ(rows(seen(3), kNameList), all_rows);
  EXPECT_EQ(rt::clip(text(seen(3), 6, 44, 21)), "") << "no description for a schedule filter";
  EXPECT_EQ(contacts::SHOW_MODE.clip(), "A");

  current_filter("C", "Flagged ones");
  // Captured screens pile up over both runs, so those of the second are counted from here. F now
  // leads straight into the table, which is therefore its second screen.
  const size_t before = keys().seen().size();
  keys().keys({'F', k::kEsc, k::kEsc});
  run(CONTU);
  const rt::CellGrid& filtered = seen(before + 2);
  EXPECT_EQ(rows(filtered, kNameList), std::vector<std::string>{"Smith, Sam: Acme Tools"});
  EXPECT_EQ(text(filtered, 6, 44, 21), rt::center("Flagged ones", 21));
}

TEST_F(ContuTest, AScheduleFilterChosenFromAHotKeyEndsTheFiltering) {
  current_filter("C");
  // The observer runs this when FLTM is called, as if the user had picked a schedule filter in
  // that menu.
  on_menu = [] { current_filter("S"); };
  keys().keys({'F', k::ctrl('F'), k::kCtrlPgUp, k::kEsc, k::kEsc});
  run(CONTU);
  EXPECT_EQ(rows(seen(2), kNameList), std::vector<std::string>{"Smith, Sam: Acme Tools"});
  EXPECT_EQ(seen(2)[4][56].attr, 0x74) << "the menu shows Filtered";
  EXPECT_EQ(called, std::vector<std::string>{"FLTM"});
  EXPECT_EQ(rows(seen(3), kNameList), all_rows) << "the page rebuilt without the filter";
  // Smith was row 1 of the filtered page and is row 4 of the full one, so the bar follows the
  // contact and not the row number.
  EXPECT_EQ(bar_row(seen(3), kNameList), 4) << "the bar still on Smith";
  EXPECT_EQ(seen(3)[4][52].attr, 0x74) << "the menu shows All again";
  EXPECT_EQ(seen(3)[4][56].attr, 0x47);
  EXPECT_EQ(rt::clip(text(seen(3), 6, 44, 21)), "");
  EXPECT_EQ(rows(seen(4), kNameList), all_rows);
  EXPECT_EQ(contacts::SHOW_MODE.clip(), "A");
}

TEST_F(ContuTest, InFilteredModeWithNoContactPassingTheAddFormOpensAtOnce) {
  current_filter("C");
  FLT::FLAGGED = "N";
  // No contact in the fixture has a code in C1, so this alone shuts out everyone. It must follow
  // current_filter, which clears the record.
  FLT::TC1 = "NONE";
  // The fake form then returns without adding, so the list stays empty under this filter.
  abandon = true;
  keys().keys({'F', k::kEsc});
  run(CONTU);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0].request, ctx::kAdd);
  EXPECT_EQ(forms[0].number, 6);
  EXPECT_EQ(keys().runouts(), 0) << "back in the menu, Esc left the list";
}

TEST_F(ContuTest, TypingSThenMLocatesTheFirstLastNameNotLessThanSM) {
  // The pause lets the list act on the typed letters before the first Esc arrives.
  keys().keys({k::kEnter, 's', 'M'}).no_key_for(60).keys({k::kEsc, k::kEsc});
  run(CONTU);
  const rt::CellGrid& found = seen(4);
  EXPECT_EQ(rows(found, kNameList), all_rows);
  // Adams and Baker sort before "SM"; Smale is the first that does not. The letters match in
  // either case but are shown as typed.
  EXPECT_EQ(bar_row(found, kNameList), 3) << "on Smale";
  EXPECT_EQ(text(found, 7, 49, 20), "sM" + std::string(18, ' ')) << "the typed text is shown";
}

TEST_F(ContuTest, CtrlMTwiceRestoresTheFlagAndOnAFlaggedContactClearsIt) {
  // Into the table and back to the menu, whose Ctrl-M has no row to flag.
  keys().keys({k::kEnter, k::kEsc, k::ctrl('M'), k::kEnter, k::ctrl('M'), k::ctrl('M'), k::kDown,
               k::kDown, k::kDown, k::ctrl('M'), k::kEsc, k::kEsc});
  // Screens 6 and 7 follow the two Ctrl-M on Adams, in row 1. Three Downs then reach Smith in row
  // 4, so screen 10 is before the last Ctrl-M and screen 11 after it.
  run(CONTU);
  EXPECT_EQ(marks(seen(6), kNameList, 1), " ►");
  EXPECT_EQ(marks(seen(7), kNameList, 1), "  ");
  EXPECT_EQ(marks(seen(10), kNameList, 4), " ►") << "Smith before";
  EXPECT_EQ(marks(seen(11), kNameList, 4), "  ") << "and after";
  EXPECT_EQ(bar_row(seen(11), kNameList), 4) << "the bar stays on the row";
  // Adams was switched twice and Smith once from set to clear, so every flag must now be 0. A
  // Ctrl-M that had worked in the menu would leave a 1 somewhere.
  for (int32_t number : {1, 2, 3, 4, 5}) {
    ASSERT_TRUE(read(number));
    EXPECT_EQ(CON::NFLAG.integer(), 0) << number << ": Ctrl-M in the menu flagged nothing";
  }
}

TEST_F(ContuTest, CtrlMOnAContactAnotherStationDeletedFlagsNoOtherContact) {
  // The other station gets a record buffer of its own, so that its reading and erasing leave the
  // CON buffer of the list alone.
  rt::Record other_rec{"CON", CON::REC.size(), CON::REC.memo_max()};
  rt::File other{CON::FILE.def(), other_rec, CON::FILE.keys()};
  // With the bar on Baker, another station deletes Baker while the user pauses.
  rt::set_idle_procedure([&] {
    // The idle procedure can run many times during the pause. Once Baker is erased the count is 4,
    // and later runs do nothing.
    if (other.records() != 5) return;
    other.get(4);  // Baker, the fourth contact added
    other.erase();
  });
  keys().keys({k::kEnter, k::kDown}).no_key_for(60).keys({k::ctrl('M'), k::kEnter, k::kEsc});
  keys().key(k::kEsc);
  run(CONTU);
  // Removed before the ASSERT below, which may end the test early: the lambda refers to `other`, a
  // local variable.
  rt::set_idle_procedure(nullptr);
  ASSERT_FALSE(read(4)) << "Baker is gone";
  for (int32_t number : {1, 2, 3, 5}) {
    ASSERT_TRUE(read(number));
    // Smith was flagged from the start, so 1 is the only number that may show a flag.
    EXPECT_EQ(CON::NFLAG.integer(), number == 1 ? 1 : 0) << number;
  }
  // The Enter after the Ctrl-M opened no form for the vanished contact either.
  EXPECT_TRUE(called.empty()) << ::testing::PrintToString(called);
  EXPECT_EQ(rows(last_seen(), kNameList).size(), 4u);
}

TEST_F(ContuTest, TagsAreGoneWhenTheListIsLeftAndOpenedAgain) {
  keys().keys({k::kEnter, k::kGreyPlus, k::kGreyPlus, k::kEsc, k::kEsc});
  run(CONTU);
  // The count is two because the bar moves on after each tag. Leaving keeps the tags, so it is the
  // next opening that drops them.
  EXPECT_EQ(ctx::TAG_SET.count(), 2u) << "the tags stay for the procedures the list called";
  keys().keys({k::kEnter, k::kEsc, k::kEsc});
  run(CONTU);
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
  EXPECT_EQ(marks(last_seen(), kNameList, 1), "  ");
  EXPECT_EQ(marks(last_seen(), kNameList, 2), "  ");
}

TEST_F(ContuTest, InsNumbersOneAboveTheHighestAlsoWithGaps) {
  // read() also makes Taylor the current record, which is the one that erase() removes.
  ASSERT_TRUE(read(5));
  CON::FILE.erase();
  add({9, "Young", "Yves", "Gap Inc"});
  keys().keys({k::kEnter, k::kIns, k::kIns, k::kEsc, k::kEsc});
  run(CONTU);
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].request, ctx::kAdd);
  // A number made from the count of contacts would be 6 here, as five are stored.
  EXPECT_EQ(forms[0].number, 10) << "numbers 1 to 4 and 9: one above the highest";
  EXPECT_EQ(forms[0].last, "") << "the buffer was cleared";
  EXPECT_EQ(forms[1].number, 11);
  // Taken between the two Ins, so it holds only the first "Zed", the name the fake form gives to a
  // blank contact.
  EXPECT_EQ(rows(seen(3), kNameList),
            (std::vector<std::string>{all_rows[0], all_rows[1], all_rows[2], all_rows[3],
                                      "Young, Yves: Gap Inc", "Zed, :"}));
  EXPECT_EQ(bar_row(seen(3), kNameList), 6) << "the bar on the new contact";
}

TEST_F(ContuTest, AnEmptyFileOpensTheAddFormWithNumberOne) {
  CON::FILE.close();
  CON::FILE.create();
  abandon = true;
  // One Esc is enough, as the abandoned form leads back to the menu and not to an empty table.
  keys().keys({k::kEnter, k::kEsc});
  run(CONTU);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0].number, 1);
}

TEST_F(ContuTest, CtrlCCopiesEveryFieldAndTheNotesUnderTheNextNumber) {
  keys().keys({k::kEnter, k::kDown, k::ctrl('C'), k::kEsc, k::kEsc});
  run(CONTU);
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_EQ(forms[0].request, ctx::kAdd);
  EXPECT_EQ(forms[0].number, 6);
  EXPECT_EQ(forms[0].last, "Baker");
  EXPECT_EQ(forms[0].company, "Acme Tools");
  // The fake form stores the buffer just as it finds it, so contact 6 shows what the list had
  // copied, notes included, before it called the form.
  ASSERT_TRUE(read(6));
  EXPECT_EQ(CON::FIRSTNAME.clip(), "Bob");
  EXPECT_EQ(CON::MEMO, "Met at the fair.\r\nCall in May.");
  ASSERT_TRUE(read(4));
  EXPECT_EQ(CON::MEMO, "Met at the fair.\r\nCall in May.") << "the original keeps its notes";
}

TEST_F(ContuTest, TheMenusOfTheHotKeysGetTheCurrentRowsContact) {
  keys().keys({k::kEnter, k::kDown, k::ctrl('A'), k::kDown, k::ctrl('F'), k::kEsc, k::kEsc});
  run(CONTU);
  EXPECT_EQ(called, (std::vector<std::string>{"CONTM", "FLTM"}));
  EXPECT_EQ(menu_saw, (std::vector<std::string>{"Baker", "Smale"}));
  // Screen 4 is the one after CONTM returned and before the second Down.
  EXPECT_EQ(bar_row(seen(4), kNameList), 2) << "the bar stays where it was";
}

TEST_F(ContuTest, EnterAndDelCallTheContactForm) {
  keys().keys({k::kEnter, k::kDown, k::kEnter, k::kDel, k::kEsc, k::kEsc});
  run(CONTU);
  // For these two requests the fake form changes nothing, so Baker is still under the bar when Del
  // is pressed.
  ASSERT_EQ(forms.size(), 2u);
  EXPECT_EQ(forms[0].request, ctx::kChange);
  EXPECT_EQ(forms[0].last, "Baker");
  EXPECT_EQ(forms[1].request, ctx::kDelete);
}

}  // namespace
}  // namespace contacts_test
