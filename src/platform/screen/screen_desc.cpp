// Builders for the lines of screen tables.
#include "platform/screen/screen_desc.h"

#include "platform/value/cp437.h"

namespace rt {

// Makes the ScreenField records that form a screen table; nothing is drawn or range-checked here.
// Each builder starts from a default field, sets its kind and the members that kind needs, and
// leaves the others at the struct's defaults, which later code reads as "not given". Constant
// texts become code page 437 on the way in, so one byte stands for one cell from then on. The
// overloads taking a Var pass its ref() to the Ref overloads, so each kind is filled in at one
// place.
std::string run(std::string_view utf8_char, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += utf8_char;
  return out;
}

ScreenField text(int row, int col, std::string_view utf8, Colour colour) {
  ScreenField f;
  f.kind = FieldKind::Text;
  f.row = row;
  f.col = col;
  // The converted length is the field's width in cells: "┌─┐" is nine bytes in UTF-8 and three
  // here. A text with unchanged cells must arrive with its full length, since a plain C string
  // ends at its first zero byte.
  f.text = utf8_to_cp437(utf8);
  f.colour = colour;
  return f;
}

ScreenField display_field(int row, int col, std::string_view picture, Ref var, Colour colour) {
  ScreenField f;
  f.kind = FieldKind::Display;
  f.row = row;
  f.col = col;
  f.picture = picture;
  f.var = var;
  f.colour = colour;
  return f;
}

ScreenField display_field(int row, int col, std::string_view picture, const Var& var,
                          Colour colour) {
  return display_field(row, col, picture, var.ref(), colour);
}

ScreenField entry_field(int row, int col, std::string_view picture, Ref var, std::string_view name,
                        Opt options, Colour colour, SelectedColour selected) {
  ScreenField f;
  f.kind = FieldKind::Entry;
  f.row = row;
  f.col = col;
  f.picture = picture;
  f.var = var;
  f.name = name;
  f.options = options;
  f.colour = colour;
  f.selected = selected;
  return f;
}

ScreenField entry_field(int row, int col, std::string_view picture, const Var& var,
                        std::string_view name, Opt options, Colour colour,
                        SelectedColour selected) {
  return entry_field(row, col, picture, var.ref(), name, options, colour, selected);
}

ScreenField stop_field(int row, int col, std::string_view name) {
  // Without a picture the width comes out as 0, so draw_field skips it and update_one accepts it
  // untouched, yet as an Entry it still takes a number among the input fields.
  return entry_field(row, col, "", Ref{}, name);
}

ScreenField menu_field(int row, int col, Ref var, Colour colour, SelectedColour selected) {
  ScreenField f;
  f.kind = FieldKind::Menu;
  f.row = row;
  f.col = col;
  f.var = var;
  f.colour = colour;
  f.selected = selected;
  return f;
}

ScreenField menu_field(int row, int col, const Var& var, Colour colour, SelectedColour selected) {
  return menu_field(row, col, var.ref(), colour, selected);
}

// An item belongs to the menu before it only while nothing but items stand between them; any other
// kind of field ends the menu's list.
ScreenField menu_item(int row, int col, std::string_view utf8, Colour colour,
                      SelectedColour selected) {
  ScreenField f;
  f.kind = FieldKind::Item;
  f.row = row;
  f.col = col;
  f.text = utf8_to_cp437(utf8);
  f.colour = colour;
  f.selected = selected;
  return f;
}

ScreenField pause_field(int row, int col) {
  ScreenField f;
  f.kind = FieldKind::Pause;
  f.row = row;
  f.col = col;
  return f;
}

ScreenField selection_bar(int row, int col, std::string_view picture, Ref var,
                          SelectedColour selected) {
  ScreenField f;
  f.kind = FieldKind::Bar;
  f.row = row;
  f.col = col;
  f.picture = picture;
  f.var = var;
  f.selected = selected;
  return f;
}

ScreenField selection_bar(int row, int col, int width, SelectedColour selected) {
  // With no picture the width set below is used, and with no variable draw_field reads the cells
  // back and rewrites them in the bar's colour.
  ScreenField f = selection_bar(row, col, "", Ref{}, selected);
  f.width = width;
  return f;
}

ScreenField colour_area(int row, int col, int height, int width, Colour colour, bool fill) {
  ScreenField f;
  f.kind = FieldKind::ColourArea;
  f.row = row;
  f.col = col;
  f.height = height;
  f.width = width;
  f.colour = colour;
  f.fill = fill;
  return f;
}

// Colours come from `style`, not from the field's own colour. A height or width below 2 leaves out
// the frame, but a fill or shadow is still painted.
ScreenField box(int row, int col, int height, int width, BoxStyle style) {
  ScreenField f;
  f.kind = FieldKind::Box;
  f.row = row;
  f.col = col;
  f.height = height;
  f.width = width;
  f.box = style;
  return f;
}

// The group has no position of its own: its steps are added to the row and column of each field
// inside it.
ScreenField repeat_group(int down, int across, int row_step, int col_step, Ref index) {
  ScreenField f;
  f.kind = FieldKind::Repeat;
  f.down = down;
  f.across = across;
  f.row_step = row_step;
  f.col_step = col_step;
  f.index = index;
  return f;
}

ScreenField repeat_group(int down, int across, int row_step, int col_step, const Var& index) {
  return repeat_group(down, across, row_step, col_step, index.ref());
}

ScreenField end_repeat() {
  ScreenField f;
  f.kind = FieldKind::EndRepeat;
  return f;
}

}  // namespace rt
