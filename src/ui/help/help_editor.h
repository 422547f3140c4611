// The in-place editor of a help message: its three lines edited on display rows 23 to 25 under a
// short or long frame.
#pragma once

#include <cstdint>

#include "ui/help/help_message.h"

namespace help {

// Lets the user edit `m`. `exists` tells whether `m` is the help file's record number `pointer`.
// Keys: Alt-C copies the text and colours of a message chosen with HELPTABLE; Alt-F3 switches
// between the short and the long frame; Alt-F1 redisplays; Up, and Esc on a later line, go to the
// previous line; Ctrl-Esc leaves without saving; Esc on the first line, Ctrl-Enter, or leaving
// the last line save. Saving sets UPDATED to today and EXPORT to 1 and writes the record (a put
// of record `pointer` when it still holds this message, else an add); a write that fails shows
// the run-time error in the frame and the editor stays open.
//
// Returns true when the message was saved: `m` is then what was written and HLP::REC holds the
// written record. Returns false after Ctrl-Esc: nothing is written, `m` is as edited, HLP::REC
// unspecified. The editor's window is closed in both cases, restoring what was beneath.
bool edit_message(HelpMessage& m, bool exists, uint32_t pointer);

}  // namespace help
