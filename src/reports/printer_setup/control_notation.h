// The readable notation of control strings in the printer-definition editor: "\e" for Esc, "^L"
// for a form feed, "\x9B" for a byte above 126.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace reports::printer_setup {

// Printable characters stand for themselves, except '\' and '^', written "\\" and "\^"; Esc
// (27) is "\e"; the other bytes below 32 are "^@" .. "^_" (12 is "^L"); 127 and above "\xHH".
std::string to_notation(std::string_view bytes);

// The bytes a notation stands for; nullopt when it holds a sequence not described above (a lone
// '\' or '^', "\q", "^1", "\x" without two hexadecimal digits).
std::optional<std::string> from_notation(std::string_view notation);

}  // namespace reports::printer_setup
