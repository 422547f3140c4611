// Deleting a contact through its form: exactly its schedule items go with it, and the deletion
// protection keeps a protected contact (and its items) for one delete.
#include "contacts/con_delete.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/conf_fixture.h"

namespace conf_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConDeleteTest : public ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    // Neighbouring contact numbers, items of each on several dates, one without a date.
    add_contact({1, "Adams", "North"});
    add_contact({2, "Brown", "South"});
    add_contact({3, "Clark", "East"});
    add_item({2, 80000, "b late"});
    add_item({1, 70000, "a"});
    add_item({2, 0, "b undated"});
    add_item({3, 60000, "c"});
    add_item({2, 50000, "b early"});
  }
  // Reads contact `number` into the buffer, as the list does before calling the form.
  static void read_contact(int32_t number) {
    CON::FILE.clear();
    CON::NUMBER = rt::Value(number);
    CON::FILE.get(CON::BY_NUMBER);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Deletes contact `number` with the form: Enter at the pause field (and Enter to close a
  // message box when one is expected).
  void delete_with_form(int32_t number, bool message = false) {
    read_contact(number);
    begin_case();
    keys().key(key::kEnter);
    if (message) keys().key(key::kEnter);
    run_conf(ctx::kDelete);
    EXPECT_EQ(keys().keys_left(), 0u);
  }
};

TEST_F(ConDeleteTest, DeletingAContactRemovesExactlyItsScheduleItems) {
  delete_with_form(2);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(contacts(), ElementsAre("1|Adams|North||0", "3|Clark|East||0"));
  EXPECT_THAT(items(), ElementsAre("1|a", "3|c"));
  EXPECT_THAT(fatal_texts, IsEmpty());
}

TEST_F(ConDeleteTest, ScheduleItemsOfTheFirstAndLastContactNumbers) {
  struct Case {
    int32_t contact;
    int deleted;
    std::vector<std::string> left;
  };
  const Case cases[] = {{1, 1, {"2|b late", "2|b undated", "3|c", "2|b early"}},
                        {3, 1, {"2|b late", "2|b undated", "2|b early"}},
                        {9, 0, {"2|b late", "2|b undated", "2|b early"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contact);
    EXPECT_EQ(contacts::delete_schedule_items(c.contact), c.deleted);
    EXPECT_EQ(rt::error_code(), 0);
    EXPECT_EQ(items(), c.left);
  }
}

TEST_F(ConDeleteTest, EscAtThePauseFieldDeletesNothing) {
  read_contact(2);
  keys().key(key::kEsc);
  run_conf(ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kDelete);
  EXPECT_EQ(contacts().size(), 3u);
  EXPECT_EQ(items().size(), 5u);
}

TEST_F(ConDeleteTest, AProtectedContactSurvivesOneDeleteWithItsItems) {
  CON::FILE.clear();
  CON::NUMBER = rt::Value(2);
  CON::FILE.get(CON::BY_NUMBER);
  CON::FLAGS = rt::Value(contacts::kProtectedFlag | contacts::kProtectionArmedFlag | 1);
  CON::FILE.put();

  delete_with_form(2, true);
  EXPECT_TRUE(showed(1, "Cannot delete: Brown: South"));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(contacts(), ElementsAre("1|Adams|North||0", "2|Brown|South||129", "3|Clark|East||0"));
  EXPECT_EQ(items().size(), 5u);

  delete_with_form(2);
  EXPECT_FALSE(showed(1, "Cannot delete"));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(contacts(), ElementsAre("1|Adams|North||0", "3|Clark|East||0"));
  EXPECT_THAT(items(), ElementsAre("1|a", "3|c"));
}

TEST_F(ConDeleteTest, OneProtectionBitAloneDoesNotProtect) {
  for (int32_t flags : {contacts::kProtectedFlag, contacts::kProtectionArmedFlag}) {
    SCOPED_TRACE(flags);
    add_contact({5, "Evans", "West", "", flags});
    delete_with_form(5);
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(contacts().size(), 3u);
  }
}

}  // namespace
}  // namespace conf_test
