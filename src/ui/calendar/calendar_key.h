// The Ctrl-C key that opens the month calendar from a date field of a form.
#pragma once

#include "platform/value/var.h"
#include "ui/form/form.h"

namespace calendar {

// Ctrl-C in `date` (a day number field of the form): the calendar opens on the date typed into
// the field (on the field's date when the text is no date, on today when there is none). The day
// chosen is stored and shown; a cancelled calendar changes nothing and the field keeps its
// typing. `date` must outlive the form.
ui::FieldKey calendar_key(rt::Var& date);

}  // namespace calendar
