// The memory form on which the date prompts run: a window of date fields, each opening the month
// calendar with Ctrl-C, and the checks that keep a date range in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/value/field.h"

namespace calendar {

struct DateField {
  rt::Ref date;  // the day number (a LONG) the field edits
  // Run when the field is left forward and when Ctrl-Enter completes the form. False keeps the
  // cursor in the field; the check has then said why or put the value to correct into it.
  std::function<bool()> check;
  // Ctrl-C. Empty: the calendar opens on the field's date and a cancelled calendar keeps it.
  std::function<void()> calendar;
};

// The input fields of `screen` must be, in order: a first stop (stop_field), one `@d1` entry
// field for each of `fields` (same order), a last stop.
struct DateForm {
  std::string procedure;  // the help context's procedure name, also told to the file manager
  rt::ScreenDesc screen;
  std::vector<DateField> fields;
  std::vector<rt::File*> files;        // checked out with the file manager while the form runs
  std::function<void()> start;         // the dates shown when the form opens
  std::function<void()> final_action;  // at the last stop, before the form ends as done
};

// Runs the form: the help context names the procedure and "MemForm", the status message is
// cleared (and given back at the end), the key-help line of memory forms stands on row 22, the
// key aliases are saved and restored. Keys in a date field: Enter, Tab and Down go on (after the
// check), Up and Esc go back a field (Esc first undoes typing), Up or Esc out of the first field,
// Ctrl-Esc and F7 abandon, Ctrl-Enter and F2 take the typed date, run every check in order and
// finish (or stop in the first field that refuses), Ctrl-C opens the calendar.
// True when the form was finished (final_action has run). False when it was abandoned: the last
// key code is then Esc or Ctrl-Esc, so that the caller's exit-key test sees the cancel.
bool run_date_form(const DateForm& form);

}  // namespace calendar
