// The schedule as an iCalendar (RFC 5545), written with libical: an item with a time is a VEVENT,
// one without a VTODO (its deadline the DUE date), history items are completed VTODOs and a
// periodic template is one VEVENT with the RRULE of its kind. UIDs stay the same from one export
// to the next.
#pragma once

#include <cstddef>
#include <string>

namespace cli {

struct CalendarText {
  std::string text;     // the VCALENDAR, CR LF line ends
  size_t items = 0;     // the events and to-dos in it
  std::string problem;  // a file error that ended the export, "" when none
};

// Every dated item of the schedule file (open) but action-plan steps, with its contact from the
// contacts file (open).
CalendarText schedule_calendar();

}  // namespace cli
