// Starts a private tmux server per session and talks to it through tmux client calls.
#include "e2e/tmux_session.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "e2e/key_names.h"
#include "e2e/process.h"

namespace e2e {
namespace {

constexpr char kTarget[] = "e2e";  // the one session of each server
constexpr std::chrono::milliseconds kPollInterval{20};
// $1 is the status file, the rest the command. "$?" is 128 + N when signal N ended the program.
constexpr char kWrapperScript[] =
    "status_file=$1; shift; \"$@\"; status=$?; echo \"$status\" >\"$status_file\"; "
    "exec sleep infinity";

std::string unique_server_name() {
  static std::atomic<int> counter{0};
  return "ordyle-e2e-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

std::vector<std::string> base_environment() {
  std::vector<std::string> env = {"LANG=C.UTF-8", "TERM=tmux-256color"};
  const char* path = std::getenv("PATH");
  env.push_back(std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"));
  for (const char* name : {"TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  }
  return env;
}

// tmux ends a command at any argument that ends in ';' unless it ends in "\;"; this keeps an
// argument of ours (a program argument, typed text) whole.
std::string literal_argument(std::string arg) {
  if (!arg.empty() && arg.back() == ';') arg.insert(arg.size() - 1, "\\");
  return arg;
}

std::string trim_newline(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

std::string ordyle_binary() { return ORDYLE_BINARY; }

TmuxSession::TmuxSession(const SessionOptions& options)
    : tmux_(find_in_path("tmux")),
      server_name_(unique_server_name()),
      client_environment_(current_environment({"TMUX", "TMUX_PANE"})),
      run_dir_("ordyle-e2e-run"),
      status_file_(run_dir_.path() / "exit-status") {
  if (tmux_.empty()) throw std::runtime_error("tmux is not installed (not found in PATH)");
  if (options.command.empty()) throw std::invalid_argument("TmuxSession: no command given");
  if (options.command[0].find('=') != std::string::npos) {
    // env(1) would take it for a variable.
    throw std::invalid_argument("TmuxSession: a program name may not hold '='");
  }
  reaper_ = std::make_unique<ServerReaper>(tmux_, server_name_);
  reaper_->remove_afterwards(status_file_.string());
  reaper_->remove_afterwards(run_dir_.path().string());

  // clang-format off
  std::vector<std::string> args = {
      "start-server", ";",
      "set", "-s", "escape-time", "10", ";",
      "set", "-s", "extended-keys", "on", ";",
      "set", "-g", "status", "off", ";",
      "set", "-g", "default-terminal", "tmux-256color", ";",
      "set", "-g", "remain-on-exit", "on", ";",
      "new-session", "-d", "-x", std::to_string(kScreenColumns), "-y", std::to_string(kScreenRows),
      "-s", kTarget};
  // clang-format on
  if (!options.working_directory.empty()) {
    args.insert(args.end(), {"-c", literal_argument(options.working_directory)});
  }
  // With several arguments tmux runs the command itself, without a shell. A fixed wrapper script
  // (the program and its arguments reach it as positional parameters, never as script text) runs
  // the program, writes its exit status to a file and then holds the terminal open: tmux drops
  // what a program writes just before it ends if the terminal closes with it. env(1) gives the
  // program exactly the environment asked for.
  args.insert(args.end(), {"sh", "-c", kWrapperScript, "ordyle-e2e-wrapper",
                           literal_argument(status_file_.string()), "env", "-i", "--"});
  for (const std::string& entry : base_environment()) args.push_back(literal_argument(entry));
  for (const std::string& entry : options.environment) {
    if (entry.find('=') == std::string::npos || entry.front() == '=') {
      throw std::invalid_argument("TmuxSession: environment entry '" + entry +
                                  "' is not NAME=value");
    }
    args.push_back(literal_argument(entry));
  }
  for (const std::string& arg : options.command) args.push_back(literal_argument(arg));
  run_tmux(args);

  reaper_->remove_afterwards(trim_newline(run_tmux({"display", "-p", "#{socket_path}"})));
  std::string size =
      trim_newline(run_tmux({"display", "-p", "-t", kTarget, "#{window_width}x#{window_height}"}));
  std::string wanted = std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows);
  if (size != wanted) throw std::runtime_error("tmux window is " + size + ", not " + wanted);
}

TmuxSession::~TmuxSession() {
  if (::testing::Test::HasFailure()) {
    try {
      std::fprintf(stderr, "%s", describe_screen().c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "last screen of tmux server %s unavailable: %s\n", server_name_.c_str(),
                   e.what());
    }
  }
  // reaper_ kills the server and removes its socket as it goes.
}

std::string TmuxSession::run_tmux(std::vector<std::string> args) const {
  args.insert(args.begin(), {tmux_, "-L", server_name_, "-f", "/dev/null", "-u"});
  ProcessResult result = run_process(args, client_environment_);
  if (result.exit_status != 0) {
    std::string command;
    for (size_t i = 6; i < args.size() && i < 12; ++i) command += " " + args[i];
    throw std::runtime_error("tmux" + command + " ... failed (status " +
                             std::to_string(result.exit_status) + "): " + trim_newline(result.err));
  }
  return result.out;
}

void TmuxSession::send_keys(std::initializer_list<std::string_view> names) const {
  send_keys(std::vector<std::string>(names.begin(), names.end()));
}

void TmuxSession::send_keys(const std::vector<std::string>& names) const {
  std::vector<std::string> args = {"send-keys", "-t", kTarget};
  for (const std::string& name : names) {
    std::optional<std::string> key = tmux_key_name(name);
    if (!key) throw std::invalid_argument("unknown key name '" + name + "'");
    args.push_back(*key);
  }
  run_tmux(args);
}

void TmuxSession::type(std::string_view text) const {
  if (text.empty()) return;
  run_tmux({"send-keys", "-t", kTarget, "-l", "--", literal_argument(std::string(text))});
}

Screen TmuxSession::screen() const {
  std::string captured = run_tmux({"capture-pane", "-p", "-e", "-N", "-t", kTarget});
  return Screen::parse(captured, kScreenRows, kScreenColumns);
}

std::string TmuxSession::describe_screen() const {
  return "screen of tmux server " + server_name_ + ":\n" + screen().dump();
}

::testing::AssertionResult TmuxSession::wait_for(std::string_view text,
                                                 std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Screen now = screen();
    if (now.contains(text)) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "\"" << text << "\" did not appear within " << timeout.count()
             << " ms; screen of tmux server " << server_name_ << ":\n"
             << now.dump();
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

::testing::AssertionResult TmuxSession::wait_until_gone(std::string_view text,
                                                        std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    Screen now = screen();
    if (!now.contains(text)) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure()
             << "\"" << text << "\" was still on the screen after " << timeout.count()
             << " ms; screen of tmux server " << server_name_ << ":\n"
             << now.dump();
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::optional<int> TmuxSession::exit_status() const {
  std::ifstream file(status_file_);
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // Not there, or not yet complete, while the program runs.
  if (text.empty() || text.back() != '\n') return std::nullopt;
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    throw std::runtime_error("unreadable exit status '" + trim_newline(text) + "' in " +
                             status_file_.string());
  }
}

::testing::AssertionResult TmuxSession::wait_for_exit(int expected,
                                                      std::chrono::milliseconds timeout) const {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::optional<int> status = exit_status();
    if (status && *status == expected) return ::testing::AssertionSuccess();
    if (status) {
      return ::testing::AssertionFailure() << "the program ended with status " << *status
                                           << ", not " << expected << "; " << describe_screen();
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return ::testing::AssertionFailure() << "the program was still running after "
                                           << timeout.count() << " ms; " << describe_screen();
    }
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace e2e
