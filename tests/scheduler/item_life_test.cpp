// The life of a schedule item: the type menu's bits, the history key, and the tag-list batch and
// flag runs that change many items at once.
#include <gtest/gtest.h>

#include "platform/screen/keys.h"
#include "schedule_fixture.h"
#include "scheduler/flag_runs.h"
#include "scheduler/schedule_item.h"
#include "scheduler/schhist.h"
#include "scheduler/schpt.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;

// These cases run on the record buffer alone, with no fixture and no file write. choose_type
// replaces the status letter and the recurrence bits 1, 2, 4, 8 and 256, and keeps the rest. With
// 1 | 64 and 'P', bit 1 goes and 64 stays, so the result is 64: the letter P from this menu does
// not bring bit 32 with it.
TEST(ChooseType, RecurrenceBitsAreReplacedAndOtherBitsKept) {
  // clang-format off
  struct Case { const char* flag; int64_t flags; char choice; const char* want_flag; int64_t want; };
  const Case cases[] = {
      {"A",  8,       'W', "W", 1},        // Weekly over Annual: only bit 1 of the recurrence bits
      {"H",  64,      'H', "H", 64},       // History twice stays 64, never the plan-step 128
      {"P",  32,      'M', "M", 32 | 2},   // the pending bit stays
      {"D",  256 | 1, '-', "",  0},        // "-" clears every recurrence bit
      {"",   0,       'D', "D", 256},
      {"W",  1 | 64,  'P', "P", 64},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The buffer is shared by all cases, so it is cleared first and no field of the case before
    // can reach the next one.
    SCH::REC.clear();
    SCH::FLAG = c.flag;
    SCH::FLAGS = rt::Value(c.flags);
    scheduler::choose_type(c.choice);
    EXPECT_EQ(SCH::FLAG.clip(), c.want_flag) << c.flag << " " << c.flags << " -> " << c.choice;
    EXPECT_EQ(SCH::FLAGS.integer(), c.want) << c.flag << " " << c.flags << " -> " << c.choice;
  }
}

class HistoryKeyTest : public ScheduleTest {};

// The deadline matters only while the status is neither pending nor history. An item already at P
// gets bit 64 added to its 32, which makes 96, and no question is put; an item at H stays as it
// is. A case with an empty answer queues no key, because no question is expected there.
TEST_F(HistoryKeyTest, StatusAndDeadlineDecideAndEscChangesNothing) {
  // clang-format off
  struct Case { const char* what; const char* flag; int64_t flags; int32_t deadline;
                std::vector<int> answer; const char* want_flag; int64_t want; };
  // 80000 serves as a deadline just by not being 0; the cases differ in whether there is one, not
  // in which day it is.
  const Case cases[] = {
      {"no deadline: history",          "",  0,  0,     {},          "H", 64},
      {"deadline, Yes: pending",        "",  0,  80000, {k::kEnter}, "P", 32},
      {"pending: history",              "P", 32, 80000, {},          "H", 96},
      {"deadline, No: history",         "",  0,  80000, {'N'},       "H", 64},
      {"deadline, Esc: unchanged",      "",  0,  80000, {k::kEsc},   "",  0},
      {"history: unchanged",            "H", 64, 80000, {},          "H", 64},
      {"pending bit already set stays", "",  32, 80000, {k::kEnter}, "P", 32},
  };
  // clang-format on
  for (const Case& c : cases) {
    const uint32_t p = add({1, today(), c.what, c.flag, c.flags, c.deadline});
    // The answer has to be queued before the call, since SCHHIST reads its keys while it runs.
    for (int key : c.answer) keys().key(key);
    // SCHHIST works on the item in the record buffer, so the item is read first. The read after
    // the call fetches the stored record, so the checks see what was written and not what the
    // buffer was left with.
    ASSERT_TRUE(read(p));
    SCHHIST();
    ASSERT_TRUE(read(p));
    EXPECT_EQ(SCH::FLAG.clip(), c.want_flag) << c.what;
    EXPECT_EQ(SCH::FLAGS.integer(), c.want) << c.what;
  }
}

// One key is queued for two presses. The first press stores P and bit 32; the second finds P and
// goes straight to history without asking, so the bits run 0, 32, 96.
TEST_F(HistoryKeyTest, DeadlineItemGoesPendingThenHistoryOnTheSecondKey) {
  const uint32_t p = add({1, today(), "Call back", "", 0, today() + 7});
  keys().key(k::kEnter);  // "Change to Pending": Yes
  ASSERT_TRUE(read(p));
  SCHHIST();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::FLAG.clip(), "P");
  SCHHIST();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::FLAG.clip(), "H");
  EXPECT_EQ(SCH::FLAGS.integer(), 32 | 64);
}

// Each press is followed by a fresh read, so the second one inverts the value that the first one
// stored: 0, 1, 0.
TEST_F(HistoryKeyTest, MarkKeyInvertsTheStoredFlag) {
  const uint32_t p = add({1, today(), "x"});
  ASSERT_TRUE(read(p));
  SCHMK();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::NFLAG.integer(), 1);
  SCHMK();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::NFLAG.integer(), 0);
}

class BatchTest : public ScheduleTest {};

// Unlike the single history key, which adds 64 to the bits it finds, the batch replaces them: 1 |
// 32 becomes 64, not 97. An item that already has bit 64 is not rewritten and keeps 64 | 2.
TEST_F(BatchTest, AddToHistoryLeavesOnlyBit64AndPassesOverDeletedItems) {
  const uint32_t weekly = add({1, today(), "weekly template", "W", 1 | 32});
  const uint32_t gone = add({1, today(), "deleted meanwhile"});
  const uint32_t done = add({1, today(), "history already", "H", 64 | 2});
  for (uint32_t p : {weekly, gone, done}) tag(p);
  // The record goes after it was tagged, so the tag list still holds its number and the batch
  // meets an entry it cannot read. That must neither stop the run before the third item nor leave
  // an error code behind.
  ASSERT_TRUE(read(gone));
  SCH::FILE.erase();
  quiet();
  SCHHISN();
  ASSERT_TRUE(read(weekly));
  EXPECT_EQ(SCH::FLAG.clip(), "H");
  EXPECT_EQ(SCH::FLAGS.integer(), 64);
  ASSERT_TRUE(read(done));
  EXPECT_EQ(SCH::FLAGS.integer(), 64 | 2) << "an item with bit 64 is left as it is";
  EXPECT_EQ(ctx::TAG_SET.count(), 0u) << "the tag list is emptied";
  EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
}

TEST_F(BatchTest, FlagOperationsAndTheDeleteQuestion) {
  const uint32_t a = add({1, today(), "a", "", 0, 0, true});
  const uint32_t b = add({1, today(), "b"});
  const uint32_t untagged = add({1, today(), "c"});
  // One character per item in the order a, b, untagged: its flag, or "-" when the record can no
  // longer be read. The third item is never tagged, so its 0 must survive each step.
  const auto flags = [&] {
    std::string out;
    for (uint32_t p : {a, b, untagged}) out += read(p) ? std::to_string(SCH::NFLAG.integer()) : "-";
    return out;
  };
  // clang-format off
  struct Step { void (*entry)(); std::vector<int> keys; const char* want; };
  // The steps build on one another, so their order matters. The items start as "100"; inverting
  // the two tagged ones gives "010", setting gives "110", clearing gives "000".
  const Step steps[] = {
      {SCHFLPN, {},          "010"},
      {SCHFLGN, {},          "110"},
      {SCHCLRN, {},          "000"},
      {SCHDELN, {k::kEnter}, "000"},  // the question starts on No: nothing deleted
      {SCHDELN, {'Y'},       "--0"},
  };
  // clang-format on
  for (const Step& s : steps) {
    // Both items are tagged anew for each step, so no step depends on what the one before left in
    // the tag list.
    tag(a);
    tag(b);
    for (int key : s.keys) keys().key(key);
    quiet();
    s.entry();
    EXPECT_EQ(flags(), s.want);
  }
}

TEST_F(BatchTest, UpdateScheduledDateTakesTheCalendarsDayAndACancelChangesNothing) {
  const uint32_t p = add({1, today() - 3, "moved"});
  tag(p);
  keys().key(k::kEsc);
  SCHDAYN();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::DATE1.integer(), today() - 3);
  // The item is not tagged again, so this run also relies on the cancelled one having kept the tag
  // list. The expected day is counted from today, not from the item's own date three days back.
  keys().keys({k::kRight, k::kEnter});  // the calendar opens on today: the day after
  quiet();
  SCHDAYN();
  ASSERT_TRUE(read(p));
  EXPECT_EQ(SCH::DATE1.integer(), today() + 1);
}

class DeleteFlaggedTest : public ScheduleTest {};

// No item is tagged here: SCHDELP finds its items by their stored flag. Both questions need a Yes
// before anything is deleted.
TEST_F(DeleteFlaggedTest, BothQuestionsGuardTheDeletionOfFlaggedItemsOnly) {
  const uint32_t flagged = add({1, today(), "flagged", "", 0, 0, true});
  const uint32_t kept = add({1, today(), "kept"});
  keys().keys({'Y', k::kEnter});  // the second question starts on No
  SCHDELP();
  EXPECT_TRUE(read(flagged)) << "No to \"Proceed With Deletions\" deletes nothing";
  keys().keys({'Y', 'Y'});
  quiet();
  SCHDELP();
  EXPECT_FALSE(read(flagged));
  EXPECT_TRUE(read(kept));
}

TEST_F(DeleteFlaggedTest, FlagRunFlagsWhatTheFilterAcceptsAndTheirContacts) {
  // The filter record is filled before the run, and only Ann's item matches its person. The two
  // items belong to different contacts, so the flag found on contact 2 comes from Ann's item.
  FLT::FILECODE = "S";
  FLT::PERSON = "ANN";
  const uint32_t ann = add({2, today(), "Ann's", "", 0, 0, false, "ANN"});
  const uint32_t bob = add({1, today(), "Bob's", "", 0, 0, false, "BOB"});
  keys().key('Y');  // "Flag Related Contacts"
  quiet();
  SCHFLTMK();
  ASSERT_TRUE(read(ann));
  EXPECT_EQ(SCH::NFLAG.integer(), 1);
  ASSERT_TRUE(read(bob));
  EXPECT_EQ(SCH::NFLAG.integer(), 0);
  // The contact is looked up by key: its number goes into the buffer first, then the get reads the
  // record with that number.
  CON::NUMBER = 2;
  CON::FILE.get(CON::BY_NUMBER);
  EXPECT_EQ(CON::NFLAG.integer(), 1) << "Ann's contact is flagged too";
  quiet();
  SCHUMK();
  ASSERT_TRUE(read(ann));
  EXPECT_EQ(SCH::NFLAG.integer(), 0);
}

}  // namespace
}  // namespace scheduler_test
