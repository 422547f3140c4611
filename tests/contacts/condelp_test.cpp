// Deleting the flagged contacts: the two questions, the count, exactly the deleted contacts'
// schedule items, the protection that does not apply, and stopping with Esc.
#include "contacts/condelp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/batch_fixture.h"
#include "contacts/con_delete.h"

namespace batch_test {
namespace {

using ::testing::ElementsAre;

// The progress window stands at row 8, column 51: the count on its row 7 from column 7.
constexpr int kCountRow = 14, kCountCol = 57;

class CondelpTest : public BatchTest {
 protected:
  // Brown's three items are interleaved with the others' in record order, so a deletion that took
  // only adjacent records, or one too many, would show in items().
  void SetUp() override {
    BatchTest::SetUp();
    add({1, "Adams"});
    add({2, "Brown"});
    add({3, "Clark"});
    add_item({2, 70000, "b 1"});
    add_item({3, 70000, "c 1"});
    add_item({2, 0, "b 2"});
    add_item({1, 90000, "a 1"});
    add_item({2, 80000, "b 3"});
  }
  // Looks the contact up by number first, because put() writes back the record just read. The
  // protection argument replaces the whole FLAGS value.
  static void flag(int32_t number, int32_t protection = 0) {
    CON::FILE.clear();
    CON::NUMBER = rt::Value(number);
    CON::FILE.get(CON::BY_NUMBER);
    CON::NFLAG = 1;
    CON::FLAGS = rt::Value(protection);
    CON::FILE.put();
  }
};

TEST_F(CondelpTest, WithNothingFlaggedItShowsNoneDeletedAndWaitsForAKey) {
  // The two Enters accept both questions, and the last key ends the wait on the final count.
  keys().keys({key::kEnter, key::kEnter}).no_key_for(1).key('x');
  run(CONDELP);
  EXPECT_EQ(last_seen(kCountRow, kCountCol, 8), "       0");
  EXPECT_EQ(last_seen(12, kCountCol, 7), "Deleted");
  EXPECT_EQ(flags().size(), 3u);
  EXPECT_EQ(items().size(), 5u);
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(CondelpTest, AFlaggedContactGoesWithItsThreeItemsAndTheNextContactKeepsItsOwn) {
  // Both protection bits are set, yet Brown must still be deleted.
  flag(2, contacts::kProtectedFlag | contacts::kProtectionArmedFlag);  // no protection here
  keys().keys({key::kEnter, key::kEnter}).no_key_for(1).key(key::kEnter);
  run(CONDELP);
  EXPECT_TRUE(ever_seen("Deleted Flagged Contacts?"));
  EXPECT_TRUE(ever_seen("Proceed With Deletions?"));
  EXPECT_EQ(last_seen(kCountRow, kCountCol, 8), "       1");
  EXPECT_THAT(flags(), ElementsAre("Adams:0", "Clark:0"));
  EXPECT_THAT(items(), ElementsAre("3|c 1", "1|a 1"));
}

TEST_F(CondelpTest, NoToEitherQuestionDeletesNothing) {
  flag(1);
  // The first script refuses at the first question, the second accepts it and leaves the second
  // with Esc. Adams stays flagged between the runs because nothing was deleted.
  for (auto script : {std::vector<int>{'N'}, std::vector<int>{key::kEnter, key::kEsc}}) {
    for (int k : script) keys().key(k);
    run(CONDELP);
    EXPECT_EQ(flags().size(), 3u);
    EXPECT_EQ(items().size(), 5u);
  }
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(CondelpTest, EscAsksQuitDeletionsAndYesKeepsTheContactsNotReached) {
  flag(1);
  flag(3);
  struct Case {
    int answer;
    size_t contacts_left;
  };
  // The order of the cases matters: Enter accepts quitting, so all 3 contacts and both flags
  // survive for the second run. There N carries on, Adams and Clark go, and 3 - 2 = 1 is left.
  for (const Case& c : {Case{key::kEnter, 3}, Case{'N', 1}}) {
    keys().keys({key::kEnter, key::kEnter, key::kEsc, c.answer}).no_key_for(1).key(key::kEnter);
    run(CONDELP);
    EXPECT_TRUE(ever_seen("Quit Deletions?"));
    EXPECT_EQ(flags().size(), c.contacts_left);
  }
  // Checked after both runs: only Brown, never flagged, keeps items.
  EXPECT_THAT(items(), ElementsAre("2|b 1", "2|b 2", "2|b 3"));
  EXPECT_EQ(keys().runouts(), 0);
}

}  // namespace
}  // namespace batch_test
