// A new user's first schedule item: a contact added, its schedule opened from the contact action
// menu, an item dated today added through the form, seen in "1st Date" and completed with Ctrl-H;
// after starting again it is gone from the list of open items and shown by a filter on history.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

constexpr char kComment[] = "Call about the quote";

// Today as the lists show a date (@d1: the month blank-padded).
std::string today_shown() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::snprintf(text, sizeof text, "%2d/%02d/%02d", local.tm_mon + 1, local.tm_mday,
                local.tm_year % 100);
  return text;
}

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

// Leaves the table, the Scheduler menu and the program.
::testing::AssertionResult leave(const TmuxSession& session) {
  session.send_keys({"F7"});
  if (auto ok = session.wait_until_gone("Schedule by Date"); !ok) return ok;
  session.send_keys({"Escape", "Escape"});
  if (auto ok = session.wait_for("Exit this Program Please"); !ok) return ok;
  session.send_keys({"Enter"});
  return session.wait_for_exit(0);
}

TEST(ScheduleJourney, AnItemForTodayIsDueUntilCompletedThenOnlyAHistoryFilterShowsIt) {
  TempHome home;
  const std::string today = today_shown();
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(session.wait_for("Name List"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
    session.send_keys({"Enter"});  // the empty list offers the form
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
    // The list is empty now, so it offers to add an item, through the contact picker first.
    ASSERT_TRUE(session.wait_for("Choose a contact")) << session.screen().dump();
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Choose a contact")) << session.screen().dump();
    ASSERT_TRUE(leave(session)) << session.screen().dump();
  }

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  ASSERT_TRUE(open_first_date(session)) << session.screen().dump();
  // No open item is left: the empty list offers to add one, and Esc there cancels.
  ASSERT_TRUE(session.wait_for("Choose a contact")) << session.screen().dump();
  EXPECT_FALSE(session.screen().contains(kComment)) << session.screen().dump();
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_until_gone("Choose a contact")) << session.screen().dump();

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

}  // namespace
}  // namespace e2e
