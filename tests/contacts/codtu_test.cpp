// The code list: one type and category at a time, its titles, and the codes added there.
#include "contacts/codtu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes_fixture.h"
#include "contacts/code_lists.h"

namespace codes_test {
namespace {

// The window opens at display row 1, column 1 (the cursor's cell), so window cells are display
// cells. Table rows 7 to 18: the code at column 5, the description at column 12.
constexpr int kFirstRow = 7, kRows = 12, kCodeCol = 5, kRowWidth = 27;

class CodtuTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    CNT::FILE.clear();
    CNT::C3 = "Colour";
    CNT::C4 = "Size";
    CNT::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CNT::FILE.clear();  // the list reads the names from the file
    add_code("C", "C3", "RED", "Red things");
    add_code("C", "C4", "GREEN", "Green size");
    add_code("C", "C3", "BLUE", "Blue things");
    add_code("P", "", "ANN", "Ann Smith");
    add_code("C", "C10", "AMBER", "Amber ten");
  }
  std::vector<std::string> rows_seen(int n) {
    return seen_rows(n, kFirstRow, kRows, kCodeCol, kRowWidth);
  }
  std::string title(int n) { return rt::clip(rt::left(seen(n, 3, 9, 18))); }
  std::string subtitle(int n) { return rt::clip(rt::left(seen(n, 4, 10, 15))); }
};

TEST_F(CodtuTest, EachListShowsOnlyItsTypeAndCategoryUnderItsTitle) {
  struct Case {
    const char* list;
    void (*open)();
    std::string title, subtitle;
    std::vector<std::string> rows;
  } cases[] = {
      {"C3LU", C3LU, "Code", "Colour", {"BLUE   Blue things", "RED    Red things"}},
      {"C4LU", C4LU, "Code", "Size", {"GREEN  Green size"}},
      {"C10LU", C10LU, "Code", "", {"AMBER  Amber ten"}},
      {"CODPEON", CODPEON, "People", "", {"ANN    Ann Smith"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    keys().key(key::kEsc);
    begin_case();
    c.open();
    EXPECT_EQ(title(0), c.title);
    EXPECT_EQ(subtitle(0), c.subtitle);
    EXPECT_EQ(rows_seen(0), c.rows) << screens();
    EXPECT_EQ(seen(0, 6, 11, 7), "Locate:");
  }
  EXPECT_EQ(rt::upper(CODE_TYPE.clip()), "P") << "the last list's context stays";
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(CodtuTest, ACodeAddedToACategoryTakesItsTypeAndCategory) {
  // Ins, then the code form over the list: the code, Enter, the description, Ctrl-Enter.
  keys().key(key::kIns).type("GREEN").key(key::kEnter).type("Green things");
  keys().keys({key::kCtrlEnter, key::kEsc});
  begin_case();
  C3LU();
  EXPECT_EQ(codes(), (std::vector<std::string>{"C|C3|RED|Red things", "C|C4|GREEN|Green size",
                                               "C|C3|BLUE|Blue things", "P||ANN|Ann Smith",
                                               "C|C10|AMBER|Amber ten", "C|C3|GREEN|Green things"}))
      << "the same code may stand in two categories";
  // The new code shows among the category's others.
  EXPECT_EQ(rows_seen(-1), (std::vector<std::string>{"BLUE   Blue things", "GREEN  Green things",
                                                     "RED    Red things"}));
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(CodtuTest, ACodeTwiceInOneCategoryIsRefusedAtTheCodeField) {
  watch_status();
  const int beeps = keys().beeps();
  // "blue" is BLUE to the code key: refused. The form stays in the code field, where the
  // corrected code is then saved.
  keys().key(key::kIns).type("blue").key(key::kEnter).no_key_for(60);
  keys().type("NAVY").key(key::kEnter).type("Navy things").key(key::kCtrlEnter);
  keys().key(key::kEsc);
  begin_case();
  C3LU();
  EXPECT_TRUE(saw_status("This key already exists")) << ::testing::PrintToString(statuses);
  EXPECT_EQ(keys().beeps(), beeps + 1);
  const std::vector<std::string> all = codes();
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(all.back(), "C|C3|NAVY|Navy things");
}

TEST_F(CodtuTest, LocatingACodeOfAnotherCategoryPutsTheBarOnTheNextCodeOfThisOne) {
  add_code("C", "C3", "HOT", "Hot things");
  add_code("C", "C3", "ICE", "Ice things");
  // Rows BLUE, HOT, ICE, RED; the bar on RED, then "G": GREEN is a code of category 4.
  keys().keys({key::kDown, key::kDown, key::kDown}).type("G").no_key_for(60);
  keys().keys({key::kEnter, key::kEsc, key::kEsc});
  begin_case();
  C3LU();
  EXPECT_EQ(rows_seen(4), (std::vector<std::string>{"BLUE   Blue things", "HOT    Hot things",
                                                    "ICE    Ice things", "RED    Red things"}));
  EXPECT_EQ(seen_attr(4, kFirstRow + 1, kCodeCol), 0x71) << "the bar on HOT\n" << screens();
  EXPECT_TRUE(ever_seen("♦HOT    Hot things")) << "Enter opens HOT's form\n" << screens();
}

// The one-line code form lies over the row it edits, its diamonds on the bar's first and last
// cells; Ins first opens a blank row at the bar.
TEST_F(CodtuTest, TheCodeFormOpensOverTheRowBeingEditedOrOverANewBlankRow) {
  struct Case {
    int key;
    std::string form_row;  // the row the form covers, as the user saw it in the form
    std::string row_below;
  } cases[] = {
      {key::kEnter, "♦RED    Red things          ♦", ""},
      {key::kIns, "♦" + std::string(27, ' ') + "♦", "RED    Red things"},
  };
  const int red_row = kFirstRow + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    keys().keys({key::kDown, c.key, key::kEsc, key::kEsc});
    begin_case();
    C3LU();
    EXPECT_EQ(seen(2, red_row, kCodeCol - 1, 29), c.form_row) << screens();
    EXPECT_EQ(seen(2, red_row + 1, kCodeCol, kRowWidth), c.row_below);
    EXPECT_EQ(seen(2, red_row - 1, kCodeCol, kRowWidth), "BLUE   Blue things");
    EXPECT_EQ(rows_seen(-1), (std::vector<std::string>{"BLUE   Blue things", "RED    Red things"}))
        << "the rows as they were once the form is left";
  }
}

TEST_F(CodtuTest, LabelListShowsTheLegendAndANewLayoutStartsWithTheDefaultNumbers) {
  keys().key(key::kIns).type("WIDE").keys({key::kEnter, key::kEnter, key::kEsc});
  begin_case();
  CODLABN();
  EXPECT_EQ(title(0), "Labels");
  EXPECT_EQ(subtitle(0), "L I N S A W M");
  EXPECT_EQ(codes().back(), "E||WIDE|06 00 00 01 01 96 00");
  EXPECT_EQ(rows_seen(-1), (std::vector<std::string>{"WIDE   06 00 00 01 01 96 00"}));
}

}  // namespace
}  // namespace codes_test
