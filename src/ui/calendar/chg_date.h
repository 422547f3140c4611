// Changing the start date of action plans with the calendar.
#pragma once

// Reads the control record, opens the calendar on CNT:DATE (no record yet: on today), keeps the
// old date when the calendar is cancelled, shows the screen's fields again and writes the control
// record, also when the date did not change (a missing record is added). The last key code is the
// one that closed the calendar, so that callers can test for an exit key.
void CHG_DATE();
