// SCHLIST and SCHDEDR: the whole schedule grouped by first date or by deadline, each a
// description of its page and sections printed by one run.
#include <string>
#include <vector>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "data/tok.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/code_description.h"
#include "reports/report_run.h"
#include "reports/schedule_lines.h"
#include "reports/schedule_reports.h"
#include "ui/shared/ask_ok.h"
#include "ui/shared/keyexit.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

std::string dashes(int width) { return std::string(static_cast<size_t>(width), '-'); }

// What differs between the two reports; print_by_date does the rest. The key has to bring items in
// order of group_date, because a group ends as soon as that date changes: out of order, one date
// would get several headings and totals.
struct DateReport {
  const char* procedure;
  const rt::KeyDef* key;
  const rt::LongField* group_date;  // the date the items are grouped by
  int page_length;
  Lines (*header)(const std::string& working_date);  // without the page number
  // Row and column count from 1 while the header's lines are indexed from 0: row 3 is out[2] in
  // by_date_header, where "Page" stands at 84 and the number follows at 89.
  int page_row, page_column;
  const char* group_title;  // the group heading: the title at 3, the date after it
  int group_date_column;
  std::string (*item_line)();  // the item's second line
  int rule;                    // the width of the dash lines
};

Lines token_line() {
  std::string line;
  place(line, 1, TOK::T1.str());
  place(line, 4, TOK::T4.str());
  place(line, 6, TOK::T5.str());
  return {line};
}

// The working date is not printed here; the parameter is there so that both headers fit
// DateReport's function pointer.
Lines by_date_header(const std::string&) {
  Lines out = token_line();
  place(out[0], 8, "Schedule");
  out.resize(4);
  place(out[2], 5, TOK::T15.str());
  place(out[2], 7, "Schedule Deadline Time          Task Person Comment");
  place(out[2], 84, "Page");
  out[3] = dashes(89) + rt::clip(TOK::T16.str());
  return out;
}

Lines by_deadline_header(const std::string& working_date) {
  Lines out = token_line();
  out.resize(6);
  place(out[1], 42, "Schedule by Deadline Date");
  place(out[2], 39, rt::center(working_date, 30));
  place(out[4], 92, "Page");
  out[5] = dashes(99);
  return out;
}

// Takes CON's fields as well as SCH's, so the item's contact must have been read first.
std::string by_date_item() {
  std::string line;
  place(line, 5, short_date(SCH::DATE2));
  place(line, 14, item_time());
  place(line, 22, SCH::FLAG.str(), 1);
  place(line, 24, CON::C1.str(), 6);
  place(line, 38, SCH::ACTION.str(), 6);
  place(line, 45, SCH::PERSON.str(), 6);
  place(line, 52, SCH::COMMENT.str(), 40);
  return line;
}

std::string by_deadline_item() {
  std::string line;
  place(line, 5, "(");
  place(line, 6, SCH::FLAG.str(), 1);
  place(line, 7, ") Schedule");
  place(line, 18, short_date(SCH::DATE1));
  place(line, 27, item_time());
  // A task code without a description leaves its 20 columns blank.
  place(line, 35, code_description("A", "", SCH::ACTION.str()).value_or(""), 20);
  place(line, 56, SCH::PERSON.str(), 6);
  place(line, 63, SCH::COMMENT.str(), 40);
  return line;
}

// clang-format off
const DateReport kByDate{"SCHLIST",     &SCH::KDATE1, &SCH::DATE1, 56, by_date_header,     3, 89,
                         "Schedule Date", 17, by_date_item,     89};
const DateReport kByDeadline{"SCHDEDR", &SCH::KDATE2, &SCH::DATE2, 54, by_deadline_header, 5, 97,
                             "Deadline",      12, by_deadline_item, 99};
// clang-format on

// The items both reports print: history only or none of it, never an action-plan step, only the
// flagged ones when asked.
bool selected(bool history, bool marked_only) {
  // Case and trailing spaces don't matter: "h" is history too. The answer picks one side, so
  // history items and the others never share a report.
  const bool is_history = rt::upper(rt::clip(SCH::FLAG.str())) == "H";
  if (is_history != history) return false;
  if (!rt::clip(SCH::PLAN.str()).empty()) return false;
  return !marked_only || SCH::NFLAG.integer() != 0;
}

rt::Section section(Lines lines) { return rt::Section(0, std::move(lines), false); }

Lines group_heading(const DateReport& r) {
  Lines out(2);
  place(out[1], 1, TOK::T15.str());
  place(out[1], 3, r.group_title);
  place(out[1], r.group_date_column, short_date(*r.group_date));
  // The date takes 8 columns, so +9 leaves one blank after it: by date it fills 17 to 24 and T16
  // goes at 26.
  place(out[1], r.group_date_column + 9, TOK::T16.str());
  return out;
}

// Expects the contact in CON's buffer and at least one entry in `notes`, which item_note_lines
// guarantees. Only the first note goes here; print_by_date prints the rest.
Lines item_lines(const DateReport& r, const Lines& notes) {
  Lines out(3);
  place(out[0], 1, last_first_company(), 55);
  place(out[0], 59, CON::PHONE1.str(), 15);
  place(out[0], 75, CON::PHONE2.str(), 15);
  out[1] = r.item_line();
  out[2] = notes_line(notes[0]);
  return out;
}

Lines total(const char* text, int64_t count) {
  std::string line;
  place(line, 1, text);
  // The count follows the text after one blank: "Total items:" has 12 characters, so the count
  // starts at column 14.
  place(line, static_cast<int>(std::string(text).size()) + 2, std::to_string(count));
  return {line};
}

// Reads the schedule once in key order and prints each selected item under the heading of its
// date. Both questions come before the run is created, so quitting at either leaves nothing to
// undo.
void print_by_date(const DateReport& r) {
  const bool history = ASK_OK("Print History") == 1;
  if (KEYEXIT()) return;
  const bool marked_only = ASK_OK("Print Marked Activities Only") == 1;
  if (KEYEXIT()) return;

  ReportRun run(r.procedure, {&SCH::FILE, &CON::FILE, &COD::FILE, &CNT::FILE, &TOK::FILE}, true);
  TOK::FILE.get(1);
  rt::clear_error();  // a missing token record prints blanks
  // The header and the footer take their texts from TOK's buffer, so they are built after the
  // token record is read.
  const rt::Section header(
      0, r.header(working_date_text()), false,
      {rt::SectionField::shown(r.page_row, r.page_column, run.page_ref(), "@n3")});
  const rt::Section footer = schedule_footer(true);
  run.open({.page_length = r.page_length, .header = &header, .footer = &footer});

  // group_day means something only while in_group is above 0; a zero in_group says that the next
  // item must open a group.
  int64_t in_group = 0, printed = 0, group_day = 0;
  auto end_group = [&] {
    run.print(section(total("Total items:", in_group)));
    run.print(section({dashes(r.rule)}));
    in_group = 0;
  };
  SCH::FILE.set_start(r.key);
  for (;;) {
    if (run.cancelled()) return;
    SCH::FILE.next();
    if (rt::error_code() != 0) break;
    // Tested before any group work, so a date whose items are all rejected gets neither heading
    // nor total.
    if (!selected(history, marked_only)) continue;
    // With three items on one day and then one on the next, the fourth finds in_group at 3 and
    // another day: end_group prints 3 and sets 0, and the test below then opens the new group.
    if (in_group > 0 && r.group_date->integer() != group_day) end_group();
    if (in_group == 0) {
      group_day = r.group_date->integer();
      run.print(section(group_heading(r)));
    }
    // The name, the telephones and C1 come from this contact; when it is missing they print blank,
    // not as the previous item's.
    read_item_contact();
    const Lines notes = item_note_lines();
    run.print(section(item_lines(r, notes)));
    // From 1, as item_lines has already printed notes[0].
    for (size_t i = 1; i < notes.size(); ++i) {
      run.print(section({notes_line(notes[i])}));
    }
    run.print(section({""}));
    ++in_group;
    ++printed;
  }
  // The loop ends on any error. Running out of records is the normal end; after another one,
  // stop_on_file_error decides whether the report is dropped without its totals.
  if (rt::error_code() != rt::kRecordNotAvailable && data::stop_on_file_error(SCH::FILE)) return;
  rt::clear_error();
  // No later item closes the last group, so it is closed here. With nothing selected only "Total
  // all items: 0" is printed.
  if (in_group > 0) end_group();
  run.print(section(total("Total all items:", printed)));
  run.finish();
}

}  // namespace
}  // namespace reports

void SCHLIST() { reports::print_by_date(reports::kByDate); }
void SCHDEDR() { reports::print_by_date(reports::kByDeadline); }
