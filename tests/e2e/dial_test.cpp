// A new user dials a contact's number through the modem on COM2, here a Hayes modem played on a
// pseudo-terminal that ordyle.conf maps the port to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/contact_entry.h"
#include "e2e/journey_steps.h"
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
  ASSERT_TRUE(open_name_list(session));
  ASSERT_TRUE(add_contact(session, {"Acme Tools", "Alice", "Baker", "", "(555) 123-4567"}));

  ASSERT_TRUE(dial_from_the_list(session, "Alice Baker")) << session.screen().dump();
  EXPECT_EQ(modem.transcript(), tone_call_transcript("5551234567"));
  session.send_keys({"F7"});
}

}  // namespace
}  // namespace e2e
