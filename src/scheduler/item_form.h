// The form behind SCHF and SCH1F: the same fields and checks on two screens.
#pragma once

#include "platform/screen/screen_desc.h"
#include "ui/form/form.h"

namespace scheduler {

// SCHF's window, 13 x 25 at row 5, column 51, over the values of the detail panel.
rt::ScreenDesc panel_screen();
// SCH1F's window, one row of 77 columns over the selected row of the contact's schedule.
rt::ScreenDesc row_screen();

// The status field's check: the type menu on the status typed or stored; its choice sets the
// status and the type bits (a letter typed and the menu left sets the bits of that letter).
bool choose_status(ui::Form& form);

// The item form `procedure` on `screen`.
ui::FormDesc item_form(const char* procedure, rt::ScreenDesc screen);

}  // namespace scheduler
