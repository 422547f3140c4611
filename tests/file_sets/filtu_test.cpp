// FILTU: the rows with the current set's check mark, new set numbers, and the number that would
// not fit four digits refused.
#include "file_sets/filtu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "file_set_fixture.h"

namespace file_set_test {
namespace {

using ::testing::ElementsAre;
using FiltuTest = FileSetTest;

// The sets are added in number order 1, 2, 3, 12, yet the rows come back as Archive, Home, Office,
// Sample. The screen examined is the one shown at the first key read.
TEST_F(FiltuTest, RowsInNameOrderWithTheCheckMarkOnTheCurrentSetOnly) {
  start_station(2, {{1, "Sample"}, {2, "Office"}, {3, "Home"}, {12, "Archive"}});
  keys().key(key::kEsc);
  FILTU();
  EXPECT_THAT(table_rows(1), ElementsAre(" |Archive|12", " |Home|3", "√|Office|2", " |Sample|1"));
  // Raw cells are indexed from 0 while text_of counts from 1, so g[6] is display row 7, the third
  // table row, which holds Office, the current set.
  const rt::CellGrid& g = keys().seen().at(0);
  EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(g, 3, 61, 5)), "Files");
  EXPECT_EQ(g[6][kMarkCol - 1].ch, 0xFB) << "the mark is code page 437 character 251";
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
}

// The number follows the highest listed, not the first gap or the count: with 1, 7 and 3 listed
// the new set gets 8, although 2 is free.
TEST_F(FiltuTest, ANewSetTakesTheHighestNumberPlusOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, const char*>> others;  // listed besides the current set 1
    std::vector<std::string> expected;
  } cases[] = {
      {"only the current set", {}, {"1|Sample", "2|New"}},
      {"a gap below the highest",
       {{7, "Seven"}, {3, "Three"}},
       {"1|Sample", "7|Seven", "3|Three", "8|New"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Recreating the list empties it, so the "New" added by the previous case cannot raise the
    // next number.
    FIL::FILE.close();
    FIL::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    add_set(1, "Sample");
    for (const auto& [number, name] : c.others) add_set(number, name);
    // No station is started in this test, so the current set is put straight into the
    // configuration buffer; a 0 here would make FILTU choose a set itself.
    CFN::FILID = 1;
    keys().key(key::kIns).type("New").keys({key::kEnter, key::kEsc});
    FILTU();
    EXPECT_EQ(fil_records(), c.expected);
    EXPECT_TRUE(fatal_texts.empty());
  }
}

// No Ins is sent: with nothing listed, the typed name goes straight into the form.
TEST_F(FiltuTest, AnEmptyListAsksForTheFirstSetNumberedOne) {
  start_station(1, {});
  keys().type("First").keys({key::kEnter, key::kEsc});
  FILTU();
  EXPECT_THAT(fil_records(), ElementsAre("1|First"));
}

// The highest number is 9999, so the next would be 10000. The file names must also still be those
// of set 1 afterwards.
TEST_F(FiltuTest, ASetNumberedAboveFourDigitsIsRefusedAndNothingIsAdded) {
  start_station(1, {{1, "Sample"}, {9999, "Last"}});
  keys().keys({key::kIns, key::kEsc, key::kEsc});
  FILTU();
  EXPECT_TRUE(ever_seen("File set number 10000 is out of range (0 to 9999)"));
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "9999|Last"));
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0001");
}

// The typed name ends in a blank because it overwrites "Office", one letter longer; without the
// blank the result would be "Othere".
TEST_F(FiltuTest, RenamingASetKeepsItsNumberAndTheCurrentSet) {
  start_station(1, {{1, "Sample"}, {2, "Office"}});
  // Rows: Office, Sample. Enter on Office, overtype the name.
  keys().key(key::kEnter).type("Other ").keys({key::kEnter, key::kEsc});
  FILTU();
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Other"));
  EXPECT_THAT(table_rows(keys().seen().size()), ElementsAre(" |Other|2", "√|Sample|1"));
  // This reads the configuration record back from its file, so a change to the buffer alone could
  // not satisfy it.
  EXPECT_EQ(stored_current_set(), 1);
}

// The one-line form lies over the row it edits; Ins first opens a blank row at the bar.
TEST_F(FiltuTest, TheFormOpensOverTheRowBeingEditedOrOverANewBlankRow) {
  struct Case {
    int key;
    std::string form_name;
    std::string row_below;
  } cases[] = {
      {key::kEnter, "Sample", ""},
      {key::kIns, "", " |Sample|1"},
  };
  const int sample_row = kTableTop + 1;  // rows: Office, Sample
  // One station serves both cases, since each leaves the form with Esc and so leaves the list as
  // it was.
  start_station(1, {{1, "Sample"}, {2, "Office"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    keys().keys({key::kDown, c.key, key::kEsc, key::kEsc});
    const size_t before = keys().seen().size();
    FILTU();
    // The screens seen add up over the cases. Counting from `before`, index 0 is the read of Down,
    // 1 the read of the case's key and 2 the first Esc, when the form is on display.
    const rt::CellGrid& form = keys().seen().at(before + 2);
    EXPECT_EQ(rt::HeadlessDriver::text_of(form, sample_row, kMarkCol, 1), "♦");
    // In the form the name starts one column further right than in the table, hence kNameCol + 1.
    EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(form, sample_row, kNameCol + 1, 25)),
              c.form_name);
    EXPECT_EQ(rt::HeadlessDriver::text_of(form, sample_row - 1, kNameCol, 6), "Office");
  }
}

TEST_F(FiltuTest, NoCurrentSetMakesSetOneCurrentAndSetsItUp) {
  start_station(1, {{1, "Sample"}});
  // The control file made at start-up is removed, so finding record 1 below proves that FILTU set
  // up set 1 again.
  CNT::FILE.remove();
  CFN::FILID = 0;
  keys().key(key::kEsc);
  FILTU();
  EXPECT_EQ(CFN::FILID.integer(), 1);
  EXPECT_THAT(table_rows(1), ElementsAre("√|Sample|1"));
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CNT::C10.clip(), "Undefined");
}

}  // namespace
}  // namespace file_set_test
