// The terminal driver in a real terminal: a probe program in a private tmux server's pane, its
// picture read back with capture-pane and keys sent with send-keys, under both terminal types.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/screen/keys.h"
#include "tmux_server.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using terminal_test::eventually;
using terminal_test::TmuxServer;

// One cell of a captured pane: its character (UTF-8) and colours as tmux numbers them
// (-1 the default colour).
struct PaneCell {
  std::string ch;
  int fg = -1, bg = -1;
  bool bold = false, blink = false, underline = false, reverse = false;
};

// Applies the parameters of one SGR escape ("1;38;5;11") to the pen.
void apply_sgr(const std::string& params, PaneCell& pen) {
  std::vector<int> p;
  for (std::size_t start = 0; start <= params.size();) {
    std::size_t semi = std::min(params.find(';', start), params.size());
    p.push_back(semi > start ? std::stoi(params.substr(start, semi - start)) : 0);
    start = semi + 1;
  }
  for (std::size_t k = 0; k < p.size(); ++k) {
    int v = p[k];
    if ((v == 38 || v == 48) && k + 2 < p.size() && p[k + 1] == 5) {
      (v == 38 ? pen.fg : pen.bg) = p[k + 2];
      k += 2;
      continue;
    }
    if (v >= 30 && v <= 37) pen.fg = v - 30;
    if (v >= 90 && v <= 97) pen.fg = v - 90 + 8;
    if (v >= 40 && v <= 47) pen.bg = v - 40;
    if (v >= 100 && v <= 107) pen.bg = v - 100 + 8;
    // clang-format off
    switch (v) {
      case 0: pen = PaneCell{}; break;
      case 1: pen.bold = true; break;
      case 4: pen.underline = true; break;
      case 5: pen.blink = true; break;
      case 7: pen.reverse = true; break;
      case 22: pen.bold = false; break;
      case 24: pen.underline = false; break;
      case 25: pen.blink = false; break;
      case 27: pen.reverse = false; break;
      case 39: pen.fg = -1; break;
      case 49: pen.bg = -1; break;
    }
    // clang-format on
  }
}

// Reads capture-pane -e rows into cells, following the SGR escapes tmux writes.
std::vector<std::vector<PaneCell>> parse_cells(const std::vector<std::string>& rows) {
  std::vector<std::vector<PaneCell>> out;
  PaneCell pen;
  for (const std::string& row : rows) {
    std::vector<PaneCell>& cells = out.emplace_back();
    for (std::size_t i = 0; i < row.size();) {
      if (row.compare(i, 2, "\x1b[") == 0) {
        std::size_t end = i + 2;
        while (end < row.size() && !std::isalpha(static_cast<unsigned char>(row[end]))) ++end;
        if (end < row.size() && row[end] == 'm') apply_sgr(row.substr(i + 2, end - i - 2), pen);
        i = end + 1;
        continue;
      }
      unsigned char lead = row[i];
      std::size_t len = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
      PaneCell cell = pen;
      cell.ch = row.substr(i, len);
      cells.push_back(cell);
      i += len;
    }
  }
  return out;
}

std::vector<std::string> read_lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class TerminalInTmux : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      if (c == '/') c = '-';
    log_ = fs::temp_directory_path() /
           ("ordyle-terminal-probe-" + std::to_string(getpid()) + "-" + name + ".log");
    fs::remove(log_);
  }
  void TearDown() override { fs::remove(log_); }

  static std::string probe() {
    return std::string(ORDYLE_BUILD_DIR) + "/tests/platform/terminal/terminal_probe";
  }

  // Starts the probe in a pane of `cols` x `rows`, with the environment's `settings` after the
  // terminal type, and waits for its first picture.
  void start(int cols, int rows, bool report_end = false,
             const std::vector<std::string>& settings = {}) {
    std::vector<std::string> args = {"new-session", "-d",
                                     "-s",          "t",
                                     "-x",          std::to_string(cols),
                                     "-y",          std::to_string(rows),
                                     "env",         std::string("TERM=") + GetParam()};
    args.insert(args.end(), settings.begin(), settings.end());
    args.insert(args.end(), {probe(), log_.string()});
    if (report_end) args.push_back("--report-end");
    tmux_->run(args);
    tmux_->run({"set", "-s", "extended-keys", "on"});
    tmux_->run({"set", "-g", "remain-on-exit", "on"});
    wait_for_the_probe();
  }

  // Starts the probe as the foreground job of an interactive shell with job control in an
  // 80 x 25 pane.
  void start_in_shell() {
    tmux_->run({"new-session", "-d", "-s", "t", "-x", "80", "-y", "25", "env",
                std::string("TERM=") + GetParam(), "HISTFILE=/dev/null", "PS1=$ ", "bash", "--norc",
                "--noprofile", "-i"});
    tmux_->run({"send-keys", "-t", "t", "-l", probe() + " " + log_.string()});
    tmux_->run({"send-keys", "-t", "t", "Enter"});
    wait_for_the_probe();
  }

  void wait_for_the_probe() {
    ASSERT_TRUE(eventually([&] { return log_lines().size() >= 3; })) << "the probe did not start";
    EXPECT_EQ(log_lines()[1], "first 0");
  }

  pid_t probe_pid() { return std::stoi(log_lines()[0].substr(4)); }

  std::vector<std::string> log_lines() { return read_lines(log_); }
  std::string last_line() {
    std::vector<std::string> lines = log_lines();
    return lines.empty() ? "" : lines.back();
  }

  // The key codes logged after "ready".
  std::vector<int> logged_keys() {
    std::vector<int> keys;
    bool ready = false;
    for (const std::string& line : log_lines()) {
      if (ready && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
        keys.push_back(std::stoi(line));
      if (line == "ready") ready = true;
    }
    return keys;
  }

  std::string pane(const std::string& format) {
    std::string s = tmux_->run({"display-message", "-p", "-t", "t", format});
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
  }

  bool screen_shows(const std::string& text) {
    for (const std::string& row : tmux_->capture(false))
      if (row.find(text) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<TmuxServer> tmux_ = std::make_unique<TmuxServer>();
  fs::path log_;
};

TEST_P(TerminalInTmux, DrawsCp437GlyphsInTheirColours) {
  start(80, 25);
  ASSERT_TRUE(eventually([&] { return screen_shows("ORDYLE PROBE"); }));
  auto rows = tmux_->capture(false);
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[1].substr(0, 12), "┌──┐");
  EXPECT_EQ(rows[2].substr(0, 15), "█▀▄▌▐");
  EXPECT_EQ(rows[3].substr(0, 12), "↑↓→←");
  EXPECT_EQ(rows[5].substr(0, 9), "Ł€日X");
  EXPECT_EQ(rows[24].substr(rows[24].size() - 3), "■");

  auto cells = parse_cells(tmux_->capture(true));
  ASSERT_GE(cells.size(), 5u);
  struct Expect {
    int row, col, fg, bg;
    bool blink;
  } expected[] = {
      {0, 0, 11, 4, false},  // yellow on blue
      {1, 0, 15, 1, false},  // white on red
      {2, 0, 10, 0, false},  // light green on black
      {3, 0, 7, 0, false},   // light grey on black
      {4, 0, 9, 0, true},    // blinking light red
  };
  for (const Expect& e : expected) {
    ASSERT_GT(cells[e.row].size(), static_cast<std::size_t>(e.col));
    const PaneCell& c = cells[e.row][e.col];
    EXPECT_EQ(c.fg, e.fg) << "row " << e.row;
    EXPECT_EQ(c.bg, e.bg) << "row " << e.row;
    EXPECT_EQ(c.blink, e.blink) << "row " << e.row;
  }
  EXPECT_EQ(pane("#{cursor_x},#{cursor_y},#{cursor_flag}"), "3,5,1");
}

// A terminal of 8 colours and 64 pairs shows bright foregrounds as bold.
class EightColourTerminal : public TerminalInTmux {};

TEST_P(EightColourTerminal, ShowsBrightForegroundsAsBold) {
  start(80, 25);
  ASSERT_TRUE(eventually([&] { return screen_shows("ORDYLE PROBE"); }));
  auto cells = parse_cells(tmux_->capture(true));
  ASSERT_GE(cells.size(), 4u);
  struct Expect {
    int row, fg, bg;
    bool bold;
  } expected[] = {
      {0, 3, 4, true},   // yellow on blue: bold brown
      {1, 7, 1, true},   // white on red: bold light grey
      {3, 7, 0, false},  // light grey on black
  };
  for (const Expect& e : expected) {
    ASSERT_FALSE(cells[e.row].empty());
    EXPECT_EQ(cells[e.row][0].fg, e.fg) << "row " << e.row;
    EXPECT_EQ(cells[e.row][0].bg, e.bg) << "row " << e.row;
    EXPECT_EQ(cells[e.row][0].bold, e.bold) << "row " << e.row;
  }
}

INSTANTIATE_TEST_SUITE_P(Xterm, EightColourTerminal, ::testing::Values("xterm"));

// A terminal without colours (a vt100), or NO_COLOR set, shows the colours as bold, reverse and
// underline; an empty NO_COLOR changes nothing.
class MonochromeTerminal : public TerminalInTmux {};

TEST_P(MonochromeTerminal, ShowsColoursAsBoldReverseAndUnderline) {
  struct Look {
    int row;
    bool bold, reverse, underline, blink;
  };
  const Look mono[] = {
      {0, true, false, false, false},   // yellow on blue
      {1, true, false, false, false},   // white on red
      {3, false, false, false, false},  // light grey on black
      {4, true, false, false, true},    // blinking light red
      {6, false, true, true, false},    // blue on light grey
  };
  const struct {
    const char* name;
    std::vector<std::string> settings;
    bool coloured;
  } terminals[] = {
      {"vt100", {"TERM=vt100"}, false},
      {"NO_COLOR", {"NO_COLOR=1"}, false},
      {"empty NO_COLOR", {"NO_COLOR="}, true},
  };
  for (const auto& t : terminals) {
    SCOPED_TRACE(t.name);
    fs::remove(log_);
    start(80, 25, false, t.settings);
    ASSERT_TRUE(eventually([&] { return screen_shows("ORDYLE PROBE"); }));
    auto cells = parse_cells(tmux_->capture(true));
    ASSERT_GE(cells.size(), 7u);
    if (t.coloured) {
      EXPECT_EQ(cells[0][0].fg, 11);
      EXPECT_EQ(cells[0][0].bg, 4);
    } else {
      for (const Look& e : mono) {
        ASSERT_FALSE(cells[e.row].empty());
        const PaneCell& c = cells[e.row][0];
        EXPECT_EQ(c.fg, -1) << "row " << e.row;
        EXPECT_EQ(c.bg, -1) << "row " << e.row;
        EXPECT_EQ(c.bold, e.bold) << "row " << e.row;
        EXPECT_EQ(c.reverse, e.reverse) << "row " << e.row;
        EXPECT_EQ(c.underline, e.underline) << "row " << e.row;
        EXPECT_EQ(c.blink, e.blink) << "row " << e.row;
      }
    }
    tmux_ = std::make_unique<TmuxServer>();
  }
}

INSTANTIATE_TEST_SUITE_P(Xterm256, MonochromeTerminal, ::testing::Values("xterm-256color"));

TEST_P(TerminalInTmux, KeysArriveAsTheirCodes) {
  start(80, 25);
  const std::vector<std::pair<std::string, int>> keys = {
      {"F1", key::f(1)},
      {"F5", key::f(5)},
      {"F12", key::f(12)},
      {"C-F1", key::ctrl_f(1)},
      {"S-F5", key::shift_f(5)},
      {"M-F10", key::alt_f(10)},
      {"Up", key::kUp},
      {"C-Left", key::kCtrlLeft},
      {"Home", key::kHome},
      {"End", key::kEnd},
      {"C-Home", key::kCtrlHome},
      {"PPage", key::kPgUp},
      {"NPage", key::kPgDn},
      {"IC", key::kIns},
      {"DC", key::kDel},
      {"Tab", key::kTab},
      {"BTab", key::kShiftTab},
      {"BSpace", key::kBackspace},
      {"C-h", key::ctrl('H')},
      {"C-a", key::ctrl('A')},
      {"C-j", key::ctrl('J')},
      {"M-a", key::alt('A')},
      {"C-c", key::ctrl('C')},
      {"C-s", key::ctrl('S')},  // raw mode: no signal, no XOFF
      {"C-q", key::ctrl('Q')},
      {"C-z", key::ctrl('Z')},
      {"M-m", key::ctrl('M')},
      {"M-5", key::alt_digit(5)},
      {"KP+", key::kGreyPlus},
      {"KP-", key::kGreyMinus},
      {"KP*", key::kGreyStar},
      {"Enter", key::kEnter},
      {"C-Enter", key::kCtrlEnter},
      {"S-Enter", key::kShiftEnter},
      {"C-Escape", key::kCtrlEsc},
      {"x", 'x'},
  };
  std::vector<std::string> send = {"send-keys", "-t", "t"};
  std::vector<int> codes;
  for (const auto& [name, code] : keys) {
    send.push_back(name);
    codes.push_back(code);
  }
  tmux_->run(send);
  tmux_->run({"send-keys", "-t", "t", "-l", "┌éŁ"});
  codes.push_back(218);
  codes.push_back(130);
  codes.push_back(key::unavailable(U'\u0141'));
  ASSERT_TRUE(eventually([&] { return logged_keys().size() >= codes.size(); }));
  EXPECT_EQ(logged_keys(), codes);

  // A lone Esc comes once the escape delay has passed.
  tmux_->run({"send-keys", "-t", "t", "Escape"});
  codes.push_back(key::kEsc);
  ASSERT_TRUE(eventually([&] { return logged_keys().size() >= codes.size(); }));
  EXPECT_EQ(logged_keys(), codes);
  EXPECT_TRUE(eventually([&] { return screen_shows("last key: 256"); }));
}

TEST_P(TerminalInTmux, TooSmallPaneShowsTheNoticeUntilItGrows) {
  start(60, 20);
  EXPECT_TRUE(eventually([&] {
    return screen_shows("needs a terminal of at least 80 x 25") && screen_shows("60 x 20");
  }));
  EXPECT_FALSE(screen_shows("ORDYLE PROBE"));
  tmux_->run({"resize-window", "-t", "t", "-x", "80", "-y", "25"});
  EXPECT_TRUE(eventually([&] { return screen_shows("ORDYLE PROBE"); }));
  EXPECT_FALSE(screen_shows("needs a terminal"));
}

TEST_P(TerminalInTmux, SuspendAndResumeGiveBackThePicture) {
  start(80, 25);
  tmux_->run({"send-keys", "-t", "t", "C-r"});
  ASSERT_TRUE(eventually([&] { return last_line() == "resumed"; }));
  EXPECT_TRUE(eventually([&] { return screen_shows("ORDYLE PROBE"); }));
  EXPECT_EQ(pane("#{alternate_on}"), "1");

  // Ctrl-C meant for the external program does not end this one.
  tmux_->run({"send-keys", "-t", "t", "C-t"});
  ASSERT_TRUE(eventually([&] { return last_line() == "survived"; }));
  tmux_->run({"send-keys", "-t", "t", "x"});
  EXPECT_TRUE(eventually([&] { return last_line() == "120"; }));
}

// Stopped by SIGTSTP (kill -TSTP, or Ctrl-Z where the terminal makes it a signal), the program
// gives the shell its terminal back; stopped by SIGSTOP it cannot. Either way `fg` brings back the
// picture over whatever the shell wrote, the keypad mode and the keyboard.
TEST_P(TerminalInTmux, AfterAStopAndFgThePictureAndTheKeypadComeBack) {
  const struct {
    const char* name;
    int signal;
    const char* modes_while_stopped;  // alternate screen, application keypad
  } stops[] = {{"SIGTSTP", SIGTSTP, "0 0"}, {"SIGSTOP", SIGSTOP, "1 1"}};
  for (const auto& stop : stops) {
    SCOPED_TRACE(stop.name);
    fs::remove(log_);
    start_in_shell();
    EXPECT_EQ(pane("#{alternate_on} #{keypad_flag}"), "1 1");
    kill(probe_pid(), stop.signal);
    ASSERT_TRUE(eventually([&] { return screen_shows("Stopped"); }));
    EXPECT_EQ(pane("#{alternate_on} #{keypad_flag}"), stop.modes_while_stopped);

    tmux_->run({"send-keys", "-t", "t", "fg", "Enter"});
    EXPECT_TRUE(eventually([&] { return pane("#{alternate_on} #{keypad_flag}") == "1 1"; }));
    EXPECT_TRUE(
        eventually([&] { return screen_shows("ORDYLE PROBE") && !screen_shows("Stopped"); }));
    tmux_->run({"send-keys", "-t", "t", "KP+"});
    EXPECT_TRUE(eventually([&] { return last_line() == std::to_string(key::kGreyPlus); }))
        << last_line();
    tmux_ = std::make_unique<TmuxServer>();
  }
}

struct Ending {
  const char* name;
  int signal;       // 0: the program ends by the key below
  const char* key;  // C-x: returns from main; C-e: exit() with the driver alive
  const char* result;
};

// After the program ends, however it ends, the pane is back on its normal screen with the normal
// keypad, and a signal still ends the program as the signal.
TEST_P(TerminalInTmux, TerminalIsRestoredHoweverTheProgramEnds) {
  const Ending endings[] = {
      {"normal end", 0, "C-x", "ended status 0"},  {"exit()", 0, "C-e", "ended status 3"},
      {"SIGTERM", SIGTERM, "", "ended signal 15"}, {"SIGINT", SIGINT, "", "ended signal 2"},
      {"SIGHUP", SIGHUP, "", "ended signal 1"},    {"SIGSEGV", SIGSEGV, "", "ended signal 11"},
      {"SIGABRT", SIGABRT, "", "ended signal 6"},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    fs::remove(log_);
    start(80, 25, true);
    EXPECT_EQ(pane("#{alternate_on} #{keypad_flag}"), "1 1");
    if (ending.signal == 0) {
      tmux_->run({"send-keys", "-t", "t", ending.key});
    } else {
      kill(std::stoi(log_lines()[0].substr(4)), ending.signal);
    }
    ASSERT_TRUE(eventually([&] { return last_line().starts_with("ended"); }));
    EXPECT_EQ(last_line(), ending.result);
    EXPECT_TRUE(eventually([&] {
      return pane("#{alternate_on} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}") ==
             "0 0 0 1";
    })) << pane("#{alternate_on} #{keypad_flag} #{keypad_cursor_flag} #{cursor_flag}");
    tmux_ = std::make_unique<TmuxServer>();  // a new server with a socket of its own
  }
}

TEST(TmuxServer, LeavesNoSocketBehind) {
  auto tmux = std::make_unique<TmuxServer>();
  tmux->run({"new-session", "-d", "-s", "t", "sleep 30"});
  std::string socket = tmux->run({"display-message", "-p", "#{socket_path}"});
  if (!socket.empty() && socket.back() == '\n') socket.pop_back();
  ASSERT_TRUE(fs::exists(socket)) << socket;
  tmux.reset();
  EXPECT_FALSE(fs::exists(socket)) << socket;
}

INSTANTIATE_TEST_SUITE_P(BothTerminalTypes, TerminalInTmux,
                         ::testing::Values("xterm-256color", "tmux-256color"),
                         [](const auto& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('-'));
                         });

}  // namespace
}  // namespace rt
