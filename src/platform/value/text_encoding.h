// Text files in the two encodings the program meets: UTF-8 (the shipped documents and what
// today's editors write) and code page 437 (older files and the report work file).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// The bytes of the character that `text` starts with: a whole well-formed UTF-8 sequence of two
// to four bytes, else 1 (ASCII, a code page 437 byte, or a stray byte). 0 for an empty text.
size_t char_length(std::string_view text);

// True when `text` is well-formed UTF-8 and holds a byte above 127: text that is not plain ASCII
// and could not be code page 437 by chance (code page 437 text is almost never well-formed UTF-8).
bool is_utf8_text(std::string_view text);

// `text` as code page 437, as the screen shows it: UTF-8 text (is_utf8_text) converted, a
// character the code page lacks becoming '?'; any other text is code page 437 already.
std::string text_to_cp437(std::string_view text);

}  // namespace rt
