// The tagged-records batch: each operation on the tagged contacts, contacts gone meanwhile, Esc,
// and the deletion of tagged contacts with exactly their schedule items.
#include "contacts/conpt.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/batch_fixture.h"

namespace batch_test {
namespace {

using ::testing::ElementsAre;

class ConptTest : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    adams = add({1, "Adams"});
    brown = add({2, "Brown", "", true});
    clark = add({3, "Clark"});
    dunn = add({4, "Dunn", "", true});
  }
  // Tags as a list by name would: key images in the list's order.
  static void tag(std::initializer_list<uint32_t> pointers) {
    char image = 'A';
    for (uint32_t p : pointers) ctx::add_tag(p, std::string(1, image++));
  }
  uint32_t adams = 0, brown = 0, clark = 0, dunn = 0;
};

TEST_F(ConptTest, EachOperationChangesTheTaggedContactsOnly) {
  struct Case {
    void (*entry)();
    std::vector<std::string> flags;
  };
  const Case cases[] = {
      {CONFLGN, {"Adams:1", "Brown:1", "Clark:0", "Dunn:1"}},
      {CONFLIPN, {"Adams:1", "Brown:0", "Clark:0", "Dunn:1"}},
      {CONCLRFN, {"Adams:0", "Brown:0", "Clark:0", "Dunn:1"}},
  };
  for (const Case& c : cases) {
    // The fixture's flags again: Brown and Dunn flagged.
    for (uint32_t p : {adams, brown, clark, dunn}) {
      CON::FILE.get(p);
      CON::NFLAG = (p == brown || p == dunn) ? 1 : 0;
      CON::FILE.put();
    }
    tag({adams, brown});
    keys().no_key_for(1);  // nothing typed while the batch runs
    run(c.entry);
    EXPECT_EQ(flags(), c.flags);
    EXPECT_EQ(ctx::TAG_SET.count(), 0u) << "no tag survives the batch";
  }
}

TEST_F(ConptTest, ReverseFlagsPassesOverATaggedContactDeletedMeanwhile) {
  tag({adams, brown, clark});
  CON::FILE.get(brown);
  CON::FILE.erase();  // by another station, after the tagging
  keys().no_key_for(1);
  run(CONFLIPN);
  EXPECT_THAT(flags(), ElementsAre("Adams:1", "Clark:1", "Dunn:1"));
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
}

TEST_F(ConptTest, EscWaitingStopsTheBatchAndTheTagsAreGone) {
  tag({adams, clark});
  keys().key(key::kEsc);
  run(CONFLGN);
  EXPECT_THAT(flags(), ElementsAre("Adams:0", "Brown:1", "Clark:0", "Dunn:1"));
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
}

TEST_F(ConptTest, DeletingTaggedContactsTakesTheirScheduleItemsWithThem) {
  add_item({1, 70000, "adams"});
  add_item({3, 70000, "clark 1"});
  add_item({4, 70000, "dunn"});
  add_item({3, 0, "clark 2"});
  add_item({4, 80000, "dunn 2"});
  tag({clark, dunn});
  keys().key(key::kEnter).no_key_for(1);  // Yes to "Delete Tagged Records"
  run(CONDELN);
  EXPECT_TRUE(ever_seen("Delete Tagged Records?"));
  EXPECT_THAT(flags(), ElementsAre("Adams:0", "Brown:1"));
  EXPECT_THAT(items(), ElementsAre("1|adams"));
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);

  // The next contact takes number 3 again (one above the highest) and has no items.
  add({3, "Evans"});
  EXPECT_THAT(items(), ElementsAre("1|adams"));
}

TEST_F(ConptTest, NoToTheDeleteQuestionChangesNothing) {
  tag({clark});
  keys().key('N');
  run(CONDELN);
  EXPECT_EQ(flags().size(), 4u);
  EXPECT_EQ(ctx::TAG_SET.count(), 1u) << "the tags stay for another batch";
}

}  // namespace
}  // namespace batch_test
