// Makes sure a private tmux server dies with the test that started it, however the test ends:
// normally, by a failed assertion, by an exception, by a crash or by kill -9.
#pragma once

#include <sys/types.h>

#include <string>

namespace e2e {

// Forks a watcher process that holds one end of a channel whose other end only this process
// holds. When this object is destroyed or this process dies, the channel closes; the watcher then
// runs `tmux -L server kill-server`, removes the paths it was given and exits. The destructor waits
// for it.
class ServerReaper {
 public:
  // `tmux` is the full path of the tmux program. Throws std::runtime_error when it cannot fork.
  ServerReaper(const std::string& tmux, const std::string& server_name);
  ~ServerReaper();
  ServerReaper(const ServerReaper&) = delete;
  ServerReaper& operator=(const ServerReaper&) = delete;

  // Adds a file or an empty folder for the watcher to remove once the server is gone, in the order
  // given: the server's socket (tmux leaves it behind), the session's own files.
  void remove_afterwards(const std::string& path);

 private:
  int channel_ = -1;
  pid_t watcher_ = -1;
};

}  // namespace e2e
