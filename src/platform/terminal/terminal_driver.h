// The display-and-keyboard driver for a real terminal: renders the 25 x 80 cells with ncursesw
// and decodes the terminal's key sequences itself (key_decoder.h lists the keys that need an
// alternative on most terminals).
//
// Input is raw: Ctrl-C, Ctrl-S, Ctrl-Q and Ctrl-Z are keys, not signals or flow control; the
// other control bytes without a key code (such as Ctrl-backslash) are ignored. A lone Esc is told
// from an Alt key (ESC x) after an escape delay of 50 ms, or the milliseconds in the environment
// variable ESCDELAY (1 to 1000).
#pragma once

#include <termios.h>

#include <chrono>
#include <deque>
#include <string>

#include "platform/screen/driver.h"
#include "platform/terminal/key_decoder.h"

struct screen;  // ncurses' SCREEN

namespace rt {

class TerminalDriver : public Driver {
 public:
  // Takes over the terminal on standard input and output: a UTF-8 character type (the
  // environment's, else C.UTF-8), raw input without echo, the alternate screen, the application
  // keypad, xterm's modifyOtherKeys and the kitty keyboard protocol's first level where the
  // terminal knows them. Arms install_terminal_restore() so that exit(), the ending signals and
  // crashes put the terminal back. Handles SIGWINCH, and SIGTSTP and SIGCONT: a stop gives the
  // terminal back as it was found, and continuing takes it again with every mode and cell (after
  // a SIGSTOP too). Only one driver may exist at a time.
  // Throws std::runtime_error, leaving the terminal as it was, when standard input or output is
  // not a terminal or its type is unknown.
  TerminalDriver();
  // Puts the terminal back as it was found.
  ~TerminalDriver() override;
  TerminalDriver(const TerminalDriver&) = delete;
  TerminalDriver& operator=(const TerminalDriver&) = delete;

  // The cells go to the top-left 80 x 25 of the terminal, in 16 colours where it has them, in 8
  // with bright foregrounds bold, and as bold, reverse and underline (mono_look) where it has none
  // or NO_COLOR is set and not empty. While the terminal is smaller, a notice asking for a larger
  // one is shown instead and the cells are kept for when it grows; after a resize everything is
  // drawn again.
  void present(const CellGrid& cells, int cursor_row, int cursor_col, bool cursor_visible) override;
  // Keys typed while the terminal is too small are dropped. When the terminal goes away (end of
  // input), the terminal state is restored and the program ends as on SIGHUP.
  int read_key(int timeout_hundredths) override;
  bool key_waiting() override;
  void beep() override;
  // suspend() leaves the alternate screen and the keyboard modes and gives back the terminal's
  // original modes; until resume(), Ctrl-C and Ctrl-\ (SIGINT, SIGQUIT) reach only the other
  // program. resume() takes the terminal again and draws the last cells afresh.
  void suspend() override;
  void resume() override;

 private:
  using Clock = std::chrono::steady_clock;
  void set_up_colours();
  short colour_pair(int fg, int bg) const;
  void set_up_keys();
  void enter_keyboard_modes();
  void leave_keyboard_modes();
  void restore_signal_handlers();
  void check_size();
  // After a resize, or after the program was stopped and continued, takes the terminal (modes,
  // alternate screen, keypad and keyboard modes) as needed and draws everything again.
  void handle_signals();
  // Program modes, the alternate screen and the keyboard modes after curses was ended.
  void take_terminal();
  void redraw_all();
  void draw_notice();
  void draw_cells(const CellGrid& cells);
  void place_cursor();
  // Waits at most `wait_ms` (negative: no limit) for input or a resize and reads what came.
  void wait_and_read(int wait_ms);
  void decode_pending();

  screen* screen_ = nullptr;
  KeyDecoder decoder_;
  int colour_mode_ = 0;  // 16: a pair per foreground 0-15; 8: bright as bold; 0: mono_look()
  bool too_small_ = false;
  bool have_cells_ = false;
  bool drawn_valid_ = false;
  CellGrid cells_{};
  CellGrid drawn_{};
  int cursor_row_ = 0, cursor_col_ = 0;
  bool cursor_visible_ = false;
  std::string pending_;                // bytes read but not yet decoded
  Clock::time_point pending_since_{};  // when the last byte of `pending_` arrived
  std::chrono::milliseconds escape_delay_{50};
  std::deque<int> keys_;
  std::string keyboard_on_, keyboard_off_;
  termios original_modes_{};  // what install_terminal_restore() gives back
  std::string reset_bytes_;
};

}  // namespace rt
