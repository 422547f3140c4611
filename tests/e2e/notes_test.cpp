// A new user's notes for a contact in the memo editor: three paragraphs typed with word wrap, one
// re-flowed, a line moved as a block, saved, and read back after starting the program again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// The first text cell of the notes window (0-based screen row and column).
constexpr int kTextRow = 4, kTextCol = 3;

// Ctrl-A on the contact under the bar, then "Notes" in the action menu.
::testing::AssertionResult open_notes(const TmuxSession& session) {
  session.send_keys({"C-a"});
  if (auto ok = session.wait_for("Action Menu"); !ok) return ok;
  session.send_keys({"Down"});
  if (auto ok = session.wait_for("Notes: the free notes"); !ok) return ok;
  session.send_keys({"Enter"});
  return session.wait_for("Contact Notes");
}

// The text lines of the notes window as shown, trailing blanks removed.
std::vector<std::string> window_lines(const TmuxSession& session, int count) {
  const Screen screen = session.screen();
  std::vector<std::string> lines;
  for (int row = kTextRow; row < kTextRow + count; ++row) {
    std::string text;
    for (int col = kTextCol; col < kTextCol + 72; ++col) text += screen.cell(row, col).ch;
    text.erase(text.find_last_not_of(' ') + 1);
    lines.push_back(text);
  }
  return lines;
}

TEST(NotesJourney, ParagraphsReflowedAndMovedAreKeptForTheNextStart) {
  const std::vector<std::string> want = {
      "Send the price list by Friday.",
      "Met Alice at the trade fair in spring; she wants a quote for the new",
      "drills and a visit from our engineer before the summer.",
      "",
      "Prefers calls in the morning.",
      "",
      "",
  };
  TempHome home;
  {
    TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(add_contact(session, {"Acme Tools", "Alice", "Baker"}));
    ASSERT_TRUE(open_notes(session));
    ASSERT_TRUE(session.wait_for("Line 1  Col 1"));

    // The first paragraph wraps at the window's edge as it is typed.
    session.type(
        "Met Alice at the trade fair in spring; she wants a quote for the new drills and a "
        "visit from our engineer before the summer.");
    session.send_keys({"Enter", "Enter"});
    // The second is typed in short lines and re-flowed with Ctrl-B from its last line.
    session.type("Prefers");
    session.send_keys({"Enter"});
    session.type("calls in the");
    session.send_keys({"Enter"});
    session.type("morning.");
    session.send_keys({"Up", "C-b"});
    ASSERT_TRUE(session.wait_for("Prefers calls in the morning."));
    // The third, one line, marked with Alt-L and moved to the top with Alt-M.
    session.send_keys({"Enter"});
    session.type("Send the price list by Friday.");
    ASSERT_TRUE(session.wait_for("Line 6  Col 31"));
    session.send_keys({"M-l", "F9"});
    ASSERT_TRUE(session.wait_for("Block  Line 1  Col 1"));
    session.send_keys({"M-m"});
    ASSERT_TRUE(session.wait_for("│Send the price list by Friday."));
    EXPECT_EQ(window_lines(session, 7), want) << session.screen().dump();

    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for("Save Notes?"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Contact Notes"));
    ASSERT_TRUE(session.wait_for("Action Menu"));  // the menu stays for another action
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Action Menu"));
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(confirm_exit(session));
  }

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(session.wait_for("Baker, Alice: Acme Tools"));
  ASSERT_TRUE(open_notes(session));
  ASSERT_TRUE(session.wait_for("Send the price list by Friday."));
  EXPECT_EQ(window_lines(session, 7), want) << session.screen().dump();
  // Leaving unchanged asks nothing.
  session.send_keys({"Escape"});
  EXPECT_TRUE(session.wait_until_gone("Contact Notes"));
  EXPECT_FALSE(session.screen().contains("Keep changes"));
}

}  // namespace
}  // namespace e2e
