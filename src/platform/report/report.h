// Reports: pages of header, detail and footer sections printed to a file or a printer port.
//
// Pagination. The report keeps a body count, the lines printed since the last page header; the
// page length limits it, the header and footer lying outside it (a 10-line header, page length
// 50 and a 6-line footer fill 66 lines a page).
//   page header: page counter + 1; line counter = 1; the header; line counter = its lines + 1;
//                body count = 0.
//   page footer: n = page length - body count (0 when the body is longer); a CR and n line feeds;
//                the footer; line counter + n + the footer's lines.
//   detail:      when the page length is not 0 and body count + the section's lines exceed it,
//                first the page footer (unless the body count already passed the page length)
//                and the page header - but not at the top of a page, where a section longer than
//                the page is printed at once instead of after an empty page. Then the section,
//                its lines added to the body count and the line counter.
// Opening prints the first page header; closing prints the last footer unless the device name
// begins with '*'. A missing header or footer section prints nothing, but its step still counts
// (the page counter still counts pages, the footer's line feeds still end the page).
#pragma once

#include <memory>
#include <string>

#include "platform/report/section.h"
#include "platform/system/output.h"
#include "platform/value/field.h"

namespace rt {

struct ReportLayout {
  int page_length = 0;              // 0: not divided into pages
  const Section* header = nullptr;  // optional; not owned, must outlive the report
  const Section* footer = nullptr;  // optional; not owned
  Ref line_counter{};               // optional numeric variables (null data: none), kept up to
  Ref page_counter{};               //   date by printing; the procedure may read and reset them
  Ref device{};                     // optional text variable naming the output device
};

class Report {
 public:
  explicit Report(ReportLayout layout);
  // A report still open is closed without its footer.
  ~Report();
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // Opens the device and prints the first page header. The device is the name the device
  // variable holds now (blanks around it ignored): "LPT1".."LPT4" or "PRN" for a printer port,
  // else a file (rt::home_path), replaced, or appended to when the name begins with '+'; a
  // leading '*' (before or after the '+') means no closing footer. Both marks are removed from
  // the name. Without a device variable, or with a blank name, the report goes to the report
  // printer (printer_job.h) as a print job of its own. A file or another port that cannot be
  // opened sends the report to the report printer instead and keeps its error: open() then
  // returns false, and the pages still print. Clears the error first; sets it on failure only.
  bool open();

  // Prints a detail section with the pagination above; `section` being the layout's own header
  // or footer runs that page step instead. A write error ends the section: false with the error
  // kept (the counters do not count what was not written). On success the error is left alone,
  // so an error of open() or of an earlier section stays for the procedure to read. False with
  // error 37 when the report is not open.
  bool print(const Section& section);

  // Prints the last footer (unless the name began with '*') and closes the device; a printer
  // queue receives the job now. False with the error kept when that fails. Does nothing for a
  // report not open.
  bool close();

  bool is_open() const { return open_; }
  int body_count() const { return body_; }
  // The device the report writes to, for messages ("" when none could be opened).
  std::string device_name() const;

 private:
  bool write(const std::string& bytes);
  bool page_header();
  bool page_footer();
  long counter(const Ref& ref, long own) const;
  void set_line(long value);
  void set_page(long value);

  ReportLayout layout_;
  std::unique_ptr<Output> device_;  // null when not even the printer could be opened
  bool open_ = false;
  bool footer_at_close_ = true;
  int body_ = 0;
  long line_ = 0;  // the counters when the layout has no variables for them
  long page_ = 0;
};

}  // namespace rt
