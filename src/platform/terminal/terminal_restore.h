// Puts the terminal back the way the program found it: on a normal end, at exit() and from the
// handlers of the signals that end the program.
#pragma once

#include <termios.h>

#include <string>

namespace rt {

// Records the terminal modes to return to (`modes`, for terminal `fd`) and the bytes that undo
// what the program switched on (keyboard modes, keypad mode, colours, the alternate screen), and
// arms restoring: from an atexit hook, and from handlers for SIGINT, SIGTERM, SIGHUP, SIGQUIT
// (restore, then end of the signal as if no handler had been installed) and for SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT (the same, so a crash still leaves its core). These handlers replace any
// installed before. A second call replaces the recorded state. `reset_bytes` longer than 511
// bytes is cut.
void install_terminal_restore(int fd, const termios& modes, const std::string& reset_bytes);

// Writes the reset bytes and sets the recorded modes, once; later calls do nothing until the next
// install. Async-signal-safe (write(2) and tcsetattr only).
void restore_terminal();

// While held, SIGINT and SIGQUIT do nothing to this program: an external program that has the
// terminal (see Driver::suspend) gets Ctrl-C and Ctrl-\ for itself. The handlers do not survive
// exec, so that program is interrupted as usual.
void hold_interrupts(bool hold);

// The program has restored the terminal itself (the driver's normal end): disarm, so that the
// hooks do nothing. The signal handlers stay installed.
void disarm_terminal_restore();

}  // namespace rt
