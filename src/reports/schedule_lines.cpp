// The texts of a schedule item and its contact in the schedule reports.
#include "reports/schedule_lines.h"

#include "data/cnt.h"
#include "data/con.h"
#include "data/sch.h"
#include "data/tok.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/contact_lines.h"
#include "reports/report_run.h"

namespace reports {
namespace {

std::string clipped(const rt::Var& v) { return rt::clip(v.str()); }
std::string with_company(std::string name) {
  const std::string company = clipped(CON::COMPANY);
  return company.empty() ? name : name + ": " + company;
}

}  // namespace

bool read_item_contact() {
  // Blanks the buffer so that it holds just the number sought.
  CON::FILE.clear();
  CON::NUMBER = SCH::NUMBER.value();
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() == 0) return true;
  // The failure is dropped so that a caller's next error test sees only its own reads; the second
  // clear takes out the number sought, leaving blanks to print.
  rt::clear_error();
  CON::FILE.clear();
  return false;
}

std::string last_first_company() {
  return with_company(clipped(CON::LASTNAME) + ", " + clipped(CON::FIRSTNAME));
}

std::string first_last_company() {
  // With no first name the join gives " Adams"; left and clip bring it to "Adams", and drop the
  // trailing space when the last name is blank.
  return with_company(rt::clip(rt::left(clipped(CON::FIRSTNAME) + " " + clipped(CON::LASTNAME))));
}

std::string item_time() {
  std::string time = SCH::TIME1.str();
  // Exactly five characters, so a suffix starts at the sixth: " 9:00" with "P" gives " 9:00PM".
  time.resize(5, ' ');
  const std::string suffix = clipped(SCH::TIME2);
  return suffix.empty() ? time : time + suffix + "M";
}

std::string short_date(const rt::Var& day) {
  return day.integer() == 0 ? std::string(8, ' ') : rt::format(day.value(), "@d1");
}

std::string working_date_text() {
  CNT::FILE.get(1);
  // An unreadable control record counts as a zero date, so today is used.
  const int64_t working = rt::error_code() == 0 ? CNT::DATE.integer() : 0;
  rt::clear_error();
  const int32_t day = working != 0 ? static_cast<int32_t>(working) : rt::today();
  return rt::clip(rt::format(rt::Value(day), "@d4"));
}

std::vector<std::string> item_note_lines() {
  std::vector<std::string> lines = memo_lines(SCH::MEMO);
  // At least one line is returned, so callers may take notes[0] untested.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

std::string notes_line(const std::string& note) { return note.empty() ? "" : "    " + note; }

rt::Section schedule_footer(bool with_t6) {
  std::vector<std::string> lines(6);
  if (with_t6) {
    place(lines[5], 2, TOK::T6.str());
    place(lines[5], 5, TOK::T2.str());
  } else {
    lines[5] = rt::clip(TOK::T2.str());
  }
  return rt::Section(0, std::move(lines), false);
}

}  // namespace reports
