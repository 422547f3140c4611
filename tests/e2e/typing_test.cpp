// Typing in a form at a real terminal: a character the code page lacks is refused by name on the
// status line, typing over a field replaces its text, and Ctrl-Y clears the rest of a field.
#include <gtest/gtest.h>

#include "e2e/tmux_session.h"

namespace e2e {
namespace {

TEST(TypingJourney, RefusedCharactersAreNamedAndTypingReplacesOrClearsAField) {
  TempHome home;
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  // The empty zip code list opens straight on a new zip code.
  session.type("B");
  ASSERT_TRUE(session.wait_for("Code Categories"));
  session.type("Z");
  ASSERT_TRUE(session.wait_for("Country :"));
  session.type("10115");
  session.send_keys({"Enter"});
  session.type("Ł");
  ASSERT_TRUE(session.wait_for("Character not available: Ł"));
  session.type("Lodz");
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("10115 Lodz"));

  // Typed over, the city is replaced; Ctrl-Y clears the country from the cursor on.
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Editing an existing record"));
  session.send_keys({"Enter"});
  session.type("Ulm");
  session.send_keys({"Enter", "Enter"});
  session.type("Germany");
  session.send_keys({"Home", "Right", "Right", "Right", "C-y", "F2"});
  ASSERT_TRUE(session.wait_for("10115 Ulm"));
  EXPECT_FALSE(session.screen().contains("Ulmz"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Editing an existing record"));
  EXPECT_TRUE(session.screen().contains("Country :Ger "));
}

}  // namespace
}  // namespace e2e
