// A private tmux server for tests that run a program in an 80 x 25 pane and look at the pane.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace terminal_test {

class TmuxServer {
 public:
  // A server of its own (tmux -L with a name unique to this process), no configuration read.
  TmuxServer();
  // Kills the server and everything running in it, and removes its socket.
  ~TmuxServer();
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;

  // Runs tmux with `args` on this server (no shell) and returns its standard output; an exit
  // status other than 0 fails the current test.
  std::string run(const std::vector<std::string>& args);

  // The pane's text, one string per row, with -e colour escapes when `with_escapes`.
  std::vector<std::string> capture(bool with_escapes);

 private:
  std::string socket_;
};

// Waits, polling, for at most ~5 seconds until `done` is true; returns its last answer.
bool eventually(const std::function<bool()>& done);

}  // namespace terminal_test
