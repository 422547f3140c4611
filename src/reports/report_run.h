// What every report procedure of the contacts and the schedule shares: the help context, the
// files it reads, the build window, the report work file and its hand-over to the output routing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/context.h"
#include "platform/report/report.h"
#include "platform/store/file.h"
#include "platform/value/variables.h"

namespace reports {

// `text` placed into `line` at 1-based `column`, blank-padded or cut to `width` (the text's own
// length when width < 0); the line is padded with blanks up to the column first.
void place(std::string& line, int column, std::string_view text, int width = -1);

// `count` right-aligned in `width` with a comma between thousands ("  1,234").
std::string with_thousands(int64_t count, int width);

// `part` as a share of `whole` in five places with one decimal and "%" (" 12.5%"); a whole of 0
// (a combination nothing fell into) gives "  0.0%".
std::string percent_of(int64_t part, int64_t whole);

// One run of a report procedure, from entry to the routing of its work file. While it lives the
// help context is the procedure's ("VeltoReport") and `files` are checked out for it.
class ReportRun {
 public:
  // `window`: shows the build window (Page, "Building Report . . .", Line, "(Press ESC to
  // Cancel)") on rows 23 to 25; a report for one contact shows none.
  ReportRun(const char* procedure, std::vector<rt::File*> files, bool window);
  ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // Creates the work file RPT_FILE empty and opens the report appending to it. The layout's
  // counters are the run's own (page(), line()); its device is the work file.
  void open(rt::ReportLayout layout);
  // Prints one section and brings the build window up to date.
  void print(const rt::Section& section);
  // Checks the keyboard between records: Esc or Ctrl-Esc closes the report and deletes the work
  // file (nothing is routed); true then. Also before open(), for a report that reads its records
  // before it prints.
  bool cancelled();
  // Ends the run as a cancel does: the report closed, the work file deleted, nothing routed.
  void cancel();
  // Closes the report, sets RPT_LASTPAGE, closes the build window, routes the work file with
  // ROUTE_FILE and deletes it. Nothing more happens after a cancel.
  void finish(uint8_t route = 0);

  // The page counter, for a page number in the page header.
  rt::Ref page_ref() { return rt::ref(page_); }
  int32_t page() const { return page_; }
  int32_t line() const { return line_; }

 private:
  void show_counters();
  void remove_work_file();

  ctx::HelpContext help_;
  const char* procedure_;
  int level_;
  bool window_;
  bool done_ = false;
  std::string work_file_;
  rt::String<32> device_;
  int32_t page_ = 0;
  int32_t line_ = 0;
  std::unique_ptr<rt::Report> report_;
};

}  // namespace reports
