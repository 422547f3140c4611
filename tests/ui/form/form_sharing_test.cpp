// Two stations on one file: a form writes nothing over another station's change, waits for a
// record another station holds, then says so and keeps the user's typing, and gives a new record
// the number that is free when it is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/fake_sleep.h"
#include "ui/form/form_fixture.h"

namespace ui_test {
namespace {

using ::testing::ElementsAre;

// The other station: a child process with its own connection to the zip code file, obeying one
// word at a time: "change" renames the city, "city X" and "state X" set them, "erase" deletes
// the record, "hold" holds it, "release", "read" tells the city as it is stored and "record" the
// whole record as "zip|city|state|country".
rt_test::Child other_station(uint32_t record) {
  return rt_test::Child([record](int up, int down) {
    for (std::string word = rt_test::hear(down); !word.empty(); word = rt_test::hear(down)) {
      if (word == "change" || word.starts_with("city ") || word.starts_with("state ")) {
        ZIP::FILE.get(record);
        if (word == "change") ZIP::CITY = "Other";
        if (word.starts_with("city ")) ZIP::CITY = word.substr(5);
        if (word.starts_with("state ")) ZIP::STATE = word.substr(6);
        ZIP::FILE.put();
      } else if (word == "record") {
        ZIP::FILE.get(record);
        rt_test::tell(up, ZIP::ZIP.clip() + "|" + ZIP::CITY.clip() + "|" + ZIP::STATE.clip() + "|" +
                              ZIP::COUNTRY.clip());
        continue;
      } else if (word == "erase") {
        ZIP::FILE.get(record);
        ZIP::FILE.erase();
      } else if (word == "hold") {
        ZIP::FILE.hold();
        ZIP::FILE.get(record);
      } else if (word == "release") {
        ZIP::FILE.release();
      } else if (word == "read") {
        ZIP::FILE.get(record);
        rt_test::tell(up, ZIP::CITY.clip());
        continue;
      }
      rt_test::tell(up, rt::error_code() == 0 ? "done" : rt::error_text());
    }
  });
}

class SharingTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    albany = add_zip("12207", "Albany", "NY", "USA");
    ZIP::FILE.close();  // no connection is carried into the other station
  }
  // Tells the other station a word and returns its answer.
  static std::string ask(rt_test::Child& station, const std::string& word) {
    station.send(word);
    return station.read_line();
  }
  uint32_t albany = 0;
};

// The other station changes the record while this one edits it: the first save writes nothing
// over the other station's change, and the form goes on from its record with the user's own
// changes on top; a field both changed shows the other station's value and the message box names
// it. The second save writes what the form shows.
TEST_F(SharingTest, ChangedByAnotherStationKeepsTheUsersChangesOnTopOfTheirs) {
  struct Case {
    const char* what;
    const char* theirs;     // the other station's change
    const char* city;       // typed by the user ("": not touched)
    const char* state;      //
    const char* shown;      // city|state after the refusal
    const char* conflicts;  // named in the message box ("": no box)
    const char* saved;
  };
  const Case cases[] = {
      {"different fields", "city Other", "", "CA", "Other |CA", "", "12207|Other|CA|USA"},
      {"the same field", "city Other", "Troy  ", "CA", "Other |CA", "CITY", "12207|Other|CA|USA"},
      {"the same value", "city Troy", "Troy  ", "", "Troy  |NY", "", "12207|Troy|NY|USA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZIP::FILE.close();
    rt_test::Child station = other_station(albany);
    ASSERT_TRUE(station.started());
    EXPECT_EQ(ask(station, "city Albany"), "done");
    EXPECT_EQ(ask(station, "state NY"), "done");
    std::string stored_at_refusal;
    ui::FormDesc form = zip_form();
    form.start = [&](ui::Form&) { EXPECT_EQ(ask(station, c.theirs), "done"); };
    form.display = [&](ui::Form&) {
      if (stored_at_refusal.empty() &&
          rt::clip(rt::left(ctx::STATUS_MESSAGE.str())) == "Changed by another station")
        stored_at_refusal = ask(station, "record");
    };
    ZIP::FILE.get(albany);
    const size_t first_read = keys().seen().size();
    keys().key(key::kEnter).type(c.city).key(key::kEnter).type(c.state);
    keys().key(key::kCtrlEnter);                // refused
    if (*c.conflicts) keys().key(key::kEnter);  // the message box
    keys().key(key::kCtrlEnter);                // saved
    run(form, ctx::kChange);

    EXPECT_EQ(stored_at_refusal, std::string("12207|") + (c.theirs + 5) + "|NY|USA");
    EXPECT_EQ(seen(-1, kCityRow, kFieldCol, 6) + "|" + seen(-1, kStateRow, kFieldCol, 2), c.shown);
    std::string box;  // the message box's two text rows, at the key read that closed it
    for (size_t n = first_read; n < keys().seen().size(); ++n) {
      const rt::CellGrid& g = keys().seen()[n];
      const std::string rows = rt::clip(rt::HeadlessDriver::text_of(g, 10, 9, 64)) + " " +
                               rt::clip(rt::left(rt::HeadlessDriver::text_of(g, 11, 9, 64)));
      if (rows.find("Another station changed") != std::string::npos) box = rows;
    }
    EXPECT_EQ(box.empty(), *c.conflicts == 0) << box;
    if (*c.conflicts) {
      EXPECT_NE(box.find(c.conflicts), std::string::npos) << box;
    }
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(ask(station, "record"), c.saved);
    EXPECT_EQ(keys().keys_left(), 0u);
  }
  EXPECT_THAT(fatal_texts, ::testing::IsEmpty());
}

TEST_F(SharingTest, DeletingARecordAnotherStationChangedIsRefused) {
  rt_test::Child station = other_station(albany);
  bool changed = false;
  ui::FormDesc form = zip_form();
  form.display = [&](ui::Form&) {
    if (!changed) {
      EXPECT_EQ(ask(station, "change"), "done");  // as soon as the form is open
    }
    changed = true;
  };
  ZIP::FILE.get(albany);
  keys().key(key::kEnter).key(key::kEsc);  // delete: refused; then leave
  run(form, ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kDelete);
  EXPECT_EQ(ask(station, "read"), "Other");
  EXPECT_EQ(seen(-1, kCityRow, kFieldCol, 6), "Other ");  // shown at the pause field again
  EXPECT_THAT(zip_records(), ElementsAre("12207|Other|NY|USA"));
}

TEST_F(SharingTest, DeletingARecordAnotherStationDeletedEndsAsDone) {
  rt_test::Child station = other_station(albany);
  ui::FormDesc form = zip_form();
  form.start = [&](ui::Form&) { EXPECT_EQ(ask(station, "erase"), "done"); };
  ZIP::FILE.get(albany);
  keys().key(key::kEnter);
  run(form, ctx::kDelete);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ::testing::IsEmpty());
}

// A change of a record another station deleted: nothing is written at first; the next save adds
// the user's record anew.
TEST_F(SharingTest, ChangingARecordAnotherStationDeletedSavesItAnewOnlyWhenAskedAgain) {
  rt_test::Child station = other_station(albany);
  ui::FormDesc form = zip_form();
  form.start = [&](ui::Form&) { EXPECT_EQ(ask(station, "erase"), "done"); };
  ZIP::FILE.get(albany);
  keys().key(key::kEnter).type("Troy  ").key(key::kCtrlEnter);  // refused
  keys().key(key::kEnter).key(key::kCtrlEnter);                 // saved as a new record
  run(form, ctx::kChange);
  EXPECT_TRUE(saw_status("Changed by another station"));
  EXPECT_TRUE(saw_status("Adding a new record"));
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_THAT(zip_records(), ElementsAre("12207|Troy|NY|USA"));
  EXPECT_NE(ZIP::FILE.pointer(), 0u);
}

TEST_F(SharingTest, ARecordHeldElsewhereIsWaitedForThenReportedAndNothingIsLost) {
  rt_test::Child station = other_station(albany);
  ASSERT_EQ(ask(station, "hold"), "done");
  rt_test::ScopedFakeSleep sleep(screen.clock());
  rt::set_wait_interval(2);
  int64_t waited = -1;
  std::string stored_while_held;
  ui::FormDesc form = zip_form();
  const int64_t start = screen.clock().monotonic_hundredths();
  form.display = [&](ui::Form&) {
    // Once the save has waited for the hold, the other station lets go.
    if (waited < 0 && screen.clock().monotonic_hundredths() > start) {
      waited = screen.clock().monotonic_hundredths() - start;
      stored_while_held = ask(station, "read");
      EXPECT_EQ(ask(station, "release"), "done");
    }
  };
  ZIP::FILE.get(albany);
  keys()
      .key(key::kEnter)
      .type("Troy  ")
      .key(key::kCtrlEnter)  // waits two seconds for the hold, then the message box
      .key(key::kEnter)      // closes the box; the typing is still there
      .key(key::kCtrlEnter);
  run(form, ctx::kChange);

  EXPECT_EQ(waited, 200);
  EXPECT_TRUE(ever_seen("Record held by another station"));
  EXPECT_EQ(stored_while_held, "Albany");
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(ask(station, "read"), "Troy");
  EXPECT_EQ(keys().runouts(), 0);
}

// The file-set form as the program has it: the set's number is shown, not typed.
ui::FormDesc numbered_form() {
  ui::FormDesc form = fil_form();
  form.screen.fields[1] = rt::display_field(2, 2, "@n4", FIL::FILID);
  return form;
}

// Another station adding file sets: "add N" adds set N.
rt_test::Child adding_station() {
  return rt_test::Child([](int up, int down) {
    for (std::string word = rt_test::hear(down); !word.empty(); word = rt_test::hear(down)) {
      FIL::FILE.clear();
      FIL::FILID = std::stoi(word.substr(4));
      FIL::NAME = "Other";
      FIL::FILE.add();
      rt_test::tell(up, rt::error_code() == 0 ? "done" : rt::error_text());
    }
  });
}

// A new set shows number 2 when the form opens; other stations add sets before it is saved.
TEST_F(SharingTest, ANewRecordTakesTheNumberFreeWhenItIsWrittenAndSaysSoWhenItMoved) {
  struct Case {
    std::vector<int> added_meanwhile;
    std::vector<std::string> records;
    std::string status;  // "": the form ends with the save, saying nothing
  };
  const Case cases[] = {
      {{}, {"1|Main", "2|Mine"}, ""},
      {{2}, {"1|Main", "2|Other", "3|Mine"}, "Number taken: saved as 3"},
      {{2, 3}, {"1|Main", "2|Other", "3|Other", "4|Mine"}, "Number taken: saved as 4"},
  };
  for (const Case& c : cases) {
    FIL::FILE.close();
    FIL::FILE.create();
    FIL::FILE.clear();
    FIL::FILID = 1;
    FIL::NAME = "Main";
    FIL::FILE.add();
    FIL::FILE.close();  // no connection is carried into the other station
    rt_test::Child station = adding_station();
    ASSERT_TRUE(station.started());
    ui::FormDesc form = numbered_form();
    form.start = [&](ui::Form&) {
      for (int n : c.added_meanwhile) EXPECT_EQ(ask(station, "add " + std::to_string(n)), "done");
    };
    FIL::FILE.clear();
    FIL::FILID = 2;  // as the list numbers a new set
    keys().type("Mine").key(key::kCtrlEnter);
    if (!c.status.empty()) keys().key(key::kEnter);  // read the message, then on
    run(form, ctx::kAdd);

    const std::string at = std::to_string(c.added_meanwhile.size()) + " added meanwhile";
    EXPECT_EQ(ctx::REQUEST, ctx::kNone) << at;
    EXPECT_EQ(fil_records(), c.records) << at;
    EXPECT_EQ(keys().keys_left(), 0u) << at;
    EXPECT_EQ(keys().runouts(), 0) << at;
    if (c.status.empty()) continue;
    EXPECT_TRUE(saw_status(c.status)) << at;
    // The form showed the record with the number it was saved under.
    EXPECT_EQ(rt::clip(rt::left(seen(-1, 11, 21, 4))), c.records.back().substr(0, 1)) << at;
  }
  EXPECT_THAT(fatal_texts, ::testing::IsEmpty());
}

}  // namespace
}  // namespace ui_test
