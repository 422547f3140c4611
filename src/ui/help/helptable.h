// The look-up of help messages, from which the help editor copies a message's text and colours.
#pragma once

#include "ui/help/help_message.h"

// Shows the help file full-screen, six messages a page (procedure, label and the three lines),
// starting at the first message whose key is at or after the key of `message` (the last page when
// there is none). Up/Down, PgUp/PgDn and Home/End move; typing locates the first message whose
// procedure and label begin at or after the typed text (Backspace takes a character back); F1
// shows the help page. Enter copies the chosen message's colours and three lines into `message`
// (its procedure, label and selection mark stay) and returns true. Esc or Ctrl-Esc returns false
// with `message` unchanged. Only the page shown is held in memory; each move reads by key seeks.
// Uses the help file's record buffer (HLP::REC), leaving it unspecified. The screen is restored.
bool HELPTABLE(help::HelpMessage& message);
