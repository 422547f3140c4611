// PRT_MEMO: the stored text of the current document as a report of 66-line pages, built in the
// report work file under its progress bar and then routed.
#include "reports/prt_memo.h"

#include <filesystem>
#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/context.h"
#include "data/ntc.h"
#include "data/tok.h"
#include "platform/report/report.h"
#include "platform/report/section.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/print_setup.h"
#include "reports/route_file.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/message.h"

namespace reports {
namespace {

constexpr int kLineWidth = 72;
constexpr int kTextColumn = 13;

// The progress bar on rows 23 to 25, in a window of its own so that closing it restores them.
class Progress {
 public:
  explicit Progress(uint32_t total) : total_(total) {
    rt::open_screen({.rows = 3, .cols = 80, .row = 23, .col = 1, .colour = kColour});
    rt::show(kRow, 2, "Building document", kColour | 0x80);
    rt::show(kRow, 27, "0");
    rt::show(kRow, 50, "100%");
    rt::show(kRow, 59, "%");
    rt::show(kRow, 66, "ESC to Cancel");
    show(0);
  }
  ~Progress() { rt::close_screen(); }

  // `read` records of the file read: the percentage, and a bar cell for every full 5 percent.
  void show(uint32_t read) {
    const int percent = total_ == 0 ? 100 : static_cast<int>(uint64_t{read} * 100 / total_);
    std::string cells;
    for (int i = 0; i < kCells; ++i) cells += i < percent / 5 ? kFull : ' ';
    rt::show(kRow, 29, cells);
    rt::show(kRow, 56, rt::right(std::to_string(percent), 3));
    rt::refresh();
  }

 private:
  static constexpr uint8_t kColour = 0x71;  // blue on light grey
  static constexpr int kRow = 24;
  static constexpr int kCells = 20;
  static constexpr char kFull = '\xB2';  // the dense shade of code page 437
  uint32_t total_;
};

// The documents record buffer, given back when the print ends however it ends: the text the
// form holds (changed or merged meanwhile) is the caller's, not the print's.
class KeptDocument {
 public:
  KeptDocument()
      : pointer_(NTC::FILE.pointer()),
        bytes_(NTC::REC.data(), NTC::REC.size()),
        memo_(NTC::REC.memo) {}
  ~KeptDocument() {
    if (pointer_ != 0) NTC::FILE.get(pointer_);
    std::copy(bytes_.begin(), bytes_.end(), NTC::REC.data());
    NTC::REC.memo = memo_;
  }
  KeptDocument(const KeptDocument&) = delete;
  KeptDocument& operator=(const KeptDocument&) = delete;

 private:
  uint32_t pointer_;
  std::string bytes_;
  std::string memo_;
};

// While it lives RPT_FILE carries the "+" that makes the report append to the work file.
class AppendingWorkFile {
 public:
  AppendingWorkFile() : had_plus_(RPT_FILE.clip().starts_with('+')) {
    if (!had_plus_) RPT_FILE = "+" + RPT_FILE.clip();
  }
  ~AppendingWorkFile() {
    if (!had_plus_) RPT_FILE = RPT_FILE.clip().substr(1);
  }
  AppendingWorkFile(const AppendingWorkFile&) = delete;
  AppendingWorkFile& operator=(const AppendingWorkFile&) = delete;

 private:
  bool had_plus_;
};

std::string work_file_name() {
  const std::string name = RPT_FILE.clip();
  return name.starts_with('+') ? name.substr(1) : name;
}

// Esc (only Esc) waiting, and the user confirms.
bool cancel_asked() {
  if (!rt::key_waiting() || rt::ask_key() != rt::key::kEsc) return false;
  return ASK_OK("Cancel Report") == 1;
}

// The lines of a text of 72-character lines that are printed: line 1 always, then up to the
// last line that is not blank.
std::vector<std::string> printed_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size(); at += kLineWidth)
    lines.push_back(text.substr(at, kLineWidth));
  while (lines.size() > 1 && rt::clip(lines.back()).empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> blank_lines(int n) { return std::vector<std::string>(n, ""); }

// Builds the pages into the work file. False when the user cancelled or the file could not be
// written (the report closed).
bool build_report(Progress& progress, int32_t& pages) {
  rt::String<kLineWidth> line;
  // clang-format off
  const rt::Section header(0, blank_lines(7), false, {
      rt::SectionField::text(1, 1, TOK::T1.ref(),  2),
      rt::SectionField::text(1, 4, TOK::T4.ref(),  2),
      rt::SectionField::text(1, 7, TOK::T19.ref(), 2)});
  const rt::Section footer(0, blank_lines(9), false, {
      rt::SectionField::text(2, 2, TOK::T2.ref(),  2)});
  rt::Section heading(0, blank_lines(4), false, {
      rt::SectionField::text(1, kTextColumn, NTC::NOTICE_CODE.ref(), 8),
      rt::SectionField::text(1, 22,          NTC::LFLAG.ref(),       2),
      rt::SectionField::text(2, kTextColumn, NTC::FILENAME.ref(),    25),
      rt::SectionField::piece("page", 3, kTextColumn, 10)});
  const rt::Section body(0, {""}, false, {
      rt::SectionField::text(1, kTextColumn, rt::ref(line), kLineWidth)});
  // clang-format on
  pages = 0;
  rt::Report report({.page_length = 50,
                     .header = &header,
                     .footer = &footer,
                     .page_counter = rt::ref(pages),
                     .device = rt::ref(RPT_FILE)});
  if (!report.open()) {  // the work file was made just before: not sent elsewhere instead
    const std::string why = rt::error_text();
    report.close();
    MESSAGE("Cannot write the report file " + work_file_name() + ": " + why);
    return false;
  }
  progress.show(1);  // the document, the one record read
  if (cancel_asked()) {
    report.close();
    return false;
  }
  heading.set_piece("page", "Page " + std::to_string(pages));
  report.print(heading);
  std::string text = NTC::REC.memo;
  text.resize(NTC::MEMO_SIZE, ' ');
  for (const std::string& l : printed_lines(text)) {
    line = l;
    report.print(body);
  }
  report.close();
  return true;
}

}  // namespace
}  // namespace reports

void PRT_MEMO() {
  using namespace reports;
  const ctx::HelpContext help("PRT_MEMO", "VeltoReport");
  CfmActivation act("PRT_MEMO");
  act.check(NTC::FILE);
  act.check(TOK::FILE);
  const int last = rt::last_key();
  if (last == rt::key::kEsc || last == rt::key::kCtrlEsc) return;
  const uint8_t route = ASK_ROUTE();
  if (route == 0) return;
  RPT_LASTPAGE = 0;
  const uint32_t records = NTC::FILE.records();

  int32_t pages = 0;
  {
    const KeptDocument kept;
    Progress progress(records);
    TOK::FILE.get(1);
    NTC::FILE.get(NTC::KNOTICE);
    if (rt::error_code() != rt::kNoError) {
      MESSAGE("The document is not stored yet: there is nothing to print");
      return;
    }
    if (!rt::write_whole_file(rt::home_path(work_file_name()), "")) {
      MESSAGE("Cannot create the report file " + work_file_name() + ": " + rt::error_text());
      return;
    }
    const AppendingWorkFile appending;
    if (!build_report(progress, pages)) {
      std::error_code ignored;
      std::filesystem::remove(rt::home_path(work_file_name()), ignored);
      return;
    }
  }
  RPT_LASTPAGE = pages;
  ROUTE_FILE(RPT_FILE.clip(), route);
}
