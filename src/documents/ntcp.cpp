// NTCP: the letter run, its page control and the history item of a letter.
#include "documents/ntcp.h"

#include <string>
#include <vector>

#include "data/cnt.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/tok.h"
#include "data/zip.h"
#include "documents/letter_history.h"
#include "documents/letter_lines.h"
#include "documents/mrg_doc.h"
#include "documents/ntcfb.h"
#include "platform/report/section.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/contact_lines.h"
#include "reports/labels.h"
#include "reports/print_order.h"
#include "reports/report_run.h"
#include "ui/calendar/control_record.h"

namespace documents {
namespace {

constexpr int kLineWidth = 72;
constexpr int kTextColumn = 13;

bool is_yes(const rt::Var& v) { return rt::upper(v.clip()) == "Y"; }

// The lines of a text of 72-character lines that are printed: line 1 always, then up to the
// last line that is not blank.
std::vector<std::string> printed_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < text.size(); at += kLineWidth)
    lines.push_back(rt::clip(text.substr(at, kLineWidth)));
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// A document that never had print options prints with those it would get.
void with_print_options() {
  if (NTC::BLINES.integer() == 0) set_print_defaults();
}

// The stored document again, by its key; a document that cannot be read stops the program.
void read_document_again() {
  NTC::FILE.get(NTC::KNOTICE);
  if (rt::error_code() == rt::kNoError) return with_print_options();
  rt::fatal("Getting Letter/Document " + std::to_string(rt::error_code()) + " " + rt::error_text());
}

// One run of letters into the report work file.
class LetterRun {
 public:
  explicit LetterRun(bool single)
      : run_("NTCP", {&CON::FILE, &ZIP::FILE, &SCH::FILE, &NTC::FILE, &TOK::FILE, &CNT::FILE},
             !single),
        single_(single) {}

  // Prints every letter of the run and routes the work file; false when the run ended on the
  // way.
  bool print_letters() {
    if (!single_ && !reports::ask_print_order()) return false;
    with_print_options();
    if (is_yes(NTC::PRNADR)) first_page_token_ = TOK::T24.str();
    run_.open({.header = &header_, .footer = &footer_});
    if (single_) {
      if (!letter()) return false;
    } else {
      bool first = true;
      while (!cancelled() && reports::next_in_order()) {
        if (CON::NFLAG.integer() == 0) continue;
        if (!first) new_page();
        first = false;
        if (!letter()) return false;
      }
      if (cancelled_) return false;
    }
    run_.print(end_of_run_);
    run_.finish();
    return true;
  }

 private:
  // One letter for the contact in the buffer; false when the run ended (cancelled, or the user
  // chose not to print a text that would not fit merged).
  bool letter() {
    first_page_token_ = "";
    contact_ = CON::FILE.pointer();
    CON::COMPANY = reports::turned_company(CON::COMPANY.str());
    CNT::COMPANY = reports::turned_company(CNT::COMPANY.str());
    return top() && body() && end();
  }

  // The footer and the next page's header.
  void new_page() {
    run_.print(footer_);
    run_.print(header_);
  }

  bool cancelled() { return cancelled_ || (cancelled_ = run_.cancelled()); }

  bool top() {
    if (!blank_lines(NTC::TLINES.integer())) return false;
    if (is_yes(NTC::PRNRET) && !lines(letterhead())) return false;
    if (!blank_lines(NTC::ALINES.integer())) return false;
    if (is_yes(NTC::PRNADR)) {
      if (CNT::DATE.integer() == 0) CNT::DATE = rt::today();
      if (!lines(inside_address(date()))) return false;
    }
    if (is_yes(NTC::HISTORY)) add_letter_history_item();
    return line("");
  }

  bool body() {
    if (!single_) read_document_again();
    std::string text = NTC::MEMO;
    text.resize(NTC::MEMO_SIZE, ' ');
    const std::string stored = text;
    switch (MRG_DOC(text)) {
      case MergeEnd::kMerged:
        break;
      case MergeEnd::kUnmerged:
        text = stored;
        break;
      case MergeEnd::kStopped:
        run_.cancel();
        cancelled_ = true;
        return false;
    }
    return lines(printed_lines(text));
  }

  bool end() {
    if (contact_ != 0) CON::FILE.get(contact_);
    rt::clear_error();
    if (!lines(closing_block())) return false;
    letter_page_ = 1;
    if (is_yes(NTC::PRNADR)) first_page_token_ = TOK::T24.str();
    return true;
  }

  int32_t date() const { return static_cast<int32_t>(CNT::DATE.integer()); }

  bool blank_lines(int64_t n) {
    for (int64_t i = 0; i < n; ++i)
      if (!line("")) return false;
    return true;
  }
  bool lines(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
      if (!line(text)) return false;
    return true;
  }

  // A body line, the page control after it and the keyboard check.
  bool line(const std::string& text) {
    print(text);
    if (run_.line() > NTC::BLINES.integer() + 1) next_page();
    return !cancelled();
  }

  void print(const std::string& text) {
    text_ = text;
    run_.print(body_);
  }

  // The footer, the header of the next page and, on it, the blank lines and the heading.
  void next_page() {
    new_page();
    ++letter_page_;
    for (int64_t i = 0; i < NTC::PLINES.integer(); ++i) print("");
    if (!is_yes(NTC::HEADER)) return;
    for (const std::string& text : continuation_heading(letter_page_, date())) print(text);
  }

  reports::ReportRun run_;
  bool single_;
  bool cancelled_ = false;
  uint32_t contact_ = 0;
  int letter_page_ = 1;
  rt::String<2> first_page_token_;
  rt::String<kLineWidth> text_;
  // clang-format off
  const rt::Section header_ = rt::Section::in_place({
      rt::SectionField::text(1, 1, TOK::T1.ref(),                2),
      rt::SectionField::text(1, 4, TOK::T4.ref(),                2),
      rt::SectionField::text(1, 7, rt::ref(first_page_token_),   2)}, "\r");
  const rt::Section footer_ = rt::Section::in_place({
      rt::SectionField::text(1, 1, TOK::T2.ref(),                2)}, "\r\f");
  const rt::Section end_of_run_{0, {""}, false, {
      rt::SectionField::text(1, 1, TOK::T2.ref(),                2)}};
  const rt::Section body_{0, {""}, false, {
      rt::SectionField::text(1, kTextColumn, rt::ref(text_),     kLineWidth)}};
  // clang-format on
};

}  // namespace

bool print_letters() {
  LetterRun run(reports::LBL_SINGLE != 0);
  TOK::FILE.get(1);
  rt::clear_error();
  calendar::read_control_record();
  return run.print_letters();
}

}  // namespace documents

void NTCP() { documents::print_letters(); }
