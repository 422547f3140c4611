// Holds between stations: in one process, across processes, and the wait for held records.
#include <gtest/gtest.h>

#include "platform/store/store_fixture.h"
#include "platform/value/clock.h"
#include "support/child_process.h"
#include "support/fake_sleep.h"

namespace rt_test {
namespace {

using rt::error_code;

TEST_F(StoreTest, HeldRecordRefusesOtherHoldersAndWriters) {
  People& a = people();
  a.add("Held", 1);
  a.add("Free", 2);
  People b;

  a.FILE.hold();
  a.FILE.get(1);
  ASSERT_EQ(error_code(), 0);
  EXPECT_EQ(a.FILE.held(), 1u);

  b.set("before", 0);
  b.FILE.hold();
  b.FILE.get(1);
  EXPECT_EQ(error_code(), rt::kRecordHeld);
  EXPECT_EQ(rt::error_text(), "RECORD IS ALREADY HELD");
  EXPECT_EQ(b.last(), "before");  // the buffer is left
  EXPECT_EQ(b.FILE.held(), 0u);

  b.FILE.get(1);  // reading without a hold never waits
  EXPECT_EQ(error_code(), 0);
  b.LASTNAME = "Changed";
  b.FILE.put();
  EXPECT_EQ(error_code(), rt::kRecordHeld);
  b.FILE.erase();
  EXPECT_EQ(error_code(), rt::kRecordHeld);
  EXPECT_EQ(b.FILE.records(), 2u);

  // A holding next() that meets the held record fails and stays before it, for a retry.
  b.FILE.set_start(&b.BY_NUMBER);
  b.FILE.hold();
  b.FILE.next();
  EXPECT_EQ(error_code(), rt::kRecordHeld);
  a.FILE.put();  // the holder may write
  EXPECT_EQ(error_code(), 0);
  a.FILE.release();
  b.FILE.hold();
  b.FILE.next();
  EXPECT_EQ(error_code(), 0);
  EXPECT_EQ(b.FILE.pointer(), 1u);
  EXPECT_EQ(b.FILE.held(), 1u);
  // One hold per file: holding the next record lets the first go.
  b.FILE.hold();
  b.FILE.next();
  EXPECT_EQ(b.FILE.held(), 2u);
  a.FILE.hold();
  a.FILE.get(1);
  EXPECT_EQ(error_code(), 0);
  // Deleting the held record releases it; closing releases too.
  b.FILE.erase();
  EXPECT_EQ(b.FILE.held(), 0u);
  a.FILE.close();
  b.FILE.hold();
  b.FILE.get(1);
  EXPECT_EQ(error_code(), 0);
}

// The waits pass fake time: the sleeper moves the fake clock on by what it was asked to sleep.
class WaitTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    rt::set_clock(&clock_);
  }
  void TearDown() override {
    rt::set_clock(nullptr);
    StoreTest::TearDown();
  }
  // Hundredths of fake time a failed holding read of record 1 waited.
  int64_t waited_for_hold(People& reader, double timeout) {
    int64_t start = clock_.monotonic_hundredths();
    reader.FILE.hold(timeout);
    reader.FILE.get(1);
    EXPECT_EQ(error_code(), rt::kRecordHeld);
    return clock_.monotonic_hundredths() - start;
  }
  rt::FakeClock clock_;
  ScopedFakeSleep sleep_{clock_};
};

TEST_F(WaitTest, HoldingReadsWaitForTheirTimeoutOrTheWaitInterval) {
  People& a = people();
  a.add("Held", 1);
  a.FILE.hold();
  a.FILE.get(1);
  People b;

  EXPECT_EQ(waited_for_hold(b, 0.1), 10);  // its own time-out
  rt::set_wait_interval(120);
  EXPECT_EQ(waited_for_hold(b, 0), 12000);  // no time-out: the wait interval
  rt::set_wait_interval(-1);
  EXPECT_EQ(rt::wait_interval(), rt::kDefaultWaitInterval);
  EXPECT_EQ(waited_for_hold(b, 0), 6000);
  // Writers wait the interval as well.
  rt::set_wait_interval(2);
  b.FILE.get(1);
  int64_t start = clock_.monotonic_hundredths();
  b.FILE.put();
  EXPECT_EQ(error_code(), rt::kRecordHeld);
  EXPECT_EQ(clock_.monotonic_hundredths() - start, 200);
}

// The holder lets go while the reader waits: the reader gets the record.
People* g_holder = nullptr;
int g_naps = 0;
void release_after_three_naps(int64_t hundredths) {
  ScopedFakeSleep::sleep(hundredths);
  if (++g_naps == 3) g_holder->FILE.release();
}

TEST_F(WaitTest, WaitingReadGetsTheRecordOnceReleased) {
  People& a = people();
  a.add("Held", 1);
  a.FILE.hold();
  a.FILE.get(1);
  People b;
  g_holder = &a;
  g_naps = 0;
  rt::set_hold_sleeper(release_after_three_naps);
  rt::set_wait_interval(60);
  b.FILE.hold();
  b.FILE.get(1);
  EXPECT_EQ(error_code(), 0);
  EXPECT_EQ(b.FILE.held(), 1u);
  EXPECT_EQ(g_naps, 3);
}

// Another process holds record 1 and waits for a word from the test.
Child holder_process(bool release_on_word) {
  return Child([release_on_word](int up, int down) {
    People p;
    p.FILE.hold();
    p.FILE.get(1);
    tell(up, error_code() == 0 ? "held" : rt::error_text());
    if (hear(down) == "release" && release_on_word) {
      p.FILE.release();
      tell(up, "released");
    }
    hear(down);  // stays alive, holding or not, until told or killed
  });
}

TEST_F(StoreTest, HoldsBetweenProcessesEndWithReleaseOrDeath) {
  people().add("Contended", 1);
  people().FILE.close();
  People me;
  {
    Child other = holder_process(true);
    ASSERT_EQ(other.read_line(), "held");
    me.FILE.hold();
    me.FILE.get(1);
    EXPECT_EQ(error_code(), rt::kRecordHeld);
    other.send("release");
    ASSERT_EQ(other.read_line(), "released");
    me.FILE.hold();
    me.FILE.get(1);
    EXPECT_EQ(error_code(), 0);
    me.FILE.release();
  }
  {
    Child other = holder_process(false);
    ASSERT_EQ(other.read_line(), "held");
    me.FILE.hold();
    me.FILE.get(1);
    EXPECT_EQ(error_code(), rt::kRecordHeld);
    other.kill_hard();  // the holder dies holding
    // A database server ends the dead station's session (and its holds) a moment later: the
    // holding read waits for that as for any hold.
    me.FILE.hold(5);
    me.FILE.get(1);
    EXPECT_EQ(error_code(), 0);
  }
}

}  // namespace
}  // namespace rt_test
