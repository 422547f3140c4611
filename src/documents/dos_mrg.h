// DOS_MRG: a document text loaded from a text file.
#pragma once

#include <cstdint>

namespace documents {

// Loads the text file named by NTC::FILENAME into NTC::MEMO, which it replaces whole (nothing of
// an earlier text stays behind). The file is code page 437, or UTF-8 when it starts with a
// byte-order mark or is well-formed UTF-8; line ends are CR LF or LF, a tab goes to the next
// multiple of 8, a Ctrl-Z ends the text, and a line longer than 72 characters wraps onto the
// next lines at its last blank. Only the first 159 lines are loaded; a longer file asks
// "Document too long. Continue".
//
// Returns 1 to go on, 0 when the user gave up on a file that is too long. A file that cannot be
// read, or that holds a NUL or another control character than a tab, a line end or a form feed,
// is told in a message naming the file and the cause; NTC::MEMO is then left as it was and the
// result is 0. `unused` is what callers pass (1); it changes nothing.
int32_t DOS_MRG(uint8_t unused = 1);

// DOS_MRG's three ends, for a caller that treats a file it could not read apart from a text the
// user gave up on.
enum class TextLoad { kLoaded, kGivenUp, kUnreadable };
TextLoad load_document_text();

}  // namespace documents
