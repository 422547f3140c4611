// The prompt for the view date range of the schedule tables.
#pragma once

// Asks for the view date range (VIEW_FROM, VIEW_TO), starting from today - 30 and today + 60.
// An ending date before the beginning date is refused with a message and the cursor stays in it;
// Ctrl-C opens the calendar on either date. The range changes only when the user finishes the
// prompt; cancelled, it stays as it was and the last key code is an exit key.
void MEMDATRG();
