// A schedule item's notes in the memo editor: saving on "Save Notes", leaving without keeping,
// and another station's change or deletion meanwhile, on the headless screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/screen/headless_driver.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "schedule_fixture.h"
#include "scheduler/schf.h"
#include "ui/memo/ed_memsc.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;

// The first text cell of the notes window.
constexpr int kTextRow = 5, kTextCol = 4;

class SchMemoTest : public ScheduleTest {
 protected:
  void SetUp() override {
    ScheduleTest::SetUp();
    // The schedule table that opens the item menu has the schedule file in use.
    SCH::FILE.close();
    C_FILMGR(0, 0);
    CFM_CHECK(SCH::FILE, "SCH", CFM_INIT("SCHTU"), "SCHTU");
    item = add({1, today(), "Call about the order"});
    ui::memo::memo_block().keep = 0;
  }
  void TearDown() override {
    rt::set_idle_procedure({});
    ScheduleTest::TearDown();
  }

  // The notes of the item as the file holds them, without trailing blanks.
  std::string stored_notes() {
    EXPECT_TRUE(read(item)) << rt::error_text();
    return rt::clip(SCH::MEMO);
  }
  void store_notes(const std::string& notes) {
    ASSERT_TRUE(read(item));
    SCH::MEMO = notes;
    SCH::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Opens the item's notes as the schedule item menu does: the item current in the buffer.
  void run_notes() {
    ASSERT_TRUE(read(item));
    SCHMEMN();
  }
  bool ever_seen(const std::string& needle) {
    for (const rt::CellGrid& g : keys().seen())
      for (int row = 1; row <= rt::kRows; ++row)
        if (rt::HeadlessDriver::text_of(g, row, 1, rt::kCols).find(needle) != std::string::npos)
          return true;
    return false;
  }

  uint32_t item = 0;
};

TEST_F(SchMemoTest, KeptNotesAreSavedOnSaveNotesAndShownInTheWindow) {
  ctx::REQUEST = ctx::kAdd;
  keys().type("Bring the price list.").key(k::kEnter).type("Ask for Ann.");
  keys().key(k::kCtrlEnter).key(k::kEnter);  // keep, then Yes to "Save Notes"
  run_notes();
  const rt::CellGrid& editing = keys().seen().at(keys().seen().size() - 2);
  EXPECT_EQ(rt::HeadlessDriver::text_of(editing, 3, 5, 14), "Schedule Notes");
  EXPECT_EQ(rt::HeadlessDriver::text_of(editing, 3, 41, 20), "Call about the order");
  EXPECT_EQ(rt::HeadlessDriver::text_of(editing, kTextRow, kTextCol, 21), "Bring the price list.");
  EXPECT_TRUE(ever_seen("Save Notes?"));
  EXPECT_TRUE(ever_seen("F1=Help  F4=Spelling")) << "the notes context's hint";
  EXPECT_EQ(stored_notes().substr(0, 21), "Bring the price list.");
  EXPECT_EQ(SCH::MEMO.substr(72, 12), "Ask for Ann.");
  EXPECT_EQ(SCH::SUBCOM.clip(), "Call about the order") << "the rest of the item is kept";
  EXPECT_EQ(ctx::REQUEST, ctx::kAdd) << "SCHMEMN gives the request back";
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(SchMemoTest, LeavingWithoutKeepingOrWithoutSavingChangesNothing) {
  store_notes("old notes");
  struct Case {
    const char* what;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"Esc, No to Keep changes", {'x', k::kEsc, 'N'}},
      {"F2, No to Save Notes", {'x', k::kCtrlEnter, 'N'}},
  };
  for (const Case& c : cases) {
    for (int key : c.keys) keys().key(key);
    run_notes();
    EXPECT_EQ(stored_notes(), "old notes") << c.what;
    EXPECT_EQ(keys().keys_left(), 0u) << c.what;
  }
  // Esc on an unchanged text asks nothing: no question reads a key the script lacks.
  keys().key(k::kEsc);
  run_notes();
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(SchMemoTest, AnotherStationsChangeMeanwhileIsKeptAndSaid) {
  struct Case {
    const char* what;
    std::function<void()> other_station;  // on the item in the buffer
    const char* want_notes;               // nullptr: the item is gone
  };
  const Case cases[] = {
      {"notes changed",
       [] {
         SCH::MEMO = "their notes";
         SCH::FILE.put();
       },
       "their notes"},
      {"other fields changed",
       [] {
         SCH::SUBCOM = "Visit instead";
         SCH::FILE.put();
       },
       "mine"},
      {"item deleted", [] { SCH::FILE.erase(); }, nullptr},
  };
  for (const Case& c : cases) {
    store_notes("");
    // The other station's turn comes while the user pauses in the editor.
    rt::set_idle_procedure([&] {
      EXPECT_TRUE(read(item)) << c.what;
      c.other_station();
      EXPECT_EQ(rt::error_code(), 0) << c.what << ": " << rt::error_text();
      rt::set_idle_procedure({});
    });
    const bool refused = c.want_notes == nullptr || std::string(c.want_notes) != "mine";
    const size_t first = keys().seen().size();
    keys().type("mine").no_key_for(60).key(k::kCtrlEnter).key(k::kEnter);  // keep, save
    if (refused) keys().key(k::kEnter);                                    // the message box
    run_notes();
    bool said = false;
    for (size_t n = first; n < keys().seen().size(); ++n)
      said |= rt::HeadlessDriver::text_of(keys().seen()[n], 10, 1, 80)
                  .find("Changed by another station") != std::string::npos;
    EXPECT_EQ(said, refused) << c.what;
    EXPECT_EQ(keys().runouts(), 0) << c.what;
    if (c.want_notes != nullptr) {
      EXPECT_EQ(stored_notes(), c.want_notes) << c.what;
      EXPECT_EQ(SCH::SUBCOM.clip(),
                c.want_notes == std::string("mine") ? "Visit instead" : "Call about the order")
          << c.what << ": the other station's fields are kept";
    } else {
      EXPECT_EQ(SCH::FILE.records(), 0u) << c.what << ": nothing written back";
      item = add({1, today(), "Call about the order"});
    }
  }
}

}  // namespace
}  // namespace scheduler_test
