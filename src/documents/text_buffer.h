// The text-buffer operations of the merge: a memo of fixed lines turned into running text, the
// names in braces found in it, every occurrence of a text replaced, and the running text wrapped
// back into fixed lines. Nothing here knows a screen or a file.
//
// Running text keeps a line end ("\n") wherever the stored line end belongs to the text: after a
// blank line, before a blank or indented line, and after any line that the next line's first word
// would still have fitted on (an address line, a closing). A line end that only the word wrap of
// the editor made (the next word did not fit) becomes one blank, so that a paragraph re-wraps
// as one and a name broken over two lines ("{Mgt" / "Address}") is whole again. The running
// text is a std::string: its size() is the text length (GRP_LEN), and its capacity limit is
// the buffer size each call is given.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace documents {

// GRP_UNW: the memo `fixed` (lines of `width` bytes, blank-padded; a shorter text counts as
// padded) as running text, trailing blanks of each line and trailing blank lines left out.
std::string unwrap(std::string_view fixed, int width);

// GRP_SCN: the next name written as "{" + name + "}" at or after `pos`, without its braces; `pos`
// moves past the closing brace. A brace pair holding a line end, an opening brace or more than
// `capacity` bytes is no name, nor is "{}". Nothing when no name is left (`pos` unchanged).
std::optional<std::string> scan(std::string_view text, size_t& pos, size_t capacity = 22);

// GRP_SAR: every occurrence of `search` replaced by `replacement`, left to right (a replacement
// is not searched again). False, with `text` unchanged, when the result would be longer than
// `capacity` bytes.
bool search_and_replace(std::string& text, size_t capacity, std::string_view search,
                        std::string_view replacement);

// GRP_WW: running text wrapped into lines of `width` bytes, each blank-padded: a line breaks at
// its last blank within the width (a word longer than the width is cut), and every "\n" starts a
// new line. The result holds only the lines used; nothing when it needs more than `max_lines`.
std::optional<std::string> word_wrap(std::string_view text, int width, int max_lines);

}  // namespace documents
