// Opening, paginating and closing a report.
#include "platform/report/report.h"

#include "platform/report/printer_job.h"
#include "platform/system/home.h"
#include "platform/system/port_settings.h"
#include "platform/system/printer.h"
#include "platform/value/error.h"
#include "platform/value/value.h"

namespace rt {
namespace {

// An empty name stands for the report printer, which is also what a missing variable or a blank
// text gives.
struct DeviceName {
  std::string name;
  bool append = false;
  bool no_footer = false;
};

DeviceName parse_device(const Ref& device) {
  DeviceName d;
  if (!device.data) return d;
  std::string text = load(device).text();
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  // A text of blanks only has no first character to cut from, so it becomes empty here instead of
  // passing npos to substr().
  text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
  size_t marks = 0;
  // Marks are taken in either order until the first other character: "+*LPT1" sets both flags and
  // leaves "LPT1".
  while (marks < text.size() && (text[marks] == '+' || text[marks] == '*')) {
    (text[marks] == '+' ? d.append : d.no_footer) = true;
    ++marks;
  }
  d.name = text.substr(marks);
  return d;
}

std::unique_ptr<Output> open_device(const DeviceName& d) {
  if (d.name.empty()) {
    // The shared job on this port has to end first, or its text and the report's pages would hold
    // the port at the same time.
    end_printer_job();
    return open_printer_output(report_printer());
  }
  if (int port = printer_port_number(d.name); port >= 0) {
    if (port == report_printer()) end_printer_job();
    return open_printer_output(port);
  }
  return open_file_output(home_path(d.name), d.append);
}

}  // namespace

Report::Report(ReportLayout layout) : layout_(layout) {}

// Closes the device directly rather than through close(), which would print a footer. The error
// saved before is put back, so destroying a report doesn't change what the caller reads.
Report::~Report() {
  if (!open_) return;
  int code = error_code();
  std::string text = error_text();
  if (device_) device_->close();
  set_error(code, text);
}

std::string Report::device_name() const { return device_ ? device_->name() : ""; }

// The variable wins over the report's own count, so a value the procedure stored between two
// sections is the one counted on from: after it stores 0 in the page counter, the next header is
// page 1.
long Report::counter(const Ref& ref, long own) const {
  return ref.data ? static_cast<long>(load(ref).integer()) : own;
}

void Report::set_line(long value) {
  line_ = value;
  if (layout_.line_counter.data) store(layout_.line_counter, Value(value));
}

void Report::set_page(long value) {
  page_ = value;
  if (layout_.page_counter.data) store(layout_.page_counter, Value(value));
}

bool Report::write(const std::string& bytes) {
  if (!device_) return false;  // the error of open() stands
  return device_->write(bytes);
}

bool Report::page_header() {
  // Both counters are stored before the header is rendered, so a header field showing the page
  // variable prints the new page's number.
  set_page(counter(layout_.page_counter, page_) + 1);
  set_line(1);
  int lines = 0;
  if (layout_.header) {
    if (!write(layout_.header->render())) return false;
    lines = layout_.header->line_count();
  }
  set_line(lines + 1);
  body_ = 0;
  return true;
}

bool Report::page_footer() {
  // With page length 50 and a body of 47 lines n is 3; with 53 lines, or page length 0, it is 0.
  int n = layout_.page_length > body_ ? layout_.page_length - body_ : 0;
  std::string bytes = "\r" + std::string(static_cast<size_t>(n), '\n');
  if (layout_.footer) bytes += layout_.footer->render();
  if (!write(bytes)) return false;
  int lines = layout_.footer ? layout_.footer->line_count() : 0;
  // Counted only after the write, so the footer's own fields still see the line counter as the
  // last section left it.
  set_line(counter(layout_.line_counter, line_) + n + lines);
  return true;
}

bool Report::open() {
  if (open_) close();
  clear_error();
  DeviceName d = parse_device(layout_.device);
  footer_at_close_ = !d.no_footer;
  device_ = open_device(d);
  // Noted before the fallback below, so open() returns false even when the report printer takes
  // over.
  bool opened = device_ != nullptr;
  bool is_report_printer = d.name.empty() || printer_port_number(d.name) == report_printer();
  if (!device_ && !is_report_printer) {
    // Keep the device's error; the pages go to the report printer instead.
    int code = error_code();
    std::string text = error_text();
    end_printer_job();
    device_ = open_printer_output(report_printer());
    // Opening the printer may have changed the error; the first device's error is the one to
    // report.
    set_error(code, text);
  }
  open_ = true;
  body_ = 0;
  set_page(0);
  // The header comes first in the condition so that it is printed on the fallback printer too.
  return page_header() && opened;
}

bool Report::print(const Section& section) {
  if (!open_) {
    set_error(kFileNotOpen, "REPORT NOT OPEN");
    return false;
  }
  // Sections are recognised by address, so a copy of the header would print as a detail section.
  if (&section == layout_.header) return page_header();
  if (&section == layout_.footer) return page_footer();
  int lines = section.line_count();
  // With page length 50 and 48 lines printed, a 2-line section still fits and a 3-line one starts
  // a new page.
  if (layout_.page_length != 0 && body_ > 0 && body_ + lines > layout_.page_length) {
    if (body_ <= layout_.page_length && !page_footer()) return false;
    if (!page_header()) return false;
  }
  if (!write(section.render())) return false;
  body_ += lines;
  set_line(counter(layout_.line_counter, line_) + lines);
  return true;
}

bool Report::close() {
  if (!open_) return true;
  bool ok = !footer_at_close_ || page_footer();
  open_ = false;
  if (device_) {
    int code = error_code();
    std::string text = error_text();
    if (!device_->close()) {
      // The device closed well but the footer failed, so the footer's error is restored. When both
      // fail, the error from closing stands.
      ok = false;
    } else if (!ok) {
      set_error(code, text);
    }
    device_.reset();
  }
  return ok;
}

}  // namespace rt
