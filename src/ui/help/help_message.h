// A help message apart from the help file's record buffer (the editor and the look-up both need
// one while the buffer serves the file), the help-editing mode, and the three help lines at the
// bottom of the display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/variables.h"

namespace help {

// The help-editing mode: "N" no editing, "Y" the editor opens for a missing message, "F" every
// message opens in the editor. Any other value counts as "N". Starts as "N".
extern rt::String<1> EDIT_MODE;

struct HelpMessage {
  std::string proc;                 // up to 12 characters, code page 437, no trailing blanks
  std::string label;                // up to 18 characters
  uint8_t fg = 7;                   // 0..15
  uint8_t bg = 0;                   // 0..7
  std::string line1, line2, line3;  // up to 79, 79, 77 characters
  std::string select = " ";

  uint8_t attr() const { return static_cast<uint8_t>((fg & 0x0F) | ((bg & 0x07) << 4)); }
};

// The key of the help file for a procedure and a label: the procedure padded to 12 characters,
// then the label padded (or cut) to 18.
std::string help_key(std::string_view proc, std::string_view label);

// The message in HLP::REC, and the message written into it (the other fields are left alone).
HelpMessage message_from_buffer();
void message_to_buffer(const HelpMessage& m);

// The stand-in shown for a missing message in mode "N": yellow on black, a box of line
// characters around "Help page not found: (proc/label)".
HelpMessage not_found_message(std::string_view proc, std::string_view label);
// The same box around any text (cut to 70 characters), for a message under that key.
HelpMessage boxed_message(std::string_view proc, std::string_view label, std::string_view text);
// The lines a missing message starts from in the editor, light green on black.
HelpMessage new_message(std::string_view proc, std::string_view label);

// Shows a message on display rows 23 to 25: in its colours, rows cleared over the full width,
// each line followed by one blank from column 1, the selection mark at row 25, column 79. The
// current colour is left as it was.
void show_message(const HelpMessage& m);

// Makes sure the help file is open, creating it when it is missing (the file manager has it open
// once the program runs; this covers what runs before it, and a check that failed). False with
// the run-time error set when it cannot be opened.
bool open_help_file();

}  // namespace help
