// Drives a program in a private tmux server at 80 x 25, as a person at a terminal would: keys by
// name, typed text, the screen's text and colours, bounded waits, and the exit status.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/screen_capture.h"
#include "e2e/server_reaper.h"
#include "e2e/temp_home.h"

namespace e2e {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr std::chrono::milliseconds kDefaultTimeout{5000};

struct SessionOptions {
  // The program (a full path, or a name looked up in PATH) and its arguments.
  std::vector<std::string> command;
  // "NAME=value" entries over the base environment, which holds only PATH, LANG=C.UTF-8,
  // TERM=tmux-256color and, when set here, TMPDIR and the sanitizers' options.
  std::vector<std::string> environment;
  // Where the program starts; empty means this process's current folder.
  std::string working_directory;
};

// The full path of the ordyle program of this build.
std::string ordyle_binary();

// One program in its own tmux server (socket name "ordyle-e2e-<pid>-<n>", no configuration
// file, no status line, escape-time 10 ms, extended keys on). The terminal stays open after the
// program ends, so that its last screen can still be read.
//
// The server dies with this object, and with this process if the process dies first. When the
// running test has failed by then, the last screen is printed to standard error first.
//
//   TempHome home;
//   TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
//   ASSERT_TRUE(session.wait_for("a text of the first screen"));
//   session.send_keys({"Escape"});
//   EXPECT_TRUE(session.wait_for_exit(0));
//
// Every call throws std::runtime_error when tmux itself fails (the program's own failures are
// only seen on its screen and in its exit status).
class TmuxSession {
 public:
  explicit TmuxSession(const SessionOptions& options);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  const std::string& server_name() const { return server_name_; }

  // Sends keys by name (see key_names.h), in order. Throws std::invalid_argument, sending
  // nothing, when any name is unknown.
  void send_keys(std::initializer_list<std::string_view> names) const;
  void send_keys(const std::vector<std::string>& names) const;
  // Types `text` as it stands, character by character (no key names).
  void type(std::string_view text) const;

  // The screen as it is now. Blanks written by the program keep their colours; cells erased at a
  // row's end (erase to end of line with a background colour) read as default blanks, since tmux
  // does not report them. tmux-256color has no bce, so ncurses writes coloured blanks out.
  Screen screen() const;

  // Waits, polling every 20 ms, until `text` stands somewhere on the screen (or, for
  // wait_until_gone, nowhere). A time-out fails with the whole screen in the message.
  ::testing::AssertionResult wait_for(std::string_view text,
                                      std::chrono::milliseconds timeout = kDefaultTimeout) const;
  ::testing::AssertionResult wait_until_gone(
      std::string_view text, std::chrono::milliseconds timeout = kDefaultTimeout) const;

  // The program's exit status once it has ended (128 + signal number when a signal ended it), or
  // nothing while it runs.
  std::optional<int> exit_status() const;
  // Waits until the program has ended and its status is `expected`; fails with the screen on a
  // time-out or another status.
  ::testing::AssertionResult wait_for_exit(
      int expected, std::chrono::milliseconds timeout = kDefaultTimeout) const;

 private:
  std::string run_tmux(std::vector<std::string> args) const;
  std::string describe_screen() const;

  std::string tmux_;
  std::string server_name_;
  std::vector<std::string> client_environment_;
  TempHome run_dir_;  // holds the exit status file
  std::filesystem::path status_file_;
  std::unique_ptr<ServerReaper> reaper_;
};

}  // namespace e2e
