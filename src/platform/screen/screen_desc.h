// Screens as data: a screen's size, place, colour and flags, and its ordered list of fields, as
// procedures write them in tables (one field per line, rows and columns relative to the window).
//
// Texts given to the builders are UTF-8 (box characters, blocks and arrows included) and are kept
// as code page 437. In a constant text the byte kUnchanged (written with unchanged(n)) leaves the
// cell below as it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen/colour.h"
#include "platform/value/field.h"
#include "platform/value/var.h"

namespace rt {

inline constexpr char kUnchanged = '\0';
// A run of `n` unchanged cells, to splice into a text.
inline std::string unchanged(int n) { return std::string(n > 0 ? n : 0, kUnchanged); }
// A run of `n` copies of one character, in UTF-8 like the texts it goes into.
std::string run(std::string_view utf8_char, int n);

enum class FieldKind : uint8_t {
  Text,        // constant text drawn when the screen opens
  Display,     // shows a variable, never edited
  Entry,       // edits a variable; without a picture it only marks a stop in the field order
  Menu,        // a list of the menu items that follow it
  Item,        // one choice of the menu before it
  Pause,       // waits for one key
  Bar,         // the selection bar moved over the rows of a repeat group
  ColourArea,  // a rectangle whose cells get an attribute
  Repeat,      // starts a repeat group: the fields up to the matching EndRepeat repeat
  EndRepeat,
  Box,  // a frame, with the area it encloses filled and a shadow when it says so
};

// True for the kinds the user stops at: entries, menus, pauses and the selection bar.
inline constexpr bool is_input(FieldKind kind) {
  return kind == FieldKind::Entry || kind == FieldKind::Menu || kind == FieldKind::Pause ||
         kind == FieldKind::Bar;
}

// Entry options, combined with |.
enum class Opt : uint8_t {
  kNone = 0,
  kRequired = 1,   // an empty or all-blank value is not accepted
  kUpper = 2,      // letters become capitals, also the value when editing starts
  kTrimLeft = 4,   // leading blanks are removed when the field is left
  kNumLock = 8,    // Num Lock on while editing (the terminal driver has no say over it)
  kOvertype = 16,  // typing replaces the character under the cursor
  kInsert = 32,    // typing inserts; a character that would fall off the end is refused
};
constexpr Opt operator|(Opt a, Opt b) {
  return static_cast<Opt>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool has(Opt set, Opt o) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(o)) != 0;
}

// The characters of a box's frame.
enum class BoxLine : uint8_t {
  kSingle,      // ┌─┐ │ └─┘
  kDouble,      // ╔═╗ ║ ╚═╝
  kBlock,       // █▀█ █ █▄█: full blocks, half blocks along the top and bottom
  kInnerBlock,  // ▄▄▄ █ ▀▀▀: the top and bottom rows' halves that face the inside
};

// The colour of a box's shadow: dark grey on black, over the characters already there.
inline constexpr uint8_t kShadowColour = 0x08;

// How a box is drawn. Its area is filled with blanks in `fill` (when given) among the colour
// areas, in list order; its frame is drawn among the texts, in list order, each run of frame
// characters in `frame` (inherit: the attribute at the run's first cell). The shadow colours the
// row below the box and the column right of it, one cell down and across (the window must hold
// them).
struct BoxStyle {
  BoxLine line = BoxLine::kSingle;
  Colour frame{};                // default: inherit
  std::optional<Colour> fill{};  // default: the inside is left as it is
  bool shadow = false;
};

struct ScreenField {
  FieldKind kind = FieldKind::Text;
  int row = 1;
  int col = 1;
  Colour colour;             // default: inherit
  SelectedColour selected;   // Entry, Menu, Item, Bar; default: reverse
  std::string text;          // Text and Item: code page 437 text
  std::string name;          // Entry: the field name used for help and to find the field
  std::string picture;       // Display, Entry, Bar: "@s20", "@n5" ...
  int width = 0;             // Display/Bar without picture; ColourArea, Box
  int height = 0;            // ColourArea, Box
  bool fill = false;         // ColourArea: also write blanks
  BoxStyle box;              // Box
  Ref var;                   // Display, Entry, Menu, Bar
  Opt options = Opt::kNone;  // Entry
  // Repeat
  int down = 1, across = 1, row_step = 1, col_step = 0;
  Ref index;  // holds the current element's number; optional
};

// A screen: a full screen (rows == 0) or a window of rows x cols. An aggregate: a procedure
// writes its window with designated initializers in this order
// ({.rows = 7, .cols = 69, .row = 8, .col = 7, .colour = 0x17, .help = "MESSAGE"}).
struct ScreenDesc {
  int rows = 0;
  int cols = 0;
  int row = 1;              // wanted top row (window)
  int col = 1;              // wanted left column (window)
  bool near_field = false;  // place the window near the current field instead
  Colour colour{};          // default: inherit
  bool keep_background = false;
  bool save_display = false;
  std::string help{};  // help identifier
  std::vector<ScreenField> fields{};
};

// Builders for the lines of a screen table.
ScreenField text(int row, int col, std::string_view utf8, Colour colour = {});
ScreenField display_field(int row, int col, std::string_view picture, Ref var, Colour colour = {});
ScreenField display_field(int row, int col, std::string_view picture, const Var& var,
                          Colour colour = {});
ScreenField entry_field(int row, int col, std::string_view picture, Ref var, std::string_view name,
                        Opt options = Opt::kNone, Colour colour = {}, SelectedColour selected = {});
ScreenField entry_field(int row, int col, std::string_view picture, const Var& var,
                        std::string_view name, Opt options = Opt::kNone, Colour colour = {},
                        SelectedColour selected = {});
// A stop with no input (a sentinel): an entry field without picture.
ScreenField stop_field(int row, int col, std::string_view name = "");
// A menu; `var` (optional) receives the chosen item's number, or its first character when it is
// a one-character text.
ScreenField menu_field(int row, int col, Ref var = {}, Colour colour = {},
                       SelectedColour selected = {});
ScreenField menu_field(int row, int col, const Var& var, Colour colour = {},
                       SelectedColour selected = {});
ScreenField menu_item(int row, int col, std::string_view utf8, Colour colour = {},
                      SelectedColour selected = {});
ScreenField pause_field(int row, int col);
ScreenField selection_bar(int row, int col, std::string_view picture, Ref var,
                          SelectedColour selected = {});
// A bar without a variable: it colours `width` cells and keeps their characters.
ScreenField selection_bar(int row, int col, int width, SelectedColour selected = {});
ScreenField colour_area(int row, int col, int height, int width, Colour colour, bool fill = false);
// A box whose frame spans `height` rows from `row` and `width` columns from `col` (both at least
// 2); the rows between its top and bottom get the side characters.
ScreenField box(int row, int col, int height, int width, BoxStyle style = {});
ScreenField repeat_group(int down, int across, int row_step, int col_step, Ref index = {});
ScreenField repeat_group(int down, int across, int row_step, int col_step, const Var& index);
ScreenField end_repeat();

}  // namespace rt
