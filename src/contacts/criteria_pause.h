// The "Press <ENTER> to Continue" field that ends both filter criteria forms.
#pragma once

#include <vector>

#include "platform/screen/screen_desc.h"
#include "ui/form/form.h"

namespace contacts {

// The field's texts at (row, col), "ENTER" blinking, and the field itself on the
// "ENTER" (the criteria forms' last data field).
std::vector<rt::ScreenField> criteria_pause(int row, int col);

// Its action: Enter (or the completing pass after Ctrl-Enter) goes on to the write; any other key
// that reaches it beeps and stays. Esc and Up go back a field as in every field.
ui::FieldAction criteria_pause_action();

}  // namespace contacts
