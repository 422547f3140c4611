// Parses captured screen text with SGR sequences into cells.
#include "e2e/screen_capture.h"

#include <cstdio>
#include <stdexcept>

namespace e2e {
namespace {

// One parameter and its ':' sub-parameters ("38:5:196" is {38, 5, 196}); empty ones are -1.
using Param = std::vector<int>;

// Starts with one empty parameter, so an empty string still gives one entry, {-1}, which apply_sgr
// reads as a reset. Digits build up the last number of the last parameter, ';' opens a new
// parameter and ':' a new number inside it: "4:0" gives {{4, 0}} and "38;5" gives {{38}, {5}}.
// Other characters are ignored.
std::vector<Param> split_params(std::string_view params) {
  std::vector<Param> out(1, Param(1, -1));
  for (char c : params) {
    if (c == ';') {
      out.emplace_back(1, -1);
    } else if (c == ':') {
      out.back().push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& value = out.back().back();
      // The first digit replaces the -1 instead of being added to it. The cap below runs after
      // every digit, so the next multiplication by ten stays well inside an int.
      value = value < 0 ? c - '0' : value * 10 + (c - '0');
      if (value > 1000000) value = 1000000;  // a runaway number stays an unknown parameter
    }
  }
  return out;
}

bool is_byte(int v) { return v >= 0 && v <= 255; }

// An extended colour from its numbers after the 38 or 48: {5, n} or {2, r, g, b}, where the
// sub-parameter form may also carry an empty colour space before r ({2, -1, r, g, b}).
bool extended_colour(const std::vector<int>& v, int& colour) {
  // An empty number is -1 and fails is_byte, so "5" with a missing or empty index is refused just
  // as 300 is.
  if (v.size() >= 2 && v[0] == 5 && is_byte(v[1])) {
    colour = v[1];
    return true;
  }
  // With five or more numbers the last three are taken as r, g, b, which steps over the empty
  // colour space: {2, -1, 1, 2, 3} gives first = 2. The plain {2, r, g, b} has four numbers and
  // starts at 1.
  size_t first = v.size() >= 5 ? v.size() - 3 : 1;
  if (v.size() >= 4 && v[0] == 2 && is_byte(v[first]) && is_byte(v[first + 1]) &&
      is_byte(v[first + 2])) {
    colour = true_colour(v[first], v[first + 1], v[first + 2]);
    return true;
  }
  return false;
}

// Length in bytes of the character that starts with `lead`, from its high bits; the bytes after it
// are not checked. A character cut off at the end of the text comes out shorter, because substr in
// parse stops at the end.
size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;  // a stray continuation or invalid byte stands alone
}

// Combining marks (U+0300..U+036F and U+20D0..U+20FF) join the cell before them.
bool is_combining(std::string_view ch) {
  if (ch.size() != 2 && ch.size() != 3) return false;
  auto b = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
  // In UTF-8, U+0300..U+033F is 0xCC with any second byte and U+0340..U+036F is 0xCD up to 0xAF.
  // The three-byte range below is 0xE2 0x83 from 0x90 on.
  if (ch.size() == 2) return (b(0) == 0xCC) || (b(0) == 0xCD && b(1) <= 0xAF);
  return b(0) == 0xE2 && b(1) == 0x83 && b(2) >= 0x90;
}

// The result may point into `buffer`, so it lasts no longer than the buffer does. Bit 24 marks a
// 24-bit colour, so black, 0x1000000, prints as "#000000" while palette entry 0 prints as "0".
const char* colour_name(int c, char* buffer, size_t size) {
  if (c == kDefaultColour) return "default";
  if (c >= 0x1000000) {
    std::snprintf(buffer, size, "#%06x", c & 0xFFFFFF);
  } else {
    std::snprintf(buffer, size, "%d", c);
  }
  return buffer;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const CellStyle& s) {
  // Two buffers, because both names are in use within one output expression.
  char fg[16], bg[16];
  os << "{fg " << colour_name(s.fg, fg, sizeof fg) << ", bg " << colour_name(s.bg, bg, sizeof bg);
  if (s.bold) os << ", bold";
  if (s.dim) os << ", dim";
  if (s.italic) os << ", italic";
  if (s.underline) os << ", underline";
  if (s.blink) os << ", blink";
  if (s.reverse) os << ", reverse";
  if (s.hidden) os << ", hidden";
  return os << "}";
}

void apply_sgr(CellStyle& s, std::string_view params) {
  std::vector<Param> list = split_params(params);
  // Parameters take effect from left to right on the same style, so a later one overrides an
  // earlier one.
  for (size_t i = 0; i < list.size(); ++i) {
    const Param& param = list[i];
    int p = param[0] < 0 ? 0 : param[0];
    if (p == 38 || p == 48) {
      std::vector<int> rest(param.begin() + 1, param.end());
      if (param.size() == 1) {  // "38;5;n" and "38;2;r;g;b" take the parameters that follow
        // Mode 2 takes four numbers (2, r, g, b) and any other mode two (5, n). Fewer are
        // collected when the list ends early.
        size_t wanted = i + 1 < list.size() && list[i + 1][0] == 2 ? 4 : 2;
        for (size_t k = 1; k <= wanted && i + k < list.size(); ++k) rest.push_back(list[i + k][0]);
        // Steps over the numbers taken, so that they are not read as attributes. In "48;5;17;1" i
        // goes from 0 to 2, the loop moves it to 3, and the final 1 is still applied as bold.
        i += rest.size();
      }
      // On failure the colour keeps its old value, though the numbers have been consumed.
      extended_colour(rest, p == 38 ? s.fg : s.bg);
      continue;
    }
    // clang-format off
    switch (p) {
      case 0:  s = CellStyle(); break;
      case 1:  s.bold = true; break;
      case 2:  s.dim = true; break;
      case 3:  s.italic = true; break;
      case 4:  s.underline = param.size() < 2 || param[1] != 0; break;  // "4:0" is no underline
      case 5:
      case 6:  s.blink = true; break;
      case 7:  s.reverse = true; break;
      case 8:  s.hidden = true; break;
      case 21: s.underline = true; break;  // double underline
      // Bold and dim share this one off code, so both are cleared.
      case 22: s.bold = s.dim = false; break;
      case 23: s.italic = false; break;
      case 24: s.underline = false; break;
      case 25: s.blink = false; break;
      case 27: s.reverse = false; break;
      case 28: s.hidden = false; break;
      case 39: s.fg = kDefaultColour; break;
      case 49: s.bg = kDefaultColour; break;
      default:
        // The four ranges do not overlap, so at most one assignment runs, and a number outside
        // them, such as 999, changes nothing. 93 becomes 93 - 90 + 8 = 11, bright yellow.
        if (p >= 30 && p <= 37) s.fg = p - 30;
        if (p >= 40 && p <= 47) s.bg = p - 40;
        if (p >= 90 && p <= 97) s.fg = p - 90 + colour::kBright;
        if (p >= 100 && p <= 107) s.bg = p - 100 + colour::kBright;
    }
    // clang-format on
  }
}

Screen Screen::parse(std::string_view text, int rows, int columns) {
  Screen screen;
  screen.columns_ = columns;
  screen.cells_.assign(rows, std::vector<Cell>(columns));
  // Lives outside the row loop and is not touched by a newline, which is how a colour carries on
  // into the next row.
  CellStyle style;
  int row = 0, column = 0;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      ++row;
      column = 0;
      ++i;
      continue;
    }
    if (c == '\x1b') {
      if (i + 1 < text.size() && text[i + 1] == '[') {
        // The search for the final byte starts after the '[', which itself lies in the range
        // 0x40..0x7E and would end the sequence at once. Without a final byte, the rest of the
        // text is skipped.
        size_t end = i + 2;
        while (end < text.size() && !(text[end] >= 0x40 && text[end] <= 0x7E)) ++end;
        if (end < text.size() && text[end] == 'm')
          apply_sgr(style, text.substr(i + 2, end - i - 2));
        i = end + 1;
      } else if (i + 1 < text.size() && text[i + 1] == ']') {
        size_t end = text.find_first_of("\a\x1b", i + 2);  // OSC ends at BEL or ST
        // BEL is one byte, while ST is ESC and a backslash, hence the two bytes skipped.
        i = end == std::string_view::npos ? text.size() : text[end] == '\a' ? end + 1 : end + 2;
      } else {
        i += 2;
      }
      continue;
    }
    if (c == '\r' || (static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
      ++i;
      continue;
    }
    std::string_view ch = text.substr(i, utf8_length(static_cast<unsigned char>(c)));
    i += ch.size();
    if (row >= rows) continue;
    if (is_combining(ch)) {
      // The mark joins the cell last written, without moving the column. Once the column has gone
      // beyond `columns`, the base character was dropped and its mark goes with it.
      if (column > 0 && column <= columns) screen.cells_[row][column - 1].ch.append(ch);
      continue;
    }
    if (column < columns) {
      Cell& cell = screen.cells_[row][column];
      cell.ch = c == '\t' ? std::string(" ") : std::string(ch);
      cell.style = style;
    }
    // Counts on past the right edge too, so the surplus text is dropped instead of overwriting the
    // last cell.
    ++column;
  }
  return screen;
}

const Cell& Screen::cell(int row, int column) const {
  if (row < 0 || row >= rows() || column < 0 || column >= columns_) {
    throw std::out_of_range("cell (" + std::to_string(row) + ", " + std::to_string(column) +
                            ") is off the screen");
  }
  return cells_[row][column];
}

std::string Screen::line(int row) const {
  std::string text;
  for (const Cell& cell : cells_.at(row)) text += cell.ch;
  return text;
}

std::vector<std::string> Screen::lines() const {
  std::vector<std::string> out;
  for (int row = 0; row < rows(); ++row) out.push_back(line(row));
  return out;
}

std::optional<std::pair<int, int>> Screen::find(std::string_view needle) const {
  // An empty needle would otherwise match at the first cell.
  if (needle.empty()) return std::nullopt;
  for (int row = 0; row < rows(); ++row) {
    // Match at cell starts only, so that the column reported is a true cell column.
    std::string rest = line(row);
    // Byte position of the current cell in the row's text. It moves by each cell's own length,
    // since a cell may hold several bytes: after a box corner (3 bytes) and an "e" with its accent
    // (3 bytes), column 2 is at offset 6.
    size_t offset = 0;
    for (int column = 0; column < columns_; ++column) {
      if (rest.compare(offset, needle.size(), needle) == 0) return std::make_pair(row, column);
      offset += cells_[row][column].ch.size();
    }
  }
  return std::nullopt;
}

std::string Screen::dump() const {
  std::string border = "   +" + std::string(columns_, '-') + "+\n";
  std::string out = border;
  for (int row = 0; row < rows(); ++row) {
    char number[16];
    // The number is padded to two digits, which puts the bar under the border's '+' for rows 0 to
    // 99.
    std::snprintf(number, sizeof number, "%2d |", row);
    out += number + line(row) + "|\n";
  }
  return out + border;
}

}  // namespace e2e
