// The spelling check of a contact's notes with the real aspell: a misspelt word typed, F4, the
// checker's suggestion taken with its own keys, the notes kept with F2 and read back after
// starting the program again.
#include <gtest/gtest.h>

#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// Ctrl-A on the contact under the bar, then "Notes" in the action menu.
::testing::AssertionResult open_notes(const TmuxSession& session) {
  session.send_keys({"C-a"});
  if (auto ok = session.wait_for("Action Menu"); !ok) return ok;
  session.send_keys({"Down"});
  if (auto ok = session.wait_for("Notes: the free notes"); !ok) return ok;
  session.send_keys({"Enter"});
  return session.wait_for("Contact Notes");
}

TEST(SpellingJourney, TheCheckersSuggestionTakenWithItsOwnKeysIsKeptInTheNotes) {
  const Contact baker{"Acme Tools", "Alice", "Baker"};
  const std::string corrected = "Please send the received parcel back to Zorbex.";
  TempHome home;
  const SessionOptions options{{ordyle_binary()}, home.environment(), home.path().string()};
  {
    TmuxSession session(options);
    ASSERT_TRUE(open_name_list(session));
    ASSERT_TRUE(add_contact(session, baker));
    ASSERT_TRUE(open_notes(session));
    ASSERT_TRUE(session.wait_for("Line 1  Col 1"));
    session.type("Please send the recieved parcel back to Zorbex.");
    ASSERT_TRUE(session.wait_for("Line 1  Col 48"));

    // F4 hands the terminal to aspell, which stops at each word it does not know: "1" takes
    // its first suggestion, "i" leaves the name as it is.
    session.send_keys({"F4"});
    ASSERT_TRUE(session.wait_for("1) received"));
    ASSERT_TRUE(session.wait_for("i) Ignore"));
    session.type("1");
    ASSERT_TRUE(session.wait_until_gone("1) received"));
    ASSERT_TRUE(session.wait_for("i) Ignore"));
    session.type("i");
    ASSERT_TRUE(session.wait_for("Spelling Check Done"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Spelling Check Done"));
    ASSERT_TRUE(session.wait_for("│" + corrected));
    EXPECT_FALSE(session.screen().contains("recieved")) << session.screen().dump();

    // F2 keeps the text and asks to save it; then the program is left.
    session.send_keys({"F2"});
    ASSERT_TRUE(session.wait_for("Save Notes?"));
    session.send_keys({"Enter"});
    ASSERT_TRUE(session.wait_until_gone("Contact Notes"));
    ASSERT_TRUE(session.wait_for("Action Menu"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(session.wait_until_gone("Action Menu"));
    session.send_keys({"F7"});
    ASSERT_TRUE(session.wait_until_gone("Contacts by Last Name"));
    session.send_keys({"Escape"});
    ASSERT_TRUE(confirm_exit(session));
  }

  TmuxSession session(options);
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(session.wait_for(baker.row()));
  ASSERT_TRUE(open_notes(session));
  EXPECT_TRUE(session.wait_for("│" + corrected));
}

}  // namespace
}  // namespace e2e
