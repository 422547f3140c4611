// The text viewer: a text file shown full screen, indexed line by line while the user reads.
#pragma once

#include <cstdint>
#include <string_view>

namespace reports {

// Shows `file` (a program file name such as "DOC\Ordyle.DOC", mapped with rt::home_path; an
// absolute path is used as it is) full screen in white on blue, 23 lines from the current column,
// with the status line on row 25, until the user presses Esc; the display beneath is restored.
// The first page shows at once: the rest of the file is indexed one line each time the loop finds
// no key waiting. Both UTF-8 and code page 437 files show as they were written: a line that is
// UTF-8 with characters beyond ASCII is converted (a character code page 437 lacks shows as '?'),
// any other line is code page 437 and shown byte for byte. Lines longer than 255 characters are
// split into lines of 255. A file that cannot be opened gets the "File Not Found" window and a
// key. `flag` is passed as 1 by callers and not used. Nothing is written.
void SHOW_FILE(std::string_view file, uint8_t flag = 1);

}  // namespace reports
