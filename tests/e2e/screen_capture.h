// A captured terminal screen: the character and the colours of every cell, parsed from the text
// with SGR colour sequences that `tmux capture-pane -e` prints.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

// Colours are -1 for the terminal's default, 0..255 for the palette (0..7 the standard colours,
// 8..15 their bright forms) and true_colour(r, g, b) for 24-bit colours.
constexpr int kDefaultColour = -1;
constexpr int true_colour(int r, int g, int b) { return 0x1000000 | (r << 16) | (g << 8) | b; }
namespace colour {
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6;
constexpr int kWhite = 7, kBright = 8;  // kBright + kBlue is bright blue
}  // namespace colour

struct CellStyle {
  int fg = kDefaultColour;
  int bg = kDefaultColour;
  bool bold = false;
  bool dim = false;
  bool italic = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
  bool hidden = false;
  bool operator==(const CellStyle&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CellStyle& style);

// Applies the parameters of one SGR sequence (the text between "ESC [" and "m", for example
// "1;38;5;196") to `style`, as a terminal would. Parameters may be split by ';' or ':'; an empty
// list is a reset. Unknown parameters are skipped; a colour sequence cut short changes nothing.
void apply_sgr(CellStyle& style, std::string_view params);

struct Cell {
  std::string ch = " ";  // the UTF-8 text of the cell (one code point and any combining marks)
  CellStyle style;
};

class Screen {
 public:
  // Parses captured text: one line per row, SGR sequences carried from row to row, other escape
  // sequences skipped. Every code point takes one cell; rows and columns past the captured text
  // are blank in the default style; text past `columns` or past `rows` lines is dropped.
  static Screen parse(std::string_view captured, int rows, int columns);

  int rows() const { return static_cast<int>(cells_.size()); }
  int columns() const { return columns_; }
  // A cell; throws std::out_of_range for a position off the screen.
  const Cell& cell(int row, int column) const;
  const CellStyle& style(int row, int column) const { return cell(row, column).style; }
  // Row `row` as exactly columns() cells of text (trailing blanks kept).
  std::string line(int row) const;
  std::vector<std::string> lines() const;
  // The first place (row, column) where `text` stands within one row, if any.
  std::optional<std::pair<int, int>> find(std::string_view text) const;
  bool contains(std::string_view text) const { return find(text).has_value(); }
  // The whole screen framed, with row numbers, for failure messages.
  std::string dump() const;

 private:
  int columns_ = 0;
  std::vector<std::vector<Cell>> cells_;
};

}  // namespace e2e
