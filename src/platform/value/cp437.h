// Code page 437, the character set of the screen and of every stored text, and Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// The Unicode character shown for a code page 437 byte. Codes 1..31 and 127 are the display
// glyphs (☺ ☻ ♥ ... ► ◄ ↕ ... ↑ ↓ → ← ... ⌂), not control characters; 0 is U+0000.
char32_t cp437_to_unicode(uint8_t code);
// The code page 437 byte of a Unicode character, or -1 when the code page lacks it. Besides the
// 256 glyphs (and a few look-alikes such as Greek beta for sharp s), the control characters
// U+0001..U+001F and U+007F map to the same byte, so that tabs, line ends and control tokens
// survive.
int unicode_to_cp437(char32_t c);
// A code page 437 text in UTF-8 (each byte one glyph, as the screen shows it).
std::string cp437_to_utf8(std::string_view text);
// One Unicode character in UTF-8.
std::string unicode_to_utf8(char32_t c);
// The characters of a UTF-8 text; a malformed sequence becomes U+FFFD.
std::u32string utf8_to_unicode(std::string_view text);
// A UTF-8 text in code page 437: a character the code page lacks, or a malformed UTF-8 sequence,
// becomes '?'. Control characters stay themselves.
std::string utf8_to_cp437(std::string_view text);

}  // namespace rt
