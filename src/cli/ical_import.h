// Events and to-dos of an iCalendar as schedule items of one contact.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct CalendarImport {
  size_t added = 0;
  std::vector<std::string> skipped;  // why each unreadable event or to-do was left out
  std::string problem;               // what ended the import early, "" when none
};

// Adds every VEVENT and VTODO of `text` to the schedule file (open) as an item of contact
// `contact`: DTSTART (else DUE) the date and its time, DUE the deadline, SUMMARY the comment,
// DESCRIPTION the notes, CATEGORIES the action, X-ORDYLE-PERSON the person; a completed one goes
// to history, one in process is pending; an RRULE of one of the periodic kinds makes a template.
CalendarImport import_calendar(const std::string& text, int32_t contact);

}  // namespace cli
