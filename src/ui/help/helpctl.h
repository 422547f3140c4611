// The help-editing switch, opened with Alt-F1 on every screen.
#pragma once

// Asks for the help-editing mode in a window of 8 rows by 42 columns at row 9, column 20: "N"
// (None), "Y" (Yes, if no Help) or "F" (Force, Edit All). Choosing an item (Enter or its letter)
// or Ctrl-Enter on the highlighted one stores it in help::EDIT_MODE; Esc or Ctrl-Esc leaves the
// mode as it was. A changed mode also forgets the message in HLP::REC, so the next VELTOHELP
// reads (or edits) afresh. The whole display is restored on return.
void HELPCTL();
