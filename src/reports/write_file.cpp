// WRITE_FILE: the report work file to a port or a disk file, copy by copy, with its progress
// line and Esc to cancel.
#include "reports/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "data/cfm.h"
#include "data/prn.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/system/os_error.h"
#include "platform/system/printer.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/print_copy.h"
#include "reports/print_setup.h"
#include "reports/printr_ready.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace reports {
namespace {

// Sends the report work file to a port or a disk file, once per copy, while a progress line shows
// how far it is. WRITE_FILE opens the source, turns the page limits into a byte range, then for
// each copy opens the destination and runs copy_with_tokens over that range. The copy reports back
// through a callback that redraws the bar and asks about Esc. The RPT_ page and copy settings are
// shared globals, and reset() zeroes them after a success, a cancel or a failure so that they
// don't carry over to the next report.
constexpr uint8_t kProgressColour = 0x71;  // blue on light grey
constexpr uint8_t kBlink = 0x80;
constexpr int kRow = 25;
constexpr int kBarCol = 23;
constexpr int kBarCells = 20;
// What a printer gets when the user cancels: it ends the page cleanly.
constexpr std::string_view kCancelTrailer = "\r\n\n((Cancelled))\r\n\x12\f";

// The progress line on row 25, in a window of its own so that closing it restores the row.
class Progress {
 public:
  explicit Progress(int64_t total) : total_(total) {
    rt::open_screen({.rows = 1, .cols = 80, .row = kRow, .col = 1, .colour = kProgressColour});
    rt::show(kRow, 2, "Printing document", kProgressColour | kBlink);
    rt::show(kRow, 21, "0");
    rt::show(kRow, kBarCol + kBarCells + 1, "100%");
    rt::show(kRow, 66, "ESC to Cancel");
    show(0);
  }
  // Runs on every way out of WRITE_FILE once the line is up, so no return has to close the window
  // itself.
  ~Progress() { rt::close_screen(); }

  void show(int64_t done) {
    // An empty source gives a total of 0; it counts as complete instead of dividing by zero.
    const int percent = total_ <= 0 ? 100 : static_cast<int>(done * 100 / total_);
    const std::string bar = rt::utf8_to_cp437("▓");
    std::string cells;
    // Each of the 20 cells stands for 5 percent, rounded down: at 47 percent, 47 / 5 = 9 cells are
    // filled.
    for (int i = 0; i < kBarCells; ++i) cells += i < percent / 5 ? bar : std::string(" ");
    rt::show(kRow, kBarCol, cells);
    rt::show(kRow, 50, rt::right(std::to_string(percent), 3) + "%");
    rt::refresh();
  }

 private:
  int64_t total_;
};

// Esc waiting, and the user confirms that printing should stop.
bool cancel_asked() {
  // key_waiting comes first so that the copy doesn't stop to wait for a key. A key other than Esc
  // is read and dropped.
  if (!rt::key_waiting() || rt::ask_key() != rt::key::kEsc) return false;
  return ASK_OK("Quit Printing Report") == 1;
}

void reset() {
  RPT_COPIES = 0;
  RPT_FROMPAGE = 0;
  RPT_TOPAGE = 0;
}

// Tells what failed, naming `destination` unless the error's own text does.
int32_t fail(std::string_view what, const std::string& destination = "") {
  const std::string cause = rt::error_text();
  // With destination LPT1 the message reads "Not printed on LPT1: " and the cause; when the cause
  // already contains LPT1, the "on LPT1" is left out.
  const bool named = destination.empty() || cause.find(destination) != std::string::npos;
  MESSAGE(std::string(what) + (named ? "" : " on " + destination) + ": " + cause);
  reset();
  return 0;
}

// Owns the descriptor of the work file and closes it on whichever return WRITE_FILE takes, also
// when fstat fails after a good open.
class Source {
 public:
  ~Source() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0) {
      rt::set_os_error(errno, "open", path);
      return false;
    }
    size_ = st.st_size;
    return true;
  }
  int fd() const { return fd_; }
  int64_t size() const { return size_; }

 private:
  int fd_ = -1;
  int64_t size_ = 0;
};

std::unique_ptr<rt::Output> open_destination(const std::string& destination, bool printer) {
  return printer ? rt::open_port_output(destination)
                 : rt::open_file_output(rt::home_path(destination), /*append=*/false);
}

}  // namespace
}  // namespace reports

int32_t WRITE_FILE(std::string_view source_name, std::string_view destination_name, int printer) {
  using namespace reports;
  const std::string source_file = rt::clip(source_name);
  const std::string destination = rt::clip(destination_name);
  if (RPT_COPIES == 0 || source_file.empty() || destination.empty()) return 0;
  if (printer && PRINTR_READY() == 0) {
    reset();
    return 0;
  }
  Source source;
  if (!source.open(rt::home_path(source_file).string())) return fail("Cannot read the report");
  // Counts the whole file for each copy. With 3 copies of 1000 bytes the total is 3000, and 500
  // bytes into the second copy shows 1500 of 3000, 50 percent.
  const int64_t total = source.size() * RPT_COPIES;
  // Starts as the whole file; page_byte_range receives it to set the part that the chosen pages
  // cover.
  ByteRange range{0, source.size()};
  if (!page_byte_range(source.fd(), source.size(), RPT_FROMPAGE, RPT_TOPAGE, RPT_LASTPAGE, range)) {
    return fail("Cannot read the report");
  }
  CfmActivation files("WRITE_FILE");
  files.check(PRN::FILE);
  Progress progress(total);
  const TokenText tokens = [](int n) { return GETCTLSTR(n); };
  for (int copy = 0; copy < RPT_COPIES; ++copy) {
    std::unique_ptr<rt::Output> out = open_destination(destination, printer != 0);
    if (!out) return fail("Not printed", destination);
    const int64_t before = copy * source.size();
    // Returning false is how a confirmed Esc reaches the copy, which then ends as kCancelled.
    const KeepGoing keep_going = [&](int64_t done) {
      progress.show(before + done);
      return !cancel_asked();
    };
    const CopyOutcome outcome = copy_with_tokens(source.fd(), range, *out, tokens, keep_going);
    if (outcome == CopyOutcome::kCancelled) {
      out->write(kCancelTrailer);
      out->close();
      reset();
      return 0;
    }
    // A copy counts only once close() succeeds too, since output can still fail there. One failure
    // ends the run, and later copies are not tried.
    if (outcome == CopyOutcome::kFailed || !out->close()) {
      return fail("Not printed", out->name());
    }
  }
  // Brings the bar to 100 percent even when a page range covered less than the whole file.
  progress.show(total);
  reset();
  return 1;
}
