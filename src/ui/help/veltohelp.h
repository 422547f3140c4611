// The help lines: the three-line message at the bottom of the display for the procedure in
// control and a label, written and edited by the user in the program.
#pragma once

#include <string_view>

// Shows the help message for the current procedure (ctx::PROC_NAME) and `label` (up to 30
// characters; the key keeps its first 18) on display rows 23 to 25. A label containing "%" names
// a message shared by every procedure, kept under the procedure name "%GLOBAL". Labels and
// procedure names are matched without regard to case.
//
// When HLP::REC already holds the message for that key, nothing happens (no read, no drawing).
// Otherwise the help file is read by HLP:K_HELP, and by the editing mode (help::EDIT_MODE):
//   - a missing message in mode "N" shows a yellow box "Help page not found: (proc/label)";
//   - an existing message, unless the mode is "F", is shown;
//   - otherwise the editor opens (help_editor.h), for a new message in mode "Y" or for any
//     message in mode "F"; afterwards the saved message, or the one there was, is shown.
// A label containing "|" then shows a small window and waits for one key.
// Afterwards HLP::REC holds what is shown (the stand-in box for a missing message), so the next
// call with the same key does nothing. When the help file cannot be read, the box names the
// error instead and HLP::REC is cleared, so that the next call tries again.
void VELTOHELP(std::string_view label);
