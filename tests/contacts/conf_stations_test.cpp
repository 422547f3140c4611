// Two stations on one contact: the form writes nothing over the other station's change and
// loses none of its own, and waits for a contact the other station holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contacts/conf_fixture.h"
#include "platform/store/child_process.h"

namespace conf_test {
namespace {

// The other station: a child process with its own connection to the contacts file, obeying one
// word at a time: "phone" changes the first telephone number, "hold" holds the contact,
// "hold item" the contact's first schedule item, "release", and "read" tells "phone|comment" as
// stored.
rt_test::Child other_station(uint32_t record) {
  return rt_test::Child([record](int up, int down) {
    for (std::string word = rt_test::hear(down); !word.empty(); word = rt_test::hear(down)) {
      if (word == "phone") {
        CON::FILE.get(record);
        CON::PHONE1 = "555-0100";
        CON::FILE.put();
      } else if (word == "hold") {
        CON::FILE.hold();
        CON::FILE.get(record);
      } else if (word == "hold item") {
        SCH::FILE.hold();
        SCH::FILE.get(1);
      } else if (word == "release") {
        CON::FILE.release();
        SCH::FILE.release();
      } else if (word == "read") {
        CON::FILE.get(record);
        rt_test::tell(up, CON::PHONE1.clip() + "|" + CON::COMMENT.clip());
        continue;
      }
      rt_test::tell(up, rt::error_code() == 0 ? "done" : rt::error_text());
    }
  });
}

std::string ask(rt_test::Child& station, const std::string& word) {
  station.send(word);
  return station.read_line();
}

rt::FakeClock* g_clock = nullptr;
void fake_sleep(int64_t hundredths) { g_clock->advance(hundredths); }

class ConfStationsTest : public ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    smith = add_contact({1, "Smith", "Acme"});
    add_item({1, 70000, "call"});
    add_item({1, 80000, "visit"});
    for (rt::File* f : files()) f->close();  // no connection is carried into the other station
  }
  // What happens while the user pauses (no key for a while): the next of `turns`, one a pause.
  // (The keyboard calls a copy of the idle procedure: the turns are counted here.)
  void meanwhile(std::vector<std::function<void()>> turns) {
    turns_ = std::move(turns);
    rt::set_idle_procedure([this] {
      if (next_turn_ < turns_.size()) turns_[next_turn_++]();
    });
  }
  uint32_t smith = 0;

 private:
  std::vector<std::function<void()>> turns_;
  size_t next_turn_ = 0;
};

TEST_F(ConfStationsTest, AChangeByAnotherStationIsShownAndBothChangesAreKept) {
  rt_test::Child station = other_station(smith);
  ASSERT_TRUE(station.started());
  std::string status_after_refusal;
  meanwhile({[&] { EXPECT_EQ(ask(station, "phone"), "done"); },
             [&] { status_after_refusal = rt::clip(rt::left(ctx::STATUS_MESSAGE.str())); }});
  CON::FILE.get(smith);
  keys().key(rt::key::alt_digit(5)).type("Call back").no_key_for(60);  // the other station
  keys().key(key::kCtrlEnter).no_key_for(60);                          // refused
  keys().key(rt::key::alt_digit(5)).type("Call back").key(key::kCtrlEnter);
  begin_case();
  run_conf(ctx::kChange);

  EXPECT_EQ(status_after_refusal, "Changed by another station");
  // After the refusal the form showed the other station's telephone number.
  bool showed_theirs = false;
  for (int n = 0; seen(n, 1, 1, 1) != "<no such key read>"; ++n)
    showed_theirs = showed_theirs || seen(n, 13, 24, 8) == "555-0100";
  EXPECT_TRUE(showed_theirs);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(ask(station, "read"), "555-0100|Call back");
  EXPECT_THAT(fatal_texts, ::testing::IsEmpty());
}

TEST_F(ConfStationsTest, AContactHeldElsewhereIsWaitedForAndTheTypingKeptToSaveAgain) {
  rt_test::Child station = other_station(smith);
  ASSERT_EQ(ask(station, "hold"), "done");
  g_clock = &screen.clock();
  rt::set_hold_sleeper(fake_sleep);
  rt::set_wait_interval(2);
  meanwhile({[&] { EXPECT_EQ(ask(station, "release"), "done"); }});
  CON::FILE.get(smith);
  keys().key(rt::key::alt_digit(5)).type("Call back").key(key::kCtrlEnter);  // held: the box
  keys().key(key::kEnter);  // closes it; the typing stays
  keys().no_key_for(60);    // the other station lets go
  keys().key(key::kCtrlEnter);
  run_conf(ctx::kChange);

  EXPECT_TRUE(ever_seen("Record held by another station"));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(ask(station, "read"), "|Call back");
  EXPECT_EQ(keys().runouts(), 0);
}

// A schedule item another station holds cannot be deleted: the contact stays, and the message
// says so.
TEST_F(ConfStationsTest, AContactWhoseScheduleItemIsHeldElsewhereIsNotDeleted) {
  rt_test::Child station = other_station(smith);
  ASSERT_EQ(ask(station, "hold item"), "done");
  g_clock = &screen.clock();
  rt::set_hold_sleeper(fake_sleep);
  rt::set_wait_interval(2);
  CON::FILE.get(smith);
  keys().key(key::kEnter);  // deletes: the item is waited for, then the message box
  keys().key(key::kEnter);  // closes it: back at the pause field
  keys().key(key::kEsc);
  begin_case();
  run_conf(ctx::kDelete);
  EXPECT_TRUE(showed(1, "Schedule item held by another station: contact not deleted")) << screens();
  EXPECT_EQ(ctx::REQUEST, ctx::kDelete);
  EXPECT_THAT(contacts(), ::testing::ElementsAre("1|Smith|Acme||0"));
  EXPECT_THAT(items(), ::testing::ElementsAre("1|call", "1|visit"));
  EXPECT_EQ(ask(station, "release"), "done");
  EXPECT_EQ(keys().runouts(), 0);
}

}  // namespace
}  // namespace conf_test
