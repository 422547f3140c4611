// The Unicode characters that show the code page 437 glyphs on a UTF-8 terminal, and back.
#pragma once

#include <cstdint>

namespace rt {

// The character that shows code `c` on the display: codes 1 to 31 and 127 are the glyphs of the
// display (smileys, arrows, the house), 0 and 255 show as blanks.
char32_t cp437_glyph(uint8_t c);

// The code page 437 code whose glyph is `u`, or -1 when the code page has none. Every code from
// 1 to 254 round-trips; a blank maps to 32.
int cp437_from_glyph(char32_t u);

}  // namespace rt
