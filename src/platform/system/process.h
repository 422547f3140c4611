// Running external programs: an argument list handed to execvp, never a command line for a shell.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Error code of a program that a signal ended (its text names the signal).
inline constexpr int kProgramKilled = 1;

// What the screen does while another program has the terminal. Either hook may be empty.
struct ScreenHooks {
  std::function<void()> suspend;  // give the terminal back to line mode before the program runs
  std::function<void()> resume;   // take it again and redraw afterwards
};

// Runs argv[0] (searched on PATH when it holds no '/') with argv[1..] passed exactly as given:
// blanks, quotes and shell characters reach the program verbatim. The program shares the
// terminal; `hooks.suspend` runs before it starts and `hooks.resume` after it ends, also when it
// could not be started. Ctrl-C while it runs reaches the program, not this one.
//
// Returns the exit status (0..255) and clears the error; a program ended by a signal returns
// 128 + the signal number with error kProgramKilled and a text naming the signal. Returns -1 when
// nothing ran: an empty argv, or a program that cannot be found (error 2) or executed (error 5).
int run_program(const std::vector<std::string>& argv, const ScreenHooks& hooks = {});

struct CapturedRun {
  int status = -1;     // as run_program returns it
  std::string output;  // everything the program wrote to stdout and stderr
};

// Runs a helper program away from the terminal (a printer spooler, a status query): its stdin
// reads `input_fd` (-1: /dev/null; the descriptor stays the caller's), its stdout and stderr are
// collected. Errors as run_program.
CapturedRun run_captured(const std::vector<std::string>& argv, int input_fd = -1);

// The full path of the executable file `name` as the shell would find it on PATH (a name holding
// '/' is checked as it stands), or "" when there is none. Within each PATH folder an exact match
// wins, then a name that differs only in letter case ("Reporter.Exe" finds reporter.exe).
std::string find_program(std::string_view name);

}  // namespace rt
