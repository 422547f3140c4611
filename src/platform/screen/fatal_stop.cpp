// The "Program Stop" window, its log file and its report on standard error.
#include "platform/screen/fatal_stop.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/system/fd_write.h"
#include "platform/value/clock.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace rt {
namespace {

constexpr int kWidth = 70;
constexpr int kTextWidth = kWidth - 4;
// Six rows of the window are not text: a blank, the title, a blank, then below the text a blank,
// the prompt and a blank. The text gets the rest of the display's rows.
constexpr int kFrameRows = 6;
constexpr int kMaxLines = kRows - kFrameRows;
constexpr uint8_t kColour = 0x4F;

struct StopState {
  FatalStopSettings settings;
  std::vector<std::string> unreported;  // this run's stops as UTF-8, not yet on stderr
  std::string log_problem;              // why the log refused a stop; empty while it took all
  bool in_stop = false;
};

// Never destroyed: a stop may come while the program's statics are being destroyed.
StopState& state() {
  static StopState* s = new StopState;
  return *s;
}

// The text's lines as the window shows them: at most kMaxLines, the last one ending in "..."
// when the text needs more (the whole text is in the log and on stderr).
std::vector<std::string> shown_lines(const std::string& text) {
  std::vector<std::string> lines = wrap_text(text, kTextWidth);
  if (static_cast<int>(lines.size()) > kMaxLines) {
    lines.resize(kMaxLines);
    std::string& last = lines.back();
    last.resize(std::min<size_t>(last.size(), kTextWidth - 3));
    last += "...";
  }
  return lines;
}

ScreenDesc program_stop_window(const std::vector<std::string>& lines) {
  const int n = static_cast<int>(lines.size());
  const int rows = n + kFrameRows;
  ScreenDesc w{
      .rows = rows,
      .cols = kWidth,
      .row = std::max(1, (kRows - rows + 1) / 2),
      .col = (kCols - kWidth) / 2 + 1,
      .colour = kColour,
      .fields = {
          text(2, 3, center("Program Stop", kTextWidth), Colour(kColour).with_bright()),
          text(n + 5, 3, center("Press Esc to quit program, Enter to continue", kTextWidth)),
      }};
  // The text is code page 437 already: set without converting. One line is centred; longer
  // texts read better as a block.
  for (int i = 0; i < n; ++i) {
    ScreenField line;
    line.kind = FieldKind::Text;
    line.row = 4 + i;
    line.col = 3;
    line.text = n == 1 ? clip(center(lines[i], kTextWidth)) : lines[i];
    w.fields.push_back(line);
  }
  return w;
}

// "2026-12-22 14:03:05", local time from the program's clock.
std::string timestamp() {
  const int32_t d = today();
  const int32_t t = clock_hundredths();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year_of(d), month_of(d),
                day_of(d), hour_of(t), minute_of(t), second_of(t));
  return text;
}

// Appends one line for the stop. The log is never followed through a planted link.
void log_stop(const std::string& utf8) {
  StopState& s = state();
  if (s.settings.log.empty()) return;
  const std::string line = timestamp() + " " + s.settings.program + " Program Stop: " + utf8 + "\n";
  const int fd =
      ::open(s.settings.log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    s.log_problem = std::strerror(errno);
    return;
  }
  const bool written = write_all(fd, line);
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) s.log_problem = std::strerror(written ? errno : write_errno);
}

void on_fatal(const std::string& text) {
  StopState& s = state();
  const std::string utf8 = cp437_to_utf8(text);
  s.unreported.push_back(utf8);
  log_stop(utf8);
  bool quit = true;
  if (screen_started() && !s.in_stop) {
    s.in_stop = true;
    try {
      quit = ask_program_stop(text);
    } catch (...) {
      s.in_stop = false;
      throw;
    }
    s.in_stop = false;
  }
  if (!quit) return;
  if (s.settings.restore) s.settings.restore();
  report_program_stops();
  std::exit(1);
}

}  // namespace

std::vector<std::string> wrap_text(std::string_view text, int width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    at = end;
    while (!word.empty()) {
      const int used = static_cast<int>(line.size());
      const int room = used == 0 ? width : width - used - 1;
      if (static_cast<int>(word.size()) <= room) {
        if (used > 0) line += ' ';
        line += word;
        break;
      }
      if (used == 0) {  // longer than a whole line: cut where the line ends
        lines.emplace_back(word.substr(0, static_cast<size_t>(width)));
        word.remove_prefix(static_cast<size_t>(width));
        continue;
      }
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
  return lines;
}

bool ask_program_stop(const std::string& text) {
  open_screen(program_stop_window(shown_lines(text)));
  hide_cursor();  // closing gives the cursor back
  refresh();
  hold_typed_ahead();  // typed before the window showed: not an answer, and not lost
  Driver& keyboard = screen_driver();
  int code = key::kNone;
  while (code != key::kEsc && code != key::kEnter) code = aliased(keyboard.read_key(-1));
  close_screen();
  return code == key::kEsc;
}

void install_fatal_stop(FatalStopSettings settings) {
  StopState& s = state();
  s.settings = std::move(settings);
  s.unreported.clear();
  s.log_problem.clear();
  s.in_stop = false;
  set_fatal_handler(on_fatal);
}

void report_program_stops() {
  StopState& s = state();
  if (s.unreported.empty()) return;
  for (const std::string& stop : s.unreported)
    std::fprintf(stderr, "Program Stop: %s\n", stop.c_str());
  const std::string log = s.settings.log.string();
  if (!log.empty() && s.log_problem.empty()) std::fprintf(stderr, "(logged in %s)\n", log.c_str());
  if (!s.log_problem.empty())
    std::fprintf(stderr, "(not logged in %s: %s)\n", log.c_str(), s.log_problem.c_str());
  std::fflush(stderr);
  s.unreported.clear();
  s.log_problem.clear();
}

}  // namespace rt
