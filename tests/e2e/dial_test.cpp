// A new user dials a contact's number through the modem on COM2, here a Hayes modem played on a
// pseudo-terminal that ordyle.conf maps the port to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/pty_modem.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

TEST(DialJourney, ANewContactsNumberIsDialledAndHungUpWithTheGuardTimes) {
  PtyModem modem;
  ASSERT_FALSE(modem.device().empty());
  TempHome home;
  std::filesystem::create_directories(home.ordyle_home());
  std::ofstream(home.ordyle_home() / "ordyle.conf") << "COM2 = " << modem.device() << "\n";

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Adding a new record"));
  session.type("Acme Tools");
  session.send_keys({"Enter"});
  session.type("Alice");
  session.send_keys({"Enter", "Enter"});
  session.type("Baker");
  session.send_keys({"M-4", "Enter"});  // section 4: the first telephone number
  session.type("(555) 123-4567");
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("Baker, Alice: Acme Tools"));

  ASSERT_TRUE(dial_from_the_list(session, "Alice Baker")) << session.screen().dump();
  EXPECT_EQ(modem.transcript(), tone_call_transcript("5551234567"));
  session.send_keys({"F7"});
}

}  // namespace
}  // namespace e2e
