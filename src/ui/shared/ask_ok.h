// ASK_OK: the yes/no question of the whole system.
#pragma once

#include <cstdint>
#include <string_view>

// The answer highlighted when the question opens. A question whose Yes destroys data starts on
// No, so that Enter pressed out of habit destroys nothing.
enum class AskStart { kYes, kNo };

// Asks `question` (code page 437, up to 59 characters): an 8 x 63 window at row 9, column 9,
// white on blue with a double-line frame (help identifier "ASKOK"), shows the question without
// its trailing blanks followed by "?", centred in 59 columns on row 4 (a longer question is cut to
// leave room for the "?"), over a "Yes"/"No" menu on row 5 with `start` highlighted first.
// Returns 1 when Yes is chosen (Enter on it, or Y), 0 for No, Esc or Ctrl-Esc. Up from the menu
// reaches the first-field stop on row 3, which sends the user back to the menu. The window is
// closed before it returns; the key that ended it stays the last key code.
int32_t ASK_OK(std::string_view question, AskStart start = AskStart::kYes);
