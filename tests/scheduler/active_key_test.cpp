// SCH:KACTIVE and its kin, the keys the tables read under "All": which items they hold, how
// writes move an item in and out, positioning at an item they leave out, and a file made before
// the keys existed getting them on open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule_fixture.h"
#include "scheduler/schedule_table.h"

namespace scheduler_test {
namespace {

class ActiveKeyTest : public ScheduleTest {
 protected:
  // The record numbers in `key`'s order.
  static std::vector<uint32_t> in_key(const rt::KeyDef& key) {
    std::vector<uint32_t> out;
    SCH::FILE.set_start(&key);
    for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
      out.push_back(SCH::FILE.pointer());
    }
    return out;
  }
};

TEST_F(ActiveKeyTest, HoldsJustTheItemsTheListsShowUnderAll) {
  struct Case {
    Item item;
    bool listed;
  };
  // clang-format off
  const Case cases[] = {
      {{1, today(),     "open"},                                  true},
      {{1, today(),     "pending",   "P", 32},                    true},
      {{1, today(),     "same day of month", "D", 256},           true},
      {{1, today(),     "flagged",   "", 0, 0, true},             true},
      {{1, today(),     "history",   "H", 64},                    false},
      {{1, today(),     "pending, then history", "H", 64 | 32},   false},
      {{1, today(),     "weekly",    "W", 1},                     false},
      {{1, today(),     "monthly",   "M", 2},                     false},
      {{1, today(),     "quarterly", "Q", 4},                     false},
      {{1, today(),     "annual",    "A", 8},                     false},
      {{1, today(),     "plan step", "L", 128, 0, false, "", "PLAN1"}, false},
      {{1, today(),     "plan code, no step bit", "", 0, 0, false, "", "PLAN1"}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.comment);
    Item item = c.item;  // in every order: a deadline, a person and a task
    item.date2 = today() + 3;
    item.person = "ANN";
    item.action = "CALL";
    const uint32_t n = add(item);
    ASSERT_TRUE(read(n));
    EXPECT_EQ(scheduler::listed(), c.listed) << "the tables' own test";
    for (const rt::KeyDef* key :
         {&SCH::KACTIVE, &SCH::KACTDATE2, &SCH::KACTPERSON, &SCH::KACTACTION}) {
      const std::vector<uint32_t> keyed = in_key(*key);
      EXPECT_EQ(std::find(keyed.begin(), keyed.end(), n) != keyed.end(), c.listed) << key->name;
    }
  }
}

TEST_F(ActiveKeyTest, WritesMoveAnItemInAndOutInDateOrder) {
  const uint32_t later = add({1, today() + 5, "later"});
  const uint32_t item = add({1, today(), "item"});
  EXPECT_EQ(in_key(SCH::KACTIVE), (std::vector<uint32_t>{item, later}));

  ASSERT_TRUE(read(item));
  SCH::FLAGS = rt::Value(int64_t{64});
  SCH::FLAG = "H";
  SCH::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(in_key(SCH::KACTIVE), (std::vector<uint32_t>{later})) << "into history";
  EXPECT_EQ(in_key(SCH::KDATE1), (std::vector<uint32_t>{item, later})) << "still by date";

  ASSERT_TRUE(read(item));
  SCH::FLAGS = rt::Value(int64_t{0});
  SCH::FLAG = "";
  SCH::DATE1 = rt::Value(today() + 9);
  SCH::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(in_key(SCH::KACTIVE), (std::vector<uint32_t>{later, item})) << "back, at its new date";

  ASSERT_TRUE(read(later));
  SCH::FILE.erase();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(in_key(SCH::KACTIVE), (std::vector<uint32_t>{item}));
}

// The tables position on a row's date and record number with whatever record the buffer holds,
// also one the key leaves out (the item just moved to history): the reading goes on from its
// date, not from the first item of the file.
TEST_F(ActiveKeyTest, PositioningAtAnItemLeftOutStartsAtItsDate) {
  add({1, today() - 10, "first of the file"});
  const uint32_t done = add({1, today(), "done", "H", 64});
  const uint32_t next = add({1, today() + 1, "next"});
  ASSERT_TRUE(read(done));
  SCH::FILE.set_at(SCH::KACTIVE, done);
  SCH::FILE.next();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(SCH::FILE.pointer(), next);
}

TEST_F(ActiveKeyTest, AFileMadeBeforeTheKeyGetsItWhenTheFileManagerOpensIt) {
  const std::string dos_name = SCH::FILE.name();
  SCH::FILE.remove();
  {
    // The schedule file as it was declared before: the same records, six keys.
    rt::File old{
        {"SCH", dos_name, rt::kCreateWhenMissing | rt::kReuse},
        SCH::REC,
        {&SCH::KDATE1, &SCH::KDATE2, &SCH::KPERSON, &SCH::KACTION, &SCH::KPLAN, &SCH::KNUMBER}};
    old.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    for (const Item& i : {Item{1, today(), "open"}, Item{1, today(), "history", "H", 64},
                          Item{2, today() + 1, "weekly", "W", 1}, Item{2, today() + 2, "open 2"}}) {
      SCH::FILE.clear();
      SCH::NUMBER = i.contact;
      SCH::DATE1 = i.date1;
      SCH::SUBCOM = i.comment;
      SCH::FLAG = i.flag;
      SCH::FLAGS = rt::Value(i.flags);
      SCH::PERSON = "ANN";
      old.add();
      ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    }
  }
  SCH::FILE.share();
  EXPECT_EQ(rt::error_code(), rt::kRebuildKeys) << "the declared keys differ from the file's";

  {
    CfmActivation cfm("SCHTU");
    cfm.check(SCH::FILE);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    EXPECT_EQ(SCH::FILE.records(), 4u);
    EXPECT_EQ(in_key(SCH::KACTIVE), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(in_key(SCH::KACTPERSON), (std::vector<uint32_t>{1, 4}));
    EXPECT_EQ(in_key(SCH::KDATE1), (std::vector<uint32_t>{1, 2, 3, 4}));
  }
}

}  // namespace
}  // namespace scheduler_test
