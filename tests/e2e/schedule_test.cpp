// A new user's schedule: the first item added from the contact's schedule, seen in "1st Date"
// and completed with Ctrl-H, then only a filter on history shows it; three activities for one
// contact seen in each table's order, completed by Ctrl-H and the tag-list batches, and kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kComment[] = "Call about the quote";

// From the main menu (the bar on "Name List") into "1st Date" of the Scheduler menu, past its
// Show menu ("All").
::testing::AssertionResult open_first_date(const TmuxSession& session) {
  session.send_keys({"Down", "Down", "Enter"});
  if (auto ok = session.wait_for("Hourly Schedule"); !ok) return ok;
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("Schedule by Date"); !ok) return ok;
  session.send_keys({"Enter"});
  return ::testing::AssertionSuccess();
}

// The screen's line that holds `text` (empty when none does).
std::string line_with(const TmuxSession& session, const std::string& text) {
  const Screen screen = session.screen();
  const auto at = screen.find(text);
  return at ? screen.line(at->first) : std::string();
}

// An empty table offers to add an item through the contact picker first: Esc there cancels.
::testing::AssertionResult cancel_contact_picker(const TmuxSession& session) {
  if (auto ok = session.wait_for("Choose a contact"); !ok) return ok;
  session.send_keys({"Escape"});
  return session.wait_until_gone("Choose a contact");
}

// Leaves the table, the Scheduler menu and the program.
::testing::AssertionResult leave(const TmuxSession& session) {
  session.send_keys({"F7"});
  if (auto ok = session.wait_until_gone("Schedule by Date"); !ok) return ok;
  session.send_keys({"Escape", "Escape"});
  return confirm_exit(session);
}

TEST(ScheduleJourney, AnItemForTodayIsDueUntilCompletedThenOnlyAHistoryFilterShowsIt) {
  TempHome home;
  const std::string today = date_from_today(0);
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(add_contact(session, {"Acme Tools", "Alice", "Baker"}));

    // The contact's schedule from its action menu: empty, it offers the one-line form, which
    // starts on today's date.
    session.send_keys({"C-a"});
    ASSERT_TRUE(session.wait_for("Action Menu"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contact Schedule")) << session.screen().dump();
    session.send_keys({"Enter"});  // Show: All
    ASSERT_TRUE(session.wait_for("Adding a new record")) << session.screen().dump();
    session.send_keys({"Enter"});  // the status opens the type menu
    ASSERT_TRUE(session.wait_for("History (completed)")) << session.screen().dump();
    session.send_keys({"Enter"});  // "-": an open item
    ASSERT_TRUE(session.wait_for("Calendar")) << session.screen().dump();
    EXPECT_TRUE(session.screen().contains("   " + today)) << session.screen().dump();
    // The date, deadline, time, time code, task, person and document as they are.
    for (int i = 0; i < 7; ++i) session.send_keys({"Enter"});
    session.type(kComment);
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_until_gone("Adding a new record")) << session.screen().dump();
    ASSERT_TRUE(session.wait_for(kComment)) << session.screen().dump();
    EXPECT_NE(line_with(session, kComment).find("   " + today + " "), std::string::npos)
        << session.screen().dump();
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contact Schedule")) << session.screen().dump();
    session.send_keys({"Escape"});  // the action menu
    ASSERT_TRUE(session.wait_until_gone("Action Menu")) << session.screen().dump();
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();

    // Due today in "1st Date"; Ctrl-H completes it (no deadline: straight into history).
    ASSERT_TRUE(open_first_date(session)) << session.screen().dump();
    ASSERT_TRUE(session.wait_for(today + " " + kComment)) << session.screen().dump();
    session.send_keys({"C-h"});
    ASSERT_TRUE(session.wait_until_gone(kComment)) << session.screen().dump();
    // The list is empty now, so it offers to add an item.
    ASSERT_TRUE(cancel_contact_picker(session)) << session.screen().dump();
    ASSERT_TRUE(leave(session)) << session.screen().dump();
  }

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  ASSERT_TRUE(open_first_date(session)) << session.screen().dump();
  // No open item is left: the empty list offers to add one.
  ASSERT_TRUE(cancel_contact_picker(session)) << session.screen().dump();
  EXPECT_FALSE(session.screen().contains(kComment)) << session.screen().dump();

  // A schedule filter on history items (Ctrl-F, "Edit/Select Filters"), then Show: Filtered.
  session.send_keys({"C-f"});
  ASSERT_TRUE(session.wait_for("Edit/Select Filters")) << session.screen().dump();
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Selection Criteria Options")) << session.screen().dump();
  session.type("HIST");
  session.send_keys({"Enter"});
  session.type("History items");
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Item Type : All History Pending Repeat"))
      << session.screen().dump();
  session.send_keys({"Enter", "Right", "F2"});  // Flagged: All; Item Type: History
  ASSERT_TRUE(session.wait_for("HIST   History items")) << session.screen().dump();
  session.send_keys({"Enter"});  // the current filter
  ASSERT_TRUE(session.wait_until_gone("Selection Criteria Options")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Edit/Select Filters")) << session.screen().dump();
  session.type("F");
  ASSERT_TRUE(session.wait_for(today + " " + kComment)) << session.screen().dump();
  EXPECT_TRUE(session.screen().contains("History items")) << session.screen().dump();
  EXPECT_TRUE(session.wait_for("Status  : H")) << session.screen().dump();
  ASSERT_TRUE(leave(session)) << session.screen().dump();
}

// One activity as typed into the contact schedule's one-line form, all dated today.
struct Activity {
  std::string deadline;  // typed "mm/dd/yy", empty for none
  std::string time;
  std::string task;
  std::string person;
  std::string comment;
};

// Types a new code into the form's task or person field: its list opens, on an empty list with
// the code form at once, else saying that the code is not there, where Ins adds it. The code is
// saved with a description and Enter takes it.
::testing::AssertionResult enter_new_code(const TmuxSession& session, const std::string& code,
                                          bool list_empty) {
  session.type(code);
  session.send_keys({"Enter"});
  if (!list_empty) {
    if (auto ok = session.wait_for("The code you typed is not in the list"); !ok) return ok;
    session.send_keys({"Ins"});
  }
  if (auto ok = session.wait_for("Code: up to six letters"); !ok) return ok;
  session.type(code);
  session.send_keys({"Enter"});
  session.type(code + " code");
  session.send_keys({"F2"});
  if (auto ok = session.wait_for(code + " code"); !ok) return ok;
  session.send_keys({"Enter"});
  return session.wait_until_gone(code + " code");
}

// Adds `item` through the one-line form of the open contact schedule (the form already open),
// its task and person new codes.
::testing::AssertionResult add_activity(const TmuxSession& session, const Activity& item,
                                        bool first) {
  if (auto ok = session.wait_for("Adding a new record"); !ok) return ok;
  session.send_keys({"Enter"});  // the status opens the type menu
  if (auto ok = session.wait_for("History (completed)"); !ok) return ok;
  session.send_keys({"Enter", "Enter"});  // "-": an open item; the date as it is: today
  if (!item.deadline.empty()) session.type(item.deadline);
  session.send_keys({"Enter"});
  session.type(item.time);
  session.send_keys({"Enter"});  // the time code is skipped
  if (auto ok = enter_new_code(session, item.task, first); !ok) return ok;
  if (auto ok = enter_new_code(session, item.person, first); !ok) return ok;
  session.send_keys({"Enter"});  // no document
  session.type(item.comment);
  session.send_keys({"F2"});
  if (auto ok = session.wait_until_gone("Adding a new record"); !ok) return ok;
  return session.wait_for(item.comment);
}

// The screen rows of `texts`, which must appear from top to bottom in that order.
::testing::AssertionResult rows_in_order(const TmuxSession& session,
                                         const std::vector<std::string>& texts) {
  if (auto ok = session.wait_for(texts.back()); !ok) return ok;
  const Screen screen = session.screen();
  int previous = -1;
  for (const std::string& text : texts) {
    const auto at = screen.find(text);
    if (!at || at->first <= previous)
      return ::testing::AssertionFailure() << "\"" << text << "\" out of order\n" << screen.dump();
    previous = at->first;
  }
  return ::testing::AssertionSuccess();
}

// From the Scheduler menu: the table `item` places below "1st Date", its Show menu passed with
// "All" (and the hourly schedule's Date with today).
::testing::AssertionResult open_table(const TmuxSession& session, int item, const char* title) {
  session.send_keys({"Home"});
  for (int i = 0; i < item; ++i) session.send_keys({"Down"});
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for(title); !ok) return ok;
  if (auto ok = session.wait_for("Show: All Filtered"); !ok) return ok;
  session.send_keys({"Enter"});
  return ::testing::AssertionSuccess();
}

constexpr char kCommandLine[] = "Copy History Mark Action";

TEST(ScheduleJourney, ThreeActivitiesShowInEachOrderAndAreCompletedByKeyAndBatchAndKept) {
  TempHome home;
  // The first date is today for all three: the hourly schedule shows them together.
  const Activity visit{"", "09:30", "VISIT", "CAROL", "Visit the workshop"};
  const Activity call{date_from_today(3, "%02d/%02d/%02d"), "11:00", "CALL", "BOB",
                      "Call about the quote"};
  const Activity mail{date_from_today(1, "%02d/%02d/%02d"), "14:00", "MAIL", "ANN",
                      "Mail the price list"};
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(add_contact(session, {"Acme Tools", "Alice", "Baker"}));
    session.send_keys({"C-a"});
    ASSERT_TRUE(session.wait_for("Action Menu"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contact Schedule")) << session.screen().dump();
    session.send_keys({"Enter"});  // Show: All; the empty schedule opens the form
    for (const Activity* item : {&visit, &call, &mail}) {
      if (item != &visit) session.send_keys({"Ins"});
      ASSERT_TRUE(add_activity(session, *item, item == &visit)) << session.screen().dump();
    }
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contact Schedule")) << session.screen().dump();
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Action Menu")) << session.screen().dump();
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name")) << session.screen().dump();

    // Each table in its own order: by date and time, by deadline (only the items that have
    // one), by person, by task, and the day by time.
    session.send_keys({"Down", "Down", "Enter"});
    ASSERT_TRUE(session.wait_for("Hourly Schedule"));
    struct Table {
      int item;
      const char* title;
      std::vector<std::string> order;
    };
    const Table tables[] = {
        {0, "Schedule by Date", {visit.comment, call.comment, mail.comment}},
        {1, "Schedule by Deadline", {mail.comment, call.comment}},
        {2, "Schedule by Person", {mail.comment, call.comment, visit.comment}},
        {3, "Schedule by Action", {call.comment, mail.comment, visit.comment}},
        {4, "Hourly Schedule", {visit.comment, call.comment, mail.comment}},
    };
    for (const Table& table : tables) {
      SCOPED_TRACE(table.title);
      ASSERT_TRUE(open_table(session, table.item, table.title)) << session.screen().dump();
      if (table.item == 4) session.send_keys({"Enter"});  // Date: today
      EXPECT_TRUE(rows_in_order(session, table.order));
      if (table.order.size() == 2) {
        EXPECT_FALSE(session.screen().contains(visit.comment)) << session.screen().dump();
      }
      session.send_keys({"F7"});
      ASSERT_TRUE(session.wait_until_gone(kCommandLine)) << session.screen().dump();
    }

    // In "1st Date": Ctrl-H completes the visit (no deadline: history at once); the other two
    // are tagged, flagged by the batch and then moved to history by it.
    ASSERT_TRUE(open_table(session, 0, "Schedule by Date")) << session.screen().dump();
    ASSERT_TRUE(rows_in_order(session, {visit.comment, call.comment}));
    session.send_keys({"C-h"});
    ASSERT_TRUE(session.wait_until_gone(visit.comment)) << session.screen().dump();
    session.send_keys({"M-t"});
    ASSERT_TRUE(session.wait_for("\u221a")) << session.screen().dump();
    session.send_keys({"C-f"});
    ASSERT_TRUE(session.wait_for("Add to History File")) << session.screen().dump();
    session.send_keys({"Down", "Down", "Enter"});  // Flag; the menu stays for another batch
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Add to History File")) << session.screen().dump();
    ASSERT_TRUE(session.wait_until_gone("\u221a")) << session.screen().dump();
    for (const Activity* item : {&call, &mail})
      EXPECT_NE(line_with(session, item->comment).find("\u25ba"), std::string::npos)
          << session.screen().dump();
    session.send_keys({"M-t"});
    ASSERT_TRUE(session.wait_for("\u221a")) << session.screen().dump();
    session.send_keys({"C-f"});
    ASSERT_TRUE(session.wait_for("Add to History File")) << session.screen().dump();
    for (int i = 0; i < 6; ++i) session.send_keys({"Down"});
    session.send_keys({"Enter", "Escape"});  // Add to History File
    ASSERT_TRUE(session.wait_until_gone(call.comment)) << session.screen().dump();
    ASSERT_TRUE(session.wait_until_gone(mail.comment)) << session.screen().dump();
    ASSERT_TRUE(cancel_contact_picker(session)) << session.screen().dump();
    ASSERT_TRUE(leave(session)) << session.screen().dump();
  }

  // Started again: "1st Date" has nothing open, and the contact's schedule still holds all
  // three with their times, codes and deadlines, the two batch items flagged.
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  ASSERT_TRUE(open_first_date(session)) << session.screen().dump();
  ASSERT_TRUE(cancel_contact_picker(session)) << session.screen().dump();
  EXPECT_FALSE(session.screen().contains(visit.comment)) << session.screen().dump();
  session.send_keys({"F7"});
  ASSERT_TRUE(session.wait_until_gone("Schedule by Date")) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Hourly Schedule")) << session.screen().dump();
  session.send_keys({"Home", "Enter"});
  ASSERT_TRUE(session.wait_for("Contacts by Last Name")) << session.screen().dump();
  session.send_keys({"Enter"});  // Show: All
  ASSERT_TRUE(session.wait_for("Baker, Alice: Acme Tools")) << session.screen().dump();
  session.send_keys({"C-a"});
  ASSERT_TRUE(session.wait_for("Action Menu"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Contact Schedule")) << session.screen().dump();
  session.send_keys({"Enter"});  // Show: All
  ASSERT_TRUE(session.wait_for(mail.comment)) << session.screen().dump();
  for (const Activity* item : {&visit, &call, &mail}) {
    const std::string line = line_with(session, item->comment);
    SCOPED_TRACE(line);
    std::string time_shown = item->time;  // @t1 pads the hour with a blank
    if (time_shown[0] == '0') time_shown[0] = ' ';
    EXPECT_NE(line.find(" " + time_shown + " "), std::string::npos);
    EXPECT_NE(line.find(item->task), std::string::npos);
    EXPECT_NE(line.find(item->person), std::string::npos);
    EXPECT_EQ(line.find("\u25ba") != std::string::npos, item != &visit);
  }
  EXPECT_NE(line_with(session, call.comment).find(date_from_today(3, "%2d/%02d/%02d")),
            std::string::npos)
      << session.screen().dump();
}

}  // namespace
}  // namespace e2e
