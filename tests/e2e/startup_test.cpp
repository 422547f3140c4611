// The program as a new user first meets it: start on a new home, see the main menu, leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "e2e/journey_steps.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// Looks at the direct children of `home`, not into subfolders, and throws
// std::filesystem::filesystem_error when the folder does not exist.
bool work_file_left(const std::filesystem::path& home) {
  for (const auto& entry : std::filesystem::directory_iterator(home)) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 can match only at the start, so this is a prefix test. Both parts are
    // case-sensitive: RP3001.TMP counts, rp3001.tmp does not.
    if (name.rfind("RP3", 0) == 0 && entry.path().extension() == ".TMP") return true;
  }
  return false;
}

TEST(Startup, NewHomeShowsTheMainMenuAndExitConfirmedEndsTheProgram) {
  TempHome home;
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  EXPECT_TRUE(session.wait_for("Name List"));
  // TempHome does not create this folder, so the file shows that the program set up its home
  // itself.
  EXPECT_TRUE(std::filesystem::exists(home.ordyle_home() / "DATA" / "CTL_0001.DAT"));

  session.send_keys({"Escape"});
  EXPECT_TRUE(confirm_exit(session));
  EXPECT_FALSE(work_file_left(home.ordyle_home()));
}

TEST(Startup, ReturnOnTheExitScreenGoesBackToTheMainMenu) {
  TempHome home;
  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_for("Exit this Program Please"));
  session.send_keys({"Down", "Enter"});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_for("Exit this Program Please"));
  session.send_keys({"Escape"});
  ASSERT_TRUE(session.wait_for("File: Sample"));
  // The status file is written after the program ends, so no value here means that it survived
  // both returns to the menu.
  EXPECT_FALSE(session.exit_status().has_value());
}

TEST(Startup, StationsStartedTogetherOnANewHomeAllReachTheMainMenu) {
  TempHome home;
  std::vector<std::unique_ptr<TmuxSession>> stations;
  for (int i = 0; i < 4; ++i) {
    // The constructor does not wait for a first screen, so the four start-ups can overlap on one
    // home. unique_ptr is needed because a session can be neither copied nor moved.
    stations.push_back(std::make_unique<TmuxSession>(
        SessionOptions{{ordyle_binary()}, home.environment(), home.path().string()}));
  }
  for (const auto& station : stations) EXPECT_TRUE(station->wait_for("File: Sample"));
  for (const auto& station : stations) {
    station->send_keys({"Escape"});
    EXPECT_TRUE(confirm_exit(*station));
  }
}

}  // namespace
}  // namespace e2e
