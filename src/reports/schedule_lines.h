// The texts the schedule reports make from the item in SCH's buffer and its contact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/report/section.h"
#include "platform/value/var.h"

namespace reports {

// Reads the item's contact (CON:BY_NUMBER with SCH:NUMBER) into CON's buffer; a contact that is
// not there leaves the buffer blank. False then.
bool read_item_contact();

// The contact's name lines: "Adams, Ann: Acme Tools" (by date and by deadline) and
// "Ann Adams: Acme Tools" (the other reports).
std::string last_first_company();
std::string first_last_company();

// SCH:TIME1, then SCH:TIME2 and, when that is not blank, "M" ("10:30", " 9:00PM").
std::string item_time();
// A day number as @d1 shows it (" 1/05/94"; blanks for no date).
std::string short_date(const rt::Var& day);

// The working date CNT:DATE (the control record read), or today when it is 0, as a report
// heading writes it ("December 22, 2026").
std::string working_date_text();

// The item's notes as printed: their first line (blank when there are no notes), then lines 2 up
// to the last that is not blank.
std::vector<std::string> item_note_lines();
// A notes line as printed, at column 5 (empty for a blank one).
std::string notes_line(const std::string& note);

// The page footer of the schedule reports: six lines, the last holding TOK:T6 at 2 and TOK:T2 at
// 5 (`with_t6`), or TOK:T2 alone; the token record read.
rt::Section schedule_footer(bool with_t6);

}  // namespace reports
