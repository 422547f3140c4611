// Running part of a test in a child process that reports back through a pipe.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace rt_test {

// A forked child running `body(write_fd, read_fd)`; it ends with _exit(0) when the body
// returns. The parent talks to it through two pipes.
class Child {
 public:
  explicit Child(std::function<void(int to_parent, int from_parent)> body) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      ::close(up[0]);
      ::close(down[1]);
      body(up[1], down[0]);
      _exit(0);
    }
    ::close(up[1]);
    ::close(down[0]);
    from_child_ = up[0];
    to_child_ = down[1];
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (from_child_ >= 0) ::close(from_child_);
    if (to_child_ >= 0) ::close(to_child_);
  }

  bool started() const { return pid_ > 0; }
  // One line from the child ("" when it has gone).
  std::string read_line() {
    std::string line;
    char c;
    while (::read(from_child_, &c, 1) == 1) {
      if (c == '\n') return line;
      line.push_back(c);
    }
    return line;
  }
  void send(const std::string& line) {
    std::string l = line + "\n";
    ssize_t n = ::write(to_child_, l.data(), l.size());
    (void)n;
  }
  void kill_hard() {
    kill(pid_, SIGKILL);
    wait();
  }
  int wait() {
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }
  int from_child() const { return from_child_; }

 private:
  pid_t pid_ = -1;
  int from_child_ = -1;
  int to_child_ = -1;
};

// Child side: writes one line / reads one line.
inline void tell(int fd, const std::string& line) {
  std::string l = line + "\n";
  ssize_t n = ::write(fd, l.data(), l.size());
  (void)n;
}
inline std::string hear(int fd) {
  std::string line;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
  return line;
}

}  // namespace rt_test
