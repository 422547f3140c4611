// The watcher process that kills a tmux server once its owner is gone.
#include "e2e/server_reaper.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

// Runs in the forked watcher: only async-signal-safe calls from here on.
[[noreturn]] void watch(int channel_end, int dev_null, char* const kill_argv[]) {
  setsid();  // outlive a kill of the test's process group
  // Move both descriptors out of the way first, so that neither lands on the other.
  int channel = fcntl(channel_end, F_DUPFD, 10);
  int null_fd = fcntl(dev_null, F_DUPFD, 10);
  dup2(null_fd, 0);
  dup2(null_fd, 1);
  dup2(null_fd, 2);
  dup2(channel, 3);
  channel_end = 3;
  // Drop every other descriptor, above all other sessions' channel ends, which would keep their
  // watchers waiting.
  if (close_range(4, ~0U, 0) != 0) {
    for (int fd = 4; fd < 4096; ++fd) close(fd);
  }

  // The paths to remove, each ended by a NUL; an overlong list is cut at its last whole path.
  static char paths[16384];
  size_t length = 0;
  for (;;) {
    ssize_t n = read(channel_end, paths + length, sizeof paths - length);
    if (n > 0) {
      length += static_cast<size_t>(n);
      if (length == sizeof paths) break;
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  while (length > 0 && paths[length - 1] != '\0') --length;

  pid_t killer = fork();
  if (killer == 0) {
    execv(kill_argv[0], kill_argv);
    _exit(127);
  }
  if (killer > 0) {
    int status;
    while (waitpid(killer, &status, 0) < 0 && errno == EINTR) {
    }
  }
  for (size_t start = 0; start < length;) {
    const char* path = paths + start;
    if (unlink(path) != 0 && errno == EISDIR) rmdir(path);
    while (paths[start] != '\0') ++start;
    ++start;
  }
  _exit(0);
}

}  // namespace

ServerReaper::ServerReaper(const std::string& tmux, const std::string& server_name) {
  std::vector<std::string> args = {tmux, "-L", server_name, "kill-server"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // A socket pair rather than a pipe: send() with MSG_NOSIGNAL cannot raise SIGPIPE here.
  int fds[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
    throw std::runtime_error("cannot make the reaper's channel");
  }
  int dev_null = open("/dev/null", O_RDWR | O_CLOEXEC);
  pid_t pid = dev_null < 0 ? -1 : fork();
  if (pid == 0) {
    close(fds[1]);
    watch(fds[0], dev_null, argv.data());
  }
  close(fds[0]);
  if (dev_null >= 0) close(dev_null);
  if (pid < 0) {
    close(fds[1]);
    throw std::runtime_error("cannot fork the tmux server's reaper");
  }
  channel_ = fds[1];
  watcher_ = pid;
}

ServerReaper::~ServerReaper() {
  close(channel_);
  int status;
  while (waitpid(watcher_, &status, 0) < 0 && errno == EINTR) {
  }
}

void ServerReaper::remove_afterwards(const std::string& path) {
  std::string message = path + '\0';
  const char* data = message.data();
  size_t left = message.size();
  while (left > 0) {
    ssize_t n = send(channel_, data, left, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // the watcher is gone; nothing more can be done from here
    data += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace e2e
