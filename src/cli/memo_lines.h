// Notes memos (lines of 72 characters, code page 437) as the plain UTF-8 text other programs
// exchange, and back.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// The memo's lines without their trailing blanks, joined by "\n", trailing blank lines left out.
std::string memo_to_text(std::string_view memo);
// A memo of `lines` lines of 72 from UTF-8 text, words wrapped; lines beyond the last are cut.
// "" for a text with nothing in it.
std::string text_to_memo(std::string_view text, int lines);

}  // namespace cli
