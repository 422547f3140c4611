// The ncursesw terminal driver: drawing changed cells, colours, the size notice, raw key input.
#include "platform/terminal/terminal_driver.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <stdexcept>
#include <vector>

#include "platform/screen/keys.h"
#include "platform/system/fd_write.h"
#include "platform/terminal/monochrome.h"
#include "platform/terminal/size_notice.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/value/cp437.h"

namespace rt {
namespace {

// xterm's modifyOtherKeys (level 1) and the kitty protocol's "disambiguate" level make the
// terminal report Ctrl-Enter, Shift-Enter and Ctrl-Esc; terminals without them ignore the request.
constexpr char kKeyboardModesOn[] = "\x1b[>4;1m\x1b[>1u";
constexpr char kKeyboardModesOff[] = "\x1b[<u\x1b[>4;0m";

// The display's colour numbers 0-7 (black, blue, green, cyan, red, magenta, brown, grey) as
// curses numbers them.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// SIGWINCH, and continuing after a stop, set a flag and wake a waiting read_key through the
// pipe.
volatile sig_atomic_t resize_flag = 0;
volatile sig_atomic_t continued_flag = 0;
int wake_pipe[2] = {-1, -1};
struct sigaction previous_winch, previous_tstp, previous_cont;

void wake() {
  if (wake_pipe[1] >= 0) {
    char b = 0;
    [[maybe_unused]] ssize_t n = write(wake_pipe[1], &b, 1);
  }
}

void on_winch(int) {
  int saved_errno = errno;
  resize_flag = 1;
  wake();
  errno = saved_errno;
}

void set_handler(int sig, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, previous);
}

// SIGTSTP: the shell gets the terminal back as it was found, then the program stops as it would
// without a handler. Once it is continued, the driver takes the terminal again.
void on_tstp(int) {
  int saved_errno = errno;
  restore_terminal();
  struct sigaction ours;
  set_handler(SIGTSTP, SIG_DFL, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here; an orphaned process group is not stopped and goes straight on
  sigaction(SIGTSTP, &ours, nullptr);
  continued_flag = 1;
  wake();
  errno = saved_errno;
}

// SIGCONT also comes after a SIGSTOP, which leaves no trace otherwise: the shell may have drawn
// over the screen in the meantime.
void on_cont(int) {
  int saved_errno = errno;
  continued_flag = 1;
  wake();
  errno = saved_errno;
}

std::string capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

void use_utf8_characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

TerminalDriver::TerminalDriver() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error("Ordyle must be run in a terminal");
  termios original{};
  tcgetattr(STDOUT_FILENO, &original);
  use_utf8_characters();
  if (const char* delay = std::getenv("ESCDELAY"); delay != nullptr && *delay != 0) {
    escape_delay_ = std::chrono::milliseconds(std::clamp(std::atoi(delay), 1, 1000));
  }

  // Our SIGWINCH and SIGTSTP handlers go in first, so that ncurses leaves resizing and stopping
  // to us.
  if (pipe2(wake_pipe, O_NONBLOCK | O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot watch the terminal size: ") + strerror(errno));
  set_handler(SIGWINCH, on_winch, &previous_winch);
  set_handler(SIGTSTP, on_tstp, &previous_tstp);
  set_handler(SIGCONT, on_cont, &previous_cont);

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    restore_signal_handlers();
    close(wake_pipe[0]);
    close(wake_pipe[1]);
    wake_pipe[0] = wake_pipe[1] = -1;
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("unknown terminal type \"") + (term ? term : "") + "\"");
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
  typeahead(-1);          // ncurses must not read standard input itself
  intrflush(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  set_up_colours();
  set_up_keys();
  curs_set(0);
  erase();
  refresh();  // enters the alternate screen, where the keyboard modes below belong

  keyboard_on_ = capability("smkx") + kKeyboardModesOn;
  keyboard_off_ = std::string(kKeyboardModesOff) + capability("rmkx");
  original_modes_ = original;
  reset_bytes_ = keyboard_off_ + capability("sgr0") + capability("cnorm") + capability("rmcup");
  install_terminal_restore(STDOUT_FILENO, original_modes_, reset_bytes_);
  enter_keyboard_modes();
  check_size();
  if (too_small_) draw_notice();
}

TerminalDriver::~TerminalDriver() {
  leave_keyboard_modes();
  curs_set(1);
  endwin();
  delscreen(screen_);
  disarm_terminal_restore();  // endwin has given back the modes and left the alternate screen
  restore_signal_handlers();
  close(wake_pipe[0]);
  close(wake_pipe[1]);
  wake_pipe[0] = wake_pipe[1] = -1;
}

void TerminalDriver::restore_signal_handlers() {
  sigaction(SIGWINCH, &previous_winch, nullptr);
  sigaction(SIGTSTP, &previous_tstp, nullptr);
  sigaction(SIGCONT, &previous_cont, nullptr);
}

void TerminalDriver::set_up_colours() {
  colour_mode_ = 0;
  if (no_colour_asked(std::getenv("NO_COLOR")) || !has_colors() || start_color() == ERR ||
      COLORS < 8)
    return;
  colour_mode_ = COLORS >= 16 && COLOR_PAIRS >= 128 ? 16 : COLOR_PAIRS >= 64 ? 8 : 0;
  if (colour_mode_ == 0) return;
  // Pair 0 cannot be defined, only given colours: make it light grey on black.
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < colour_mode_; ++fg) {
      short pair = colour_pair(fg, bg);
      if (pair != 0)
        init_pair(pair, static_cast<short>(kCursesColour[fg & 7] + (fg & 8)), kCursesColour[bg]);
    }
  }
}

short TerminalDriver::colour_pair(int fg, int bg) const {
  // One pair per foreground (16, or 8 where bright is bold) and background; light grey on black
  // and black on black trade places, so that the first needs no pair of its own.
  int pair = bg * colour_mode_ + (fg % colour_mode_);
  if (pair == 7) return 0;
  if (pair == 0) return 7;
  return static_cast<short>(pair);
}

void TerminalDriver::set_up_keys() {
  // A terminal whose Backspace sends ^H makes ^H mean Backspace.
  decoder_ = KeyDecoder(capability("kbs") == "\b");
  // The terminal's own sequences for the keys, in case they differ from the common forms.
  static constexpr struct {
    const char* cap;
    int key;
  } kCapabilities[] = {
      {"kf1", key::f(1)},     {"kf2", key::f(2)},       {"kf3", key::f(3)},
      {"kf4", key::f(4)},     {"kf5", key::f(5)},       {"kf6", key::f(6)},
      {"kf7", key::f(7)},     {"kf8", key::f(8)},       {"kf9", key::f(9)},
      {"kf10", key::f(10)},   {"kf11", key::f(11)},     {"kf12", key::f(12)},
      {"khome", key::kHome},  {"kend", key::kEnd},      {"kich1", key::kIns},
      {"kdch1", key::kDel},   {"kpp", key::kPgUp},      {"knp", key::kPgDn},
      {"kcuu1", key::kUp},    {"kcud1", key::kDown},    {"kcub1", key::kLeft},
      {"kcuf1", key::kRight}, {"kcbt", key::kShiftTab}, {"kent", key::kEnter},
  };
  for (const auto& c : kCapabilities) decoder_.add_sequence(capability(c.cap), c.key);
}

void TerminalDriver::enter_keyboard_modes() {
  fflush(stdout);
  write_all(STDOUT_FILENO, keyboard_on_);
}

void TerminalDriver::leave_keyboard_modes() {
  fflush(stdout);
  write_all(STDOUT_FILENO, keyboard_off_);
}

void TerminalDriver::check_size() {
  winsize ws{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
      (ws.ws_row != LINES || ws.ws_col != COLS)) {
    resize_term(ws.ws_row, ws.ws_col);
  }
  too_small_ = LINES < kRows || COLS < kCols;
}

void TerminalDriver::handle_signals() {
  if (!resize_flag && !continued_flag) return;
  char drain[64];
  while (read(wake_pipe[0], drain, sizeof drain) > 0) {
  }
  if (continued_flag) {
    continued_flag = 0;
    // After a stop the terminal is the shell's: curses is ended properly before it takes the
    // terminal again, so that it sends every mode and cell afresh.
    endwin();
    take_terminal();
    install_terminal_restore(STDOUT_FILENO, original_modes_, reset_bytes_);
  }
  resize_flag = 0;
  check_size();
  redraw_all();
}

void TerminalDriver::redraw_all() {
  clearok(curscr, TRUE);
  erase();
  drawn_valid_ = false;
  if (too_small_) {
    draw_notice();
    return;
  }
  if (have_cells_) draw_cells(cells_);
  place_cursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalDriver::draw_notice() {
  erase();
  std::vector<std::string> lines = size_notice_lines(COLS, LINES);
  int top = std::max(0, (LINES - static_cast<int>(lines.size())) / 2);
  attrset(A_NORMAL);  // light grey on black (pair 0)
  for (std::size_t i = 0; i < lines.size() && top + static_cast<int>(i) < LINES; ++i) {
    int left = std::max(0, (COLS - static_cast<int>(lines[i].size())) / 2);
    mvaddnstr(top + static_cast<int>(i), left, lines[i].c_str(), COLS - left);
  }
  curs_set(0);
  drawn_valid_ = false;
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalDriver::draw_cells(const CellGrid& cells) {
  std::array<cchar_t, kCols> run;
  for (int r = 0; r < kRows; ++r) {
    // Only the span of the row between its first and last changed cell is handed to curses,
    // which then sends only the cells that differ from what the terminal shows.
    int first = 0, last = kCols - 1;
    if (drawn_valid_) {
      while (first < kCols && cells[r][first] == drawn_[r][first]) ++first;
      if (first == kCols) continue;
      while (cells[r][last] == drawn_[r][last]) --last;
      // A wide character and the cell it covers are drawn together.
      if (first > 0 && cells[r][first - 1].foreign) --first;
      if (last < kCols - 1 && cells[r][last].foreign) ++last;
    }
    int n = 0;
    for (int c = first; c <= last; ++c) {
      const Cell cell = cells[r][c];
      int fg = cell.attr & 0x0f, bg = (cell.attr >> 4) & 0x07;
      attr_t attrs = (cell.attr & 0x80) ? A_BLINK : A_NORMAL;
      short pair = 0;
      if (colour_mode_ != 0) {
        pair = colour_pair(fg, bg);
        if (colour_mode_ == 8 && (fg & 8)) attrs |= A_BOLD;
      } else {
        const MonoLook look = mono_look(cell.attr);
        if (look.bold) attrs |= A_BOLD;
        if (look.reverse) attrs |= A_REVERSE;
        if (look.underline) attrs |= A_UNDERLINE;
      }
      // Code 0 is a blank on the display.
      char32_t glyph = cell.ch == 0 ? U' ' : cp437_to_unicode(cell.ch);
      if (cell.foreign) {
        // A character outside the code page: a wide one covers the blank cell after it, which
        // the display leaves for it; one the terminal cannot place so shows as its stand-in.
        const int width = wcwidth(static_cast<wchar_t>(cell.foreign));
        const bool room = c < last && cells[r][c + 1] == Cell{' ', cells[r][c + 1].attr};
        if (width == 1 || (width == 2 && room)) glyph = cell.foreign;
        if (width == 2 && room) ++c;
      }
      wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
      setcchar(&run[n++], text, attrs, pair, nullptr);
    }
    mvwadd_wchnstr(stdscr, r, first, run.data(), n);
  }
  drawn_ = cells;
  drawn_valid_ = true;
}

void TerminalDriver::place_cursor() {
  if (cursor_visible_ && cursor_row_ >= 0 && cursor_row_ < kRows && cursor_col_ >= 0 &&
      cursor_col_ < kCols) {
    curs_set(1);
    wmove(stdscr, cursor_row_, cursor_col_);
  } else {
    curs_set(0);
  }
}

void TerminalDriver::present(const CellGrid& cells, int cursor_row, int cursor_col,
                             bool cursor_visible) {
  cells_ = cells;
  have_cells_ = true;
  cursor_row_ = cursor_row;
  cursor_col_ = cursor_col;
  cursor_visible_ = cursor_visible;
  handle_signals();
  if (too_small_) return;  // the notice stays; the cells are drawn once the terminal is large
  draw_cells(cells_);
  place_cursor();
  wnoutrefresh(stdscr);
  doupdate();
}

void TerminalDriver::wait_and_read(int wait_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_pipe[0], POLLIN, 0}};
  int ready = poll(fds, 2, wait_ms);
  if (ready <= 0) return;  // time out, or a signal (the resize flag tells)
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char buffer[256];
    ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      pending_since_ = Clock::now();
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      // The terminal is gone: nothing can be shown or typed any more.
      restore_terminal();
      raise(SIGHUP);
      _exit(128 + SIGHUP);  // when SIGHUP is ignored
    }
  }
}

void TerminalDriver::decode_pending() {
  bool delay_over = Clock::now() - pending_since_ >= escape_delay_;
  while (!pending_.empty()) {
    DecodeResult r = decoder_.decode(pending_, !delay_over);
    if (r.status == DecodeResult::kNeedMore) break;
    if (r.status == DecodeResult::kKey) keys_.push_back(r.key);
    pending_.erase(0, r.length);
  }
}

int TerminalDriver::read_key(int timeout_hundredths) {
  const bool limited = timeout_hundredths >= 0;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(10LL * std::max(0, timeout_hundredths));
  for (;;) {
    handle_signals();
    decode_pending();
    if (too_small_) keys_.clear();
    if (!keys_.empty()) {
      int k = keys_.front();
      keys_.pop_front();
      return k;
    }
    const Clock::time_point now = Clock::now();
    if (limited && now >= deadline) return key::kNone;
    using std::chrono::ceil;
    using std::chrono::milliseconds;
    long long wait_ms = limited ? ceil<milliseconds>(deadline - now).count() : -1;
    if (!pending_.empty()) {
      long long escape_ms =
          std::max<long long>(0, ceil<milliseconds>(pending_since_ + escape_delay_ - now).count());
      wait_ms = wait_ms < 0 ? escape_ms : std::min(wait_ms, escape_ms);
    }
    wait_and_read(static_cast<int>(std::min<long long>(wait_ms, 1 << 30)));
  }
}

bool TerminalDriver::key_waiting() {
  handle_signals();
  wait_and_read(0);
  decode_pending();
  if (too_small_) keys_.clear();
  return !keys_.empty();
}

void TerminalDriver::beep() { ::beep(); }

void TerminalDriver::suspend() {
  hold_interrupts(true);
  leave_keyboard_modes();
  def_prog_mode();
  curs_set(1);
  endwin();
}

void TerminalDriver::resume() {
  take_terminal();
  resize_flag = 1;  // the size may have changed while the other program ran
  handle_signals();
  hold_interrupts(false);
}

void TerminalDriver::take_terminal() {
  reset_prog_mode();
  refresh();
  enter_keyboard_modes();
}

}  // namespace rt
