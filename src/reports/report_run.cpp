// The shared run of a report procedure: build window, work file, cancel and routing.
#include "reports/report_run.h"

#include <filesystem>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/print_setup.h"
#include "ui/registry/registry.h"
#include "ui/shared/engine_calls.h"

namespace reports {
namespace {

// Carries one report from entry to routing. The constructor checks out the files and shows the
// build window, open() starts the report on an empty work file, print() adds sections, and
// cancel() or finish() ends the run. open() must come before print() and finish(), which use
// report_ untested, while cancelled() may be called earlier. done_ lets the run end only once, so
// finish() after a cancel routes nothing.
constexpr uint8_t kWindowColour = 0x70;  // black on light grey
constexpr uint8_t kBlink = 0x80;
constexpr int kWindowRow = 23;

// A name with a device part (such as "LPT1:" or "C:\...") is written as it stands; any other
// name is appended to, so that the report adds to the empty work file made before it.
bool appends(const std::string& name) {
  // The colon search starts at index 2: "LPT1:" has its colon at index 4 and is not appended to,
  // while a colon at index 1 is not seen. A leading "+" is not doubled.
  return !name.empty() && name[0] != '+' && name.find(':', 2) == std::string::npos;
}

}  // namespace

// Columns count from 1, so `column` must be at least 1. For example "AB" at column 5 with width 3
// in an empty line gives four blanks, "AB" and one blank. Text already in those columns is
// overwritten, and what follows them stays.
void place(std::string& line, int column, std::string_view text, int width) {
  const size_t at = static_cast<size_t>(column - 1);
  std::string value(width < 0 ? text : text.substr(0, static_cast<size_t>(width)));
  if (width >= 0) value.resize(static_cast<size_t>(width), ' ');
  if (line.size() < at + value.size()) line.resize(at + value.size(), ' ');
  line.replace(at, value.size(), value);
}

std::string with_thousands(int64_t count, int width) {
  std::string digits = std::to_string(count < 0 ? -count : count);
  // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 at i =
  // 4 and 1,234,567 at i = 1. The minus sign comes afterwards, or -123 would get a comma behind
  // it.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(digits.begin() + i, ',');
  if (count < 0) digits.insert(digits.begin(), '-');
  return rt::right(digits, width);
}

std::string percent_of(int64_t part, int64_t whole) {
  const double share =
      whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
  return rt::format(rt::Value(share), "@n5.1") + "%";
}

ReportRun::ReportRun(const char* procedure, std::vector<rt::File*> files, bool window)
    : help_(procedure, "VeltoReport"), procedure_(procedure), window_(window) {
  level_ = ui::engine_calls::enter(procedure);
  for (rt::File* f : files) ui::engine_calls::check_out(*f, level_, procedure);
  // Only finish() sets the page count, so a cancelled run leaves 0 here.
  RPT_LASTPAGE = 0;
  if (window_) {
    rt::open_screen({.rows = 3, .cols = 80, .row = kWindowRow, .col = 1, .colour = kWindowColour});
    rt::show(kWindowRow + 1, 3, "Page");
    rt::show(kWindowRow + 1, 26, "Building Report . . .", kWindowColour | kBlink);
    rt::show(kWindowRow + 1, 64, "Line");
    rt::show(kWindowRow + 2, 30, "(Press ESC to Cancel)");
    show_counters();
  }
}

ReportRun::~ReportRun() {
  // Still set only when the run ended by neither cancel() nor finish().
  if (report_) report_->close();
  if (window_) rt::close_screen();
  ui::engine_calls::leave(procedure_, level_);
}

void ReportRun::open(rt::ReportLayout layout) {
  work_file_ = rt::clip(RPT_FILE.str());
  {  // an empty work file first: a report without sections, and without a footer ("*")
    rt::String<32> device = "*" + work_file_;
    rt::Report empty({.device = rt::ref(device)});
    empty.open();
    empty.close();
  }
  device_ = appends(work_file_) ? "+" + work_file_ : work_file_;
  // The layout refers to these members, which is how the report's page and line counts reach
  // show_counters().
  layout.device = rt::ref(device_);
  layout.page_counter = rt::ref(page_);
  layout.line_counter = rt::ref(line_);
  report_ = std::make_unique<rt::Report>(layout);
  report_->open();
  show_counters();
}

void ReportRun::print(const rt::Section& section) {
  report_->print(section);
  show_counters();
}

bool ReportRun::cancelled() {
  // Tested first so that a report does not stop to wait for a key.
  if (!rt::key_waiting()) return false;
  const int key = rt::ask_key();
  if (key != rt::key::kEsc && key != rt::key::kCtrlEsc) return false;
  cancel();
  return true;
}

void ReportRun::cancel() {
  if (done_) return;
  if (report_) {  // not yet open while a report counts before it prints
    report_->close();
    report_.reset();
    remove_work_file();
  }
  done_ = true;
}

void ReportRun::finish(uint8_t route) {
  if (done_) return;
  done_ = true;
  report_->close();
  report_.reset();
  RPT_LASTPAGE = page_;
  // Closed before ROUTE_FILE opens its own window; clearing window_ keeps the destructor from
  // closing a second one.
  if (window_) {
    rt::close_screen();
    window_ = false;
  }
  ui::Arguments args{work_file_, std::to_string(route)};
  ui::call_procedure("ROUTE_FILE", args);
  remove_work_file();
}

void ReportRun::show_counters() {
  if (!window_) return;
  rt::show(kWindowRow + 1, 8, rt::right(std::to_string(page_), 5));
  rt::show(kWindowRow + 1, 69, rt::right(std::to_string(line_), 3));
  rt::refresh();
}

void ReportRun::remove_work_file() {
  std::error_code ec;
  // ROUTE_FILE may have deleted the file already; with `ec` a failure does not throw.
  std::filesystem::remove(rt::home_path(work_file_), ec);
}

}  // namespace reports
