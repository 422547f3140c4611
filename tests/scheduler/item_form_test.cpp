// The item forms through their keys: a new item for the current contact, the type menu's choice
// in both forms, the time that skips the time code (and clears it however the form is saved), a
// date or time that does not exist refused in its field by every key that would take it, with
// nothing written, and an item another station puts into history while the form is open.
#include "scheduler/item_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cod.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keys.h"
#include "schedule_fixture.h"
#include "scheduler/schf.h"
#include "scheduler/schhist.h"
#include "support/child_process.h"
#include "ui/shared/vpm_idle.h"

namespace scheduler_test {
namespace {

namespace k = rt::key;

std::vector<int> typed(const std::string& text) { return {text.begin(), text.end()}; }
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ItemFormTest : public ScheduleTest {
 protected:
  void SetUp() override {
    ScheduleTest::SetUp();
    // The files are in use by a caller, as a table that calls a form has them.
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &NTC::FILE, &CNT::FILE, &FLT::FILE}) f->close();
    C_FILMGR(0, 0);
    COD::FILE.create();
    const int level = CFM_INIT("CALLER");
    for (rt::File* f : {&SCH::FILE, &CON::FILE, &COD::FILE, &CNT::FILE})
      CFM_CHECK(*f, f->label(), level, "CALLER");
    ctx::centre_action_messages();  // as start-up sets them
    rt::set_notice_handler([this](std::string_view text) {
      if (!text.empty()) notices.emplace_back(text);
    });
  }
  void TearDown() override {
    rt::set_notice_handler(nullptr);
    ScheduleTest::TearDown();
  }
  // Runs `form` on item `pointer` (0: a new item) with `typed_keys`.
  void run(void (*form)(), uint32_t pointer, const std::vector<int>& typed_keys) {
    if (pointer != 0) {
      ASSERT_TRUE(read(pointer));
      ctx::REQUEST = ctx::kChange;
    } else {
      SCH::FILE.clear();
      ctx::REQUEST = ctx::kAdd;
    }
    for (int key : typed_keys) keys().key(key);
    form();
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_EQ(keys().runouts(), 0);
  }
  std::vector<std::string> notices;
};

struct NamedForm {
  const char* name;
  void (*run)();
};
const NamedForm kForms[] = {{"SCHF", SCHF}, {"SCH1F", SCH1F}};

TEST_F(ItemFormTest, ANewItemBelongsToTheCurrentContactIsDatedTodayAndATimeClearsTheTimeCode) {
  for (const NamedForm& f : kForms) {
    SCOPED_TRACE(f.name);
    CON::NUMBER = 2;
    SCH::FILE.clear();
    // Status: the menu opens on "-", Enter keeps it; the first date stays today's; the deadline
    // typed; a time of day, after which the time code is passed over.
    const std::vector<int> typing = std::vector<int>{k::kEnter, k::kEnter, k::kEnter} +
                                    typed("01/08/00") + std::vector<int>{k::kEnter} +
                                    typed("09:30") +
                                    std::vector<int>{k::kEnter, k::kEnter, k::kEnter, k::kEnter} +
                                    typed("Call") + std::vector<int>{k::kCtrlEnter};
    run(f.run, 0, typing);
    ASSERT_EQ(ctx::REQUEST, 0);
    ASSERT_TRUE(read(SCH::FILE.pointer()));
    EXPECT_EQ(SCH::NUMBER.integer(), 2);
    EXPECT_EQ(SCH::DATE1.integer(), today());
    EXPECT_EQ(SCH::DATE2.integer(), rt::date(8, 1, 2000));
    EXPECT_EQ(SCH::TIME1.clip(), "09:30");
    EXPECT_TRUE(SCH::TIME2.blank());
    EXPECT_EQ(SCH::SUBCOM.clip(), "Call") << "the time code is passed over after a time";
    EXPECT_EQ(SCH::FLAGS.integer(), 0);
    SCH::FILE.erase();

    // A time typed over an item's time code clears the code, however the form is saved.
    const uint32_t p = add({1, today(), "coded"});
    const struct {
      const char* what;
      std::vector<int> save;
    } saves[] = {{"Enter, then saved", {k::kEnter, k::kCtrlEnter}},
                 {"saved at once", {k::kCtrlEnter}},
                 {"Up, then saved", {k::kUp, k::kCtrlEnter}}};
    for (const auto& [what, save] : saves) {
      SCOPED_TRACE(what);
      ASSERT_TRUE(read(p));
      SCH::TIME1 = "";
      SCH::TIME2 = "M";
      SCH::FILE.put();
      run(f.run, p, std::vector<int>(4, k::kEnter) + typed("10:00") + save);
      EXPECT_EQ(ctx::REQUEST, 0);
      ASSERT_TRUE(read(p));
      EXPECT_EQ(SCH::TIME1.clip(), "10:00");
      EXPECT_TRUE(SCH::TIME2.blank());
    }
  }
}

TEST_F(ItemFormTest, TheTypeMenuSetsTheStatusAndItsBitAndLeavesTheOtherBits) {
  // clang-format off
  struct Case { const char* what; const char* flag; int64_t flags; std::vector<int> keys;
                const char* want_flag; int64_t want; };
  const Case cases[] = {
      {"Weekly over Annual",          "A", 8,       {k::kEnter, 'W'},           "W", 1},
      {"History twice stays 64",      "H", 64,      {k::kEnter, k::kEnter},     "H", 64},
      {"arrows from '-' to Annual",   "",  32,      {k::kEnter, k::kDown, k::kDown, k::kDown,
                                                     k::kEnter},                "A", 32 | 8},
      {"'-' clears DOM and Weekly",   "D", 256 | 1, {k::kEnter, k::kHome, k::kEnter}, "",  0},
      {"a letter typed, menu left",   "",  8 | 32,  {'m', k::kEnter, k::kEsc},  "M", 32 | 2},
  };
  // clang-format on
  for (const NamedForm& f : kForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ": " + c.what);
      const uint32_t p = add({1, today(), c.what, c.flag, c.flags});
      run(f.run, p, c.keys + std::vector<int>{k::kCtrlEnter});
      EXPECT_EQ(ctx::REQUEST, 0);
      ASSERT_TRUE(read(p));
      EXPECT_EQ(SCH::FLAG.clip(), c.want_flag);
      EXPECT_EQ(SCH::FLAGS.integer(), c.want);
      EXPECT_EQ(SCH::SUBCOM.clip(), c.what);
    }
  }
}

TEST_F(ItemFormTest, ADateOrTimeThatDoesNotExistIsRefusedInItsFieldAndNothingIsWritten) {
  const std::vector<int> to_date1 = {k::kEnter, k::kEnter};  // the status and its menu
  const std::vector<int> to_time1 = to_date1 + std::vector<int>{k::kEnter, k::kEnter};
  // clang-format off
  struct Case { const char* what; std::vector<int> keys; const char* notice; };
  const Case cases[] = {
      {"30 February",       to_date1 + typed("02/30/00"),                        "Invalid date"},
      {"month 13",          to_date1 + typed("13/01/00"),                        "Invalid date"},
      {"deadline 31 April", to_date1 + std::vector<int>{k::kEnter} + typed("04/31/00"),
                                                                                  "Invalid date"},
      {"hour 25",           to_time1 + typed("25:00"),                           "Invalid time"},
      {"minute 60",         to_time1 + typed("12:60"),                           "Invalid time"},
  };
  // clang-format on
  const uint32_t p = add({1, rt::date(3, 1, 2000), "kept", "", 0, rt::date(9, 1, 2000)});
  ASSERT_TRUE(read(p));
  SCH::TIME1 = "08:15";
  SCH::FILE.put();
  for (const NamedForm& f : kForms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.name) + ": " + c.what);
      notices.clear();
      const int beeps = keys().beeps();
      // Enter, Ctrl-Enter and Up are refused, the field kept with its typing (the last Enter is
      // refused again); the refused typing is a change, so Ctrl-Esc asks before it leaves.
      const size_t first_read = keys().seen().size();
      run(f.run, p,
          c.keys + std::vector<int>{k::kEnter, k::kCtrlEnter, k::kUp, k::kEnter, k::kCtrlEsc, 'Y'});
      EXPECT_EQ(ctx::REQUEST, ctx::kChange) << "abandoned, not saved";
      EXPECT_EQ(notices, std::vector<std::string>(4, c.notice));
      EXPECT_GE(keys().beeps(), beeps + 4);
      bool asked = false;
      for (size_t n = first_read; n < keys().seen().size(); ++n)
        asked = asked ||
                rt::HeadlessDriver::text_of(keys().seen()[n], 12, 1, 80).find("Abandon changes?") !=
                    std::string::npos;
      EXPECT_TRUE(asked);
      ASSERT_TRUE(read(p));
      EXPECT_EQ(SCH::DATE1.integer(), rt::date(3, 1, 2000));
      EXPECT_EQ(SCH::DATE2.integer(), rt::date(9, 1, 2000));
      EXPECT_EQ(SCH::TIME1.clip(), "08:15");
    }
  }
}

// Row 20 hints the date fields' calendar and the document field's look-up, whose key the status
// message names; leaving the field puts back what lay beneath.
TEST_F(ItemFormTest, DateAndDocumentFieldsHintTheirKeysBesideTheForm) {
  const uint32_t p = add({1, today(), "hinted"});
  // The screen seen at each field, as its key is read: the status, its menu, the first date,
  // the deadline, the time, the time code, the task, the person, the document, the comment.
  const std::vector<std::string> row20 = {"", "", "Calendar", "Calendar",          "",
                                          "", "", "",         "List of Documents", ""};
  for (const NamedForm& f : kForms) {
    SCOPED_TRACE(f.name);
    const size_t first_read = keys().seen().size();
    run(f.run, p, std::vector<int>(row20.size() - 1, k::kEnter) + std::vector<int>{k::kCtrlEsc});
    ASSERT_EQ(keys().seen().size() - first_read, row20.size());
    for (size_t i = 0; i < row20.size(); ++i) {
      SCOPED_TRACE(i);
      const rt::CellGrid& seen = keys().seen()[first_read + i];
      EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(seen, 20, 41, 39)), row20[i]);
      if (!row20[i].empty()) {
        EXPECT_EQ(seen[19][40].attr, seen[19][41].attr | 0x08) << "the key's letter bright";
      }
    }
  }

  // Half a second on the document field: the idle display draws its status message.
  rt::set_idle_procedure(VPM_IDLE);
  for (int i = 0; i < 8; ++i) keys().key(k::kEnter);
  keys().no_key_for(60).key(k::kCtrlEsc);
  run(SCHF, p, {});
  rt::set_idle_procedure(nullptr);
  const rt::CellGrid& seen = keys().seen().back();
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 20, 41, 17), "List of Documents");
  EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 22, 38, 30), "  CTRL-L Look Up Ltrs & Docs  ");
}

// The other station: "history" presses Ctrl-H on item `pointer` (no deadline: straight into
// history), "read" tells the item as stored as "status|bits|comment".
rt_test::Child other_station(uint32_t pointer) {
  return rt_test::Child([pointer](int up, int down) {
    for (std::string word = rt_test::hear(down); !word.empty(); word = rt_test::hear(down)) {
      SCH::FILE.get(pointer);
      if (word == "history" && rt::error_code() == 0) SCHHIST();
      if (rt::error_code() != 0) {
        rt_test::tell(up, rt::error_text());
      } else if (word == "read") {
        rt_test::tell(up, SCH::FLAG.clip() + "|" + std::to_string(SCH::FLAGS.integer()) + "|" +
                              SCH::SUBCOM.clip());
      } else {
        rt_test::tell(up, "done");
      }
    }
  });
}

TEST_F(ItemFormTest, HistoryMarkedByAnotherStationMeanwhileIsKeptWithTheUsersChange) {
  const uint32_t p = add({1, today(), "Call back", "", 32});
  SCH::FILE.close();  // no connection is carried into the other station
  rt_test::Child station = other_station(p);
  ASSERT_TRUE(station.started());
  const auto ask = [&](const char* word) {
    station.send(word);
    return station.read_line();
  };
  ui::FormDesc form = scheduler::item_form("SCHF", scheduler::panel_screen());
  form.start = [&, inner = form.start](ui::Form& f) {
    inner(f);
    EXPECT_EQ(ask("history"), "done");  // Ctrl-H there while the form is open here
  };
  std::vector<std::string> statuses;
  form.display = [&, inner = form.display](ui::Form& f) {
    statuses.push_back(rt::clip(rt::left(ctx::STATUS_MESSAGE.str())));
    inner(f);
  };
  // The status and its menu, the dates, the time, its code, task, person and document passed;
  // the comment typed; saved (refused), saved again.
  const std::vector<int> typing = std::vector<int>(9, k::kEnter) + typed("Called back") +
                                  std::vector<int>{k::kCtrlEnter, k::kCtrlEnter};
  ASSERT_TRUE(read(p));
  ctx::REQUEST = ctx::kChange;
  for (int key : typing) keys().key(key);
  ui::run_form(form);

  EXPECT_EQ(ctx::REQUEST, 0);
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Changed by another station"),
            statuses.end());
  EXPECT_EQ(ask("read"), "H|96|Called back") << "their history, my comment";
  EXPECT_EQ(keys().keys_left(), 0u);
}

}  // namespace
}  // namespace scheduler_test
