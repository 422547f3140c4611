// MESSAGE: the message box that tells the user something and waits for a key.
#pragma once

#include <string_view>

// Opens a 7 x 69 window at row 8, column 7 over what lies beneath (help identifier "MESSAGE"),
// shows `text` (code page 437) centred in the 64 columns from column 3 of row 3 with the hint
// "Esc or F7 Exit", waits for one key and closes the window, which restores the display. The key
// stays the last key code. A text longer than 64 characters is broken at its last blank within
// the 64 (or at 64 when it has none) and its rest centred on row 4; what still does not fit is
// cut, so texts up to about 128 characters show whole.
void MESSAGE(std::string_view text);

// The two lines MESSAGE shows for a text, before each is centred in 64 characters (views into
// `text`).
struct MessageLines {
  std::string_view first, second;
};
MessageLines message_lines(std::string_view text);
