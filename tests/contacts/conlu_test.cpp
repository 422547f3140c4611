// The contact picker CONLU: where it opens, what Enter and Esc hand back, the empty file, and
// keys that change nothing.
#include "contacts/conlu.h"

#include <gtest/gtest.h>

#include "contact_list_fixture.h"
#include "platform/screen/keys.h"

namespace contacts_test {
namespace {

namespace k = rt::key;

// Runs the picker CONLU over four stored contacts with scripted keys, then checks the captured
// screens, ctx::REQUEST and the CON buffer it leaves. Where a case uses pick(), that call comes
// after its other preparation, because pick() sets the buffer and the request and runs CONLU
// itself. place() then finds the window on a captured screen, so the row checks depend on no fixed
// column.
class ConluTest : public ContactListTest {
 protected:
  void SetUp() override {
    ContactListTest::SetUp();
    add({{1, "Smith", "Sam", "Acme Tools", true},
         {2, "Adams", "Ann", "Zenith Ltd"},
         {3, "Smale", "Sue", ""},
         {4, "Baker", "Bob", "Acme Tools"}});
  }
  // The picker keeps the screen behind it and is placed near the cursor: find it by its title
  // (window row 3, column 15), then its table (rows from window row 7, text at column 4).
  static ListPlace place(const rt::CellGrid& g) {
    // The title is 21 cells wide, so col stops at 60, where it ends in column 80. A title found at
    // column 44 gives left 30, row text from 33 and a bar from 32.
    for (int col = 1; col + 20 <= 80; ++col) {
      if (text(g, 3, col, 21) == "Contacts by Last Name") {
        const int left = col - 14;
        return ListPlace{7, 0, 0, left + 3, 46, left + 2, 48, 13};
      }
    }
    ADD_FAILURE() << "no picker on the screen";
    // ADD_FAILURE lets the test go on, so the caller still needs columns that lie on the screen:
    // these are for a left edge of 1.
    return ListPlace{7, 0, 0, 4, 46, 3, 48, 13};
  }
  void pick(std::initializer_list<int> script, const char* from_last_name) {
    CON::FILE.close();
    CON::FILE.clear();
    CON::LASTNAME = from_last_name;
    ctx::REQUEST = ctx::kSelect;
    keys().keys(script);
    CONLU();
  }
};

TEST_F(ConluTest, OpensAtTheLastNameInTheBufferAndEnterReturnsTheContactWithRequestZero) {
  pick({k::kDown, k::kEnter}, "SM");
  const rt::CellGrid& first = seen(1);
  const ListPlace at = place(first);
  EXPECT_EQ(rows(first, at),
            (std::vector<std::string>{"Adams, Ann: Zenith Ltd", "Baker, Bob: Acme Tools",
                                      "Smale, Sue:", "Smith, Sam: Acme Tools"}));
  // Down then moves the bar from Smale to row 4, Smith, hence number 1 below.
  EXPECT_EQ(bar_row(first, at, 0x71), 3) << "on the first last name from \"SM\" on";
  EXPECT_EQ(text(first, 5, at.text + 8, 8), "Locate :");
  EXPECT_EQ(text(first, 6, at.text, 13), "Name: Company");
  // Cells count from 0 but text() from 1, so at.text - 4 is the window's left edge.
  EXPECT_EQ(first[1][at.text - 4].attr, 0x1A) << "the box";
  EXPECT_EQ(first[20][at.text].attr, 0x08) << "the shadow below";

  EXPECT_EQ(ctx::REQUEST, 0);
  EXPECT_EQ(CON::NUMBER.integer(), 1);
  EXPECT_EQ(CON::LASTNAME.clip(), "Smith");
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(ConluTest, EscAndCtrlEscLeaveTheRequestAtFour) {
  for (int leave : {k::kEsc, k::kCtrlEsc}) {
    pick({k::kDown, leave}, "");
    EXPECT_EQ(ctx::REQUEST, ctx::kSelect) << leave;
    EXPECT_EQ(keys().runouts(), 0);
  }
}

TEST_F(ConluTest, LocatingThenEnterPicksTheContactFound) {
  // Queued ahead of the Enter that pick() appends.
  keys().key('b').no_key_for(60);
  pick({k::kEnter}, "");
  EXPECT_EQ(ctx::REQUEST, 0);
  EXPECT_EQ(CON::LASTNAME.clip(), "Baker");
}

TEST_F(ConluTest, WithoutSelectModeInsDelAndEnterChangeNothing) {
  CON::FILE.close();
  ctx::REQUEST = 0;
  keys().keys({k::kIns, k::kDel, k::kEnter, k::ctrl('C'), k::kEsc});
  CONLU();
  EXPECT_TRUE(called.empty());
  EXPECT_EQ(CON::FILE.records(), 4u);
  // No key was wanted beyond the script, so the picker stayed open until the final Esc.
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(ConluTest, AnEmptyFileWaitsForOneKeyAndReturnsWithoutAPick) {
  CON::FILE.close();
  CON::FILE.create();
  // Two keys are queued so that the one left over shows that only one was read.
  pick({'x', 'y'}, "");
  EXPECT_EQ(ctx::REQUEST, ctx::kSelect);
  EXPECT_EQ(keys().keys_left(), 1u) << "one key taken";
  EXPECT_TRUE(called.empty()) << "no form to add with";
}

}  // namespace
}  // namespace contacts_test
