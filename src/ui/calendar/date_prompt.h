// Running a date prompt: a memory form whose caller tests the last key for a cancel.
#pragma once

#include "ui/form/form.h"

namespace calendar {

// Runs `form` (a memory form) and returns true when it was finished: its final action ran and
// let it end. False when the user abandoned it; the last key code is then an exit key (Esc when
// the form was left by Up), so that the caller's KEYEXIT test sees the cancel.
bool run_date_prompt(ui::FormDesc form);

}  // namespace calendar
