// The filter batches of the flagging menu: what they flag and unflag, what their window counts,
// and a contact held by another station.
#include "contacts/flag_batches.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contacts/batch_fixture.h"
#include "platform/screen/screens.h"
#include "support/child_process.h"

namespace batch_test {
namespace {

using ::testing::ElementsAre;

// The counting window stands at row 8, column 51: its labels and counters from column 57.
constexpr int kCol = 57;
constexpr int kRecordsRow = 12, kSecondLabelRow = 13, kSecondRow = 14;

class FlagBatchesTest : public BatchTest {
 protected:
  void SetUp() override {
    BatchTest::SetUp();
    add({1, "Adams", "GOLF"});
    add({2, "Brown", "golf", true});
    add({3, "Clark", "TENNIS", true});
    add({4, "Dunn", "Golf"});
    FLT::TC1 = "golf";
  }
};

TEST_F(FlagBatchesTest, FlagContactsTwiceFlagsTheFilteredOnesOnceAndThenNone) {
  keys().key(key::kEnter);
  run(CONFLTMK);
  EXPECT_THAT(flags(), ElementsAre("Adams:1", "Brown:1", "Clark:1", "Dunn:1"));
  EXPECT_EQ(last_seen(kRecordsRow - 1, kCol, 7), "Records");
  EXPECT_EQ(last_seen(kRecordsRow, kCol, 8), "       4");
  EXPECT_EQ(last_seen(kSecondLabelRow, kCol, 6), "Marked");
  EXPECT_EQ(last_seen(kSecondRow, kCol, 8), "       2");
  EXPECT_EQ(rt::open_screen_count(), 0);

  keys().key(key::kEnter);
  run(CONFLTMK);
  EXPECT_EQ(last_seen(kRecordsRow, kCol, 8), "       4");
  EXPECT_EQ(last_seen(kSecondRow, kCol, 8), "       0");
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(FlagBatchesTest, UnflagTakesTheFilterAndUnflagAllDoesNot) {
  struct Case {
    void (*batch)();
    std::vector<std::string> flags;
    const char* counted;
  };
  const Case cases[] = {
      {CONFLTUM, {"Adams:0", "Brown:0", "Clark:1", "Dunn:0"}, "       1"},
      {CONUNMK, {"Adams:0", "Brown:0", "Clark:0", "Dunn:0"}, "       1"},  // Clark, the one left
  };
  for (const Case& c : cases) {
    keys().key(key::kEnter);
    run(c.batch);
    EXPECT_EQ(flags(), c.flags);
    EXPECT_EQ(last_seen(kSecondLabelRow, kCol, 8), "Unmarked");
    EXPECT_EQ(last_seen(kSecondRow, kCol, 8), c.counted);
  }
}

rt::FakeClock* g_clock = nullptr;
void fake_sleep(int64_t hundredths) { g_clock->advance(hundredths); }

TEST_F(FlagBatchesTest, AContactHeldElsewhereIsReportedAndTheBatchGoesOn) {
  for (rt::File* f : files()) f->close();  // no connection is carried into the other station
  rt_test::Child station([](int up, int down) {
    rt_test::hear(down);
    CON::FILE.hold();
    CON::FILE.get(1);  // Adams
    rt_test::tell(up, rt::error_code() == 0 ? "held" : rt::error_text());
    rt_test::hear(down);  // holds until the test ends
  });
  station.send("hold");
  ASSERT_EQ(station.read_line(), "held");
  g_clock = &screen.clock();
  rt::set_hold_sleeper(fake_sleep);
  rt::set_wait_interval(2);

  keys().keys({key::kEnter, key::kEnter});  // the message box, then the end of the batch
  run(CONFLTMK);
  EXPECT_TRUE(ever_seen("Adams, Pat: held by another station"));
  EXPECT_THAT(flags(), ElementsAre("Adams:0", "Brown:1", "Clark:1", "Dunn:1"));
  EXPECT_EQ(last_seen(kSecondRow, kCol, 8), "       1");
  EXPECT_EQ(keys().runouts(), 0);
}

}  // namespace
}  // namespace batch_test
