// Makes sure a private tmux server dies with the test that started it, however the test ends:
// normally, by a failed assertion, by an exception, by a crash or by kill -9.
#pragma once

#include <sys/types.h>

#include <string>

namespace e2e {

// Forks a watcher process that holds one end of a channel whose other end only this process
// holds. When this object is destroyed or this process dies, the channel closes; the watcher then
// runs `tmux -L server kill-server`, removes the server's socket and exits. The destructor waits
// for it.
class ServerReaper {
 public:
  // `tmux` is the full path of the tmux program. Throws std::runtime_error when it cannot fork.
  ServerReaper(const std::string& tmux, const std::string& server_name);
  ~ServerReaper();
  ServerReaper(const ServerReaper&) = delete;
  ServerReaper& operator=(const ServerReaper&) = delete;

  // Tells the watcher the socket file to remove once the server is gone (tmux leaves it behind).
  // Call it once.
  void set_socket_path(const std::string& path);

 private:
  int channel_ = -1;
  pid_t watcher_ = -1;
};

}  // namespace e2e
