// The private tmux server of the terminal tests: tmux run with argument lists, never a shell.
#include "tmux_server.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

namespace terminal_test {

// The pid keeps test processes running at once apart, the counter the servers within one process.
// Tests that assign a fresh server to their pointer build it before the old one is destroyed, so
// two names must coexist.
TmuxServer::TmuxServer() {
  static std::atomic<int> serial{0};
  socket_ = "ordyle-terminal-test-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
}

TmuxServer::~TmuxServer() {
  // tmux leaves the socket of a server it kills behind: it goes with the server.
  const char* folder = std::getenv("TMUX_TMPDIR");
  // Must match where tmux itself puts the socket for -L: TMUX_TMPDIR or else /tmp, then a folder
  // named after the user id. An empty variable counts as unset.
  const std::string socket_path = std::string(folder && *folder ? folder : "/tmp") + "/tmux-" +
                                  std::to_string(getuid()) + "/" + socket_;
  pid_t pid = fork();
  if (pid == 0) {
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    execlp("tmux", "tmux", "-L", socket_.c_str(), "kill-server", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The server is told to go before its socket is unlinked, as kill-server reaches it through that
  // socket.
  if (pid > 0) waitpid(pid, nullptr, 0);
  unlink(socket_path.c_str());
}

std::string TmuxServer::run(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"tmux", "-L", socket_, "-f", "/dev/null"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `all`, which must not change or go away before execvp.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end open, the read loop would never see end of file.
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  // Waiting comes after the output is drained: a child blocked on a full pipe would never exit.
  waitpid(pid, &status, 0);
  std::string joined;
  for (const std::string& a : args) joined += a + " ";
  // A tmux that could not be started ends with 127 and fails here too. The failure is not fatal,
  // so the caller still gets the text.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "tmux " << joined << "failed";
  return text;
}

std::vector<std::string> TmuxServer::capture(bool with_escapes) {
  // -N keeps trailing blanks, so that columns can be counted to the row's end. The session must be
  // named "t".
  std::vector<std::string> args = {"capture-pane", "-p", "-N", "-t", "t"};
  if (with_escapes) args.push_back("-e");
  std::istringstream text(run(args));
  std::vector<std::string> rows;
  for (std::string row; std::getline(text, row);) rows.push_back(row);
  return rows;
}

bool eventually(const std::function<bool()>& done) {
  for (int i = 0; i < 250; ++i) {
    if (done()) return true;
    // With no descriptors, poll is just a 20 ms sleep; 250 of them make the 5 seconds, not
    // counting the time `done` takes.
    poll(nullptr, 0, 20);
  }
  return done();
}

}  // namespace terminal_test
