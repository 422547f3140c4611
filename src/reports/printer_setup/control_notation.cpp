// Control strings to and from the editor's notation.
#include "reports/printer_setup/control_notation.h"

#include <cstdint>

namespace reports::printer_setup {
namespace {

// Converts control strings between raw bytes and an editable notation, byte by byte, with no state
// kept between calls. What to_notation writes, from_notation reads back to the same bytes; the
// reader also takes forms the writer does not produce, such as ^l for ^L or lower-case hexadecimal
// digits.
constexpr char kEsc = 27;
constexpr char kHex[] = "0123456789ABCDEF";

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string to_notation(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    // Where char is signed, byte 0x9B would be negative: it would pass the c < 32 test and give
    // kHex a wrong index.
    const auto c = static_cast<uint8_t>(ch);
    if (ch == '\\' || ch == '^') {
      out += '\\';
      out += ch;
    } else if (ch == kEsc) {
      out += "\\e";
    } else if (c < 32) {
      out += '^';
      out += static_cast<char>('@' + c);
    } else if (c >= 127) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

std::optional<std::string> from_notation(std::string_view notation) {
  std::string out;
  for (size_t i = 0; i < notation.size(); ++i) {
    const char ch = notation[i];
    if (ch != '\\' && ch != '^') {
      out += ch;
      continue;
    }
    if (++i == notation.size()) return std::nullopt;
    const char next = notation[i];
    if (ch == '^') {
      const char upper = next >= 'a' && next <= 'z' ? static_cast<char>(next - 32) : next;
      // After the folding, ^l and ^L both give 'L' (76) less '@' (64), which is 12; ^1 falls below
      // '@' and is refused.
      if (upper < '@' || upper > '_') return std::nullopt;
      out += static_cast<char>(upper - '@');
    } else if (next == '\\' || next == '^') {
      out += next;
    } else if (next == 'e') {
      out += kEsc;
    } else if (next == 'x' && i + 2 < notation.size() && hex_digit(notation[i + 1]) >= 0 &&
               hex_digit(notation[i + 2]) >= 0) {
      out += static_cast<char>(hex_digit(notation[i + 1]) * 16 + hex_digit(notation[i + 2]));
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace reports::printer_setup
