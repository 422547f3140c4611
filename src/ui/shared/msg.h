// MSG: a one-line status message on the current screen, without waiting.
#pragma once

#include <string_view>

// Shows `text` (code page 437) with its leading blanks removed, cut or blank-padded to 30
// characters, at row 1, column 50 of the top screen (of the display when none is open), in the
// current colour. Cells past the display's edge are not drawn.
void MSG(std::string_view text);
