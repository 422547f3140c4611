// fork/execvp with an exec-error pipe, so that a missing program is told apart from one that ran.
#include "platform/system/process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/system/os_error.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// Descriptors the child takes over as its stdin, stdout and stderr; -1 keeps the parent's.
struct ChildIo {
  int in = -1;
  int out = -1;
  int err = -1;
};

// While a child runs in the foreground, Ctrl-C and Ctrl-\ are its business (as system() does).
class IgnoreInterrupts {
 public:
  // Saves the previous handlers while installing SIG_IGN, and the destructor puts exactly those
  // back, so the object's scope is the period in which this process ignores both keys.
  IgnoreInterrupts() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &saved_int_);
    sigaction(SIGQUIT, &ignore, &saved_quit_);
  }
  ~IgnoreInterrupts() {
    sigaction(SIGINT, &saved_int_, nullptr);
    sigaction(SIGQUIT, &saved_quit_, nullptr);
  }
  IgnoreInterrupts(const IgnoreInterrupts&) = delete;
  IgnoreInterrupts& operator=(const IgnoreInterrupts&) = delete;

 private:
  struct sigaction saved_int_ {};
  struct sigaction saved_quit_ {};
};

void set_exec_error(int err, const std::string& program) {
  if (err == ENOENT) {
    set_error(kFileNotFound, "PROGRAM NOT FOUND: " + program);
  } else {
    set_os_error(err, "run", program);
  }
}

// Starts the program; returns its pid, or -1 with the error set when it could not be executed.
pid_t spawn(const std::vector<std::string>& argv, const ChildIo& io) {
  // The pointers refer to the caller's strings, which must outlive the call. The array is built
  // before the fork, so the child need not allocate memory.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  int report[2];  // the child writes its exec errno here; a successful exec closes it empty
  if (pipe2(report, O_CLOEXEC) != 0) {
    set_os_error(errno, "run", argv[0]);
    return -1;
  }
  pid_t pid = fork();
  if (pid < 0) {
    set_os_error(errno, "run", argv[0]);
    close(report[0]);
    close(report[1]);
    return -1;
  }
  if (pid == 0) {
    // Ignored signals stay ignored across exec. Without this reset, a program started under
    // IgnoreInterrupts could not be stopped with Ctrl-C.
    signal(SIGINT, SIG_DFL);
    signal(SIGQUIT, SIG_DFL);
    // The originals are close-on-exec, but the copies dup2 makes are not, so the new program keeps
    // only its standard descriptors.
    if (io.in >= 0) dup2(io.in, STDIN_FILENO);
    if (io.out >= 0) dup2(io.out, STDOUT_FILENO);
    if (io.err >= 0) dup2(io.err, STDERR_FILENO);
    execvp(args[0], args.data());
    int err = errno;
    (void)!write(report[1], &err, sizeof err);
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(127);
  }
  // The parent must drop its own write end, or the read below would never see the end of the pipe
  // after a successful exec.
  close(report[1]);
  int err = 0;
  ssize_t n;
  do {
    n = read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  // A whole errno means exec failed, and an end of file (n is 0) means the program is running. The
  // failed child is still reaped here so that it does not remain a zombie.
  if (n == static_cast<ssize_t>(sizeof err)) {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    set_exec_error(err, argv[0]);
    return -1;
  }
  return pid;
}

int wait_for(pid_t pid, const std::string& program) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      set_os_error(errno, "wait for", program);
      return -1;
    }
  }
  // Signal 9 gives 137. A program may also exit with 137 by itself, and then only the cleared
  // error tells the two apart.
  if (WIFSIGNALED(status)) {
    int sig = WTERMSIG(status);
    set_error(kProgramKilled, program + " was ended by signal " + std::to_string(sig) + " (" +
                                  strsignal(sig) + ")");
    return 128 + sig;
  }
  clear_error();
  return WEXITSTATUS(status);
}

bool is_executable_file(const std::filesystem::path& p) {
  struct stat st;
  // The regular-file test matters because folders usually carry the execute bit too.
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(p.c_str(), X_OK) == 0;
}

}  // namespace

int run_program(const std::vector<std::string>& argv, const ScreenHooks& hooks) {
  if (argv.empty() || argv[0].empty()) {
    set_error(kFileNotFound, "PROGRAM NOT FOUND: (no program named)");
    return -1;
  }
  if (hooks.suspend) hooks.suspend();
  int result = -1;
  {
    // The inner block ends before the resume hook runs, so the old signal handling is back by the
    // time the screen is redrawn.
    IgnoreInterrupts quiet;
    pid_t pid = spawn(argv, {});
    if (pid > 0) result = wait_for(pid, argv[0]);
  }
  if (hooks.resume) hooks.resume();
  return result;
}

CapturedRun run_captured(const std::vector<std::string>& argv, int input_fd) {
  CapturedRun run;
  if (argv.empty() || argv[0].empty()) {
    set_error(kFileNotFound, "PROGRAM NOT FOUND: (no program named)");
    return run;
  }
  // Remembers only a descriptor opened here, so the caller's input_fd is never closed.
  int null_in = -1;
  if (input_fd < 0) null_in = input_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) {
    set_os_error(errno, "run", argv[0]);
    if (null_in >= 0) close(null_in);
    return run;
  }
  pid_t pid = spawn(argv, {input_fd, out[1], out[1]});
  // While this process held a write end, the read loop would never reach end of file.
  close(out[1]);
  if (null_in >= 0) close(null_in);
  if (pid > 0) {
    char buf[4096];
    // The output is drained before waiting. In the other order, a program that fills the pipe
    // would block on writing while this process waits for it to end.
    for (;;) {
      ssize_t n = read(out[0], buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      run.output.append(buf, static_cast<size_t>(n));
    }
    run.status = wait_for(pid, argv[0]);
  }
  close(out[0]);
  return run;
}

std::string find_program(std::string_view name) {
  namespace fs = std::filesystem;
  if (name.empty()) return "";
  if (name.find('/') != std::string_view::npos) {
    std::error_code ec;
    return is_executable_file(fs::path(name)) ? fs::absolute(fs::path(name), ec).string() : "";
  }
  const char* env = std::getenv("PATH");
  std::string path = env ? env : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  for (;;) {
    size_t end = path.find(':', start);
    std::string dir = path.substr(start, end == std::string::npos ? end : end - start);
    // An empty PATH entry means the current folder: "/usr/bin::/bin" searches it second.
    fs::path folder = dir.empty() ? fs::current_path() : fs::path(dir);
    if (is_executable_file(folder / name)) return (folder / name).string();
    std::error_code ec;
    // Runs only when this folder has no exact match, so a name differing in case here still beats
    // an exact match in a later folder. The error code makes a missing or unreadable folder count
    // as empty instead of throwing.
    for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
      std::string entry = it->path().filename().string();
      if (same_ignoring_case(entry, name) && is_executable_file(it->path())) {
        return it->path().string();
      }
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return "";
}

}  // namespace rt
