// Restoring the terminal from exit hooks and signal handlers, with async-signal-safe calls only.
#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/system/fd_write.h"

namespace rt {
namespace {

// Everything a signal handler reads is set before `armed` becomes true.
struct RestoreState {
  int fd = -1;
  termios modes{};
  char reset[512] = {};
  std::size_t reset_length = 0;
};
RestoreState state;
std::atomic<bool> armed{false};
volatile sig_atomic_t interrupts_held = 0;
bool hooks_installed = false;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                  SIGBUS, SIGFPE,  SIGILL, SIGABRT};

void on_ending_signal(int sig) {
  if (interrupts_held && (sig == SIGINT || sig == SIGQUIT)) return;
  int saved_errno = errno;
  restore_terminal();
  // Back to the default action; the signal is blocked while the handler runs and ends the
  // program as soon as it returns.
  struct sigaction default_action;
  std::memset(&default_action, 0, sizeof default_action);
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(sig, &default_action, nullptr);
  raise(sig);
  errno = saved_errno;
}

void restore_at_exit() { restore_terminal(); }

void install_hooks() {
  if (hooks_installed) return;
  hooks_installed = true;
  std::atexit(restore_at_exit);
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = on_ending_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (int sig : kEndingSignals) sigaction(sig, &action, nullptr);
}

}  // namespace

void install_terminal_restore(int fd, const termios& modes, const std::string& reset_bytes) {
  armed.store(false);
  state.fd = fd;
  state.modes = modes;
  state.reset_length = std::min(reset_bytes.size(), sizeof state.reset - 1);
  std::memcpy(state.reset, reset_bytes.data(), state.reset_length);
  install_hooks();
  armed.store(true);
}

void restore_terminal() {
  if (!armed.exchange(false)) return;
  write_all(state.fd, std::string_view(state.reset, state.reset_length));
  tcsetattr(state.fd, TCSANOW, &state.modes);
}

void hold_interrupts(bool hold) { interrupts_held = hold ? 1 : 0; }

void disarm_terminal_restore() { armed.store(false); }

}  // namespace rt
