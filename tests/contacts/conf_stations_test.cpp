// Several stations on one contacts file: the form writes nothing over the other station's change
// and loses none of its own, waits for a contact the other station holds, and new contacts typed
// at once on three stations are all saved under numbers of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contacts/conf_fixture.h"
#include "data/file_numbers.h"
#include "support/child_process.h"
#include "support/fake_sleep.h"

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
  keys().key(key::kCtrlEnter);  // the comment is still there: saved with their number
  begin_case();
  run_conf(ctx::kChange);

  EXPECT_EQ(status_after_refusal, "Changed by another station");
  // After the refusal the form showed the other station's telephone number and the comment.
  EXPECT_EQ(seen(-1, 13, 24, 8), "555-0100");
  EXPECT_EQ(seen(-1, 15, 16, 9), "Call back");
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(ask(station, "read"), "555-0100|Call back");
  EXPECT_THAT(fatal_texts, ::testing::IsEmpty());
}

TEST_F(ConfStationsTest, AContactHeldElsewhereIsWaitedForAndTheTypingKeptToSaveAgain) {
  rt_test::Child station = other_station(smith);
  ASSERT_EQ(ask(station, "hold"), "done");
  rt_test::ScopedFakeSleep sleep(screen.clock());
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
  rt_test::ScopedFakeSleep sleep(screen.clock());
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

// Three stations type 15 new contacts each at the same time; each new contact is numbered as the
// contact list numbers it when Ins is pressed, so the stations keep showing numbers another has
// just taken. Every contact is saved, each under a number of its own.
TEST_F(ConfTest, NewContactsTypedOnThreeStationsAtOnceAreAllSaved) {
  constexpr int kStations = 3, kContacts = 15;
  HLP::FILE.create();  // as a started home has it: no station has to create it
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  for (rt::File* f : files()) f->close();  // no connection is carried into the stations
  std::vector<std::unique_ptr<rt_test::Child>> stations;
  for (int s = 0; s < kStations; ++s) {
    stations.push_back(std::make_unique<rt_test::Child>([this, s](int up, int down) {
      rt_test::hear(down);  // all start together
      int saved = 0;
      for (int n = 0; n < kContacts; ++n) {
        CON::FILE.clear();
        CON::NUMBER =
            rt::Value(data::next_record_number(CON::FILE, *data::record_numbering(CON::FILE)));
        keys().type("Station " + std::to_string(s) + " no. " + std::to_string(n));
        keys().key(key::kCtrlEnter);  // a moved number's message waits: the script's end is Esc
        run_conf(ctx::kAdd);
        saved += ctx::REQUEST == ctx::kNone ? 1 : 0;
      }
      rt_test::tell(up, std::to_string(saved) + " saved, " + std::to_string(fatal_texts.size()) +
                            " stops" + (fatal_texts.empty() ? "" : ": " + fatal_texts[0]));
    }));
    ASSERT_TRUE(stations.back()->started());
  }
  for (auto& station : stations) station->send("go");
  for (auto& station : stations)
    EXPECT_EQ(station->read_line(), std::to_string(kContacts) + " saved, 0 stops");

  std::set<std::string> numbers, companies;
  CON::FILE.set_start();
  for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
    numbers.insert(std::to_string(CON::NUMBER.integer()));
    companies.insert(CON::COMPANY.clip());
  }
  EXPECT_EQ(numbers.size(), size_t{kStations * kContacts});
  EXPECT_EQ(companies.size(), size_t{kStations * kContacts});
}

}  // namespace
}  // namespace conf_test
