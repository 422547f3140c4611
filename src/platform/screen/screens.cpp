// The screen stack: opening, closing, and showing and taking field values.
#include "platform/screen/screens.h"

#include <algorithm>
#include <string_view>

#include "platform/screen/display.h"
#include "platform/screen/open_screen.h"
#include "platform/screen/screen_state.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"

namespace rt {
namespace detail {

// Holds the stack of open screens and moves values between variables and display cells.
// open_screen places a window, saves what lies under it and paints in a fixed order: background,
// colour areas, texts and frames, then menus. The order matters because an inherited colour is
// read from the cell as the earlier steps left it. index_fields runs before the painting, since
// field positions and input numbers come from the tables it fills. display() then formats
// variables into cells, update() parses entry texts back, and close_screen restores the saved
// cells, colour and cursor.
std::deque<OpenScreen>& screen_stack() {
  static std::deque<OpenScreen> stack;
  return stack;
}

// The pointer is good until that screen is closed; opening another screen does not move it,
// because a deque keeps its elements in place when one is added at the end.
OpenScreen* top_screen() {
  auto& st = screen_stack();
  return st.empty() ? nullptr : &st.back();
}

// Forgets the open screens without writing back their cells, colour or cursor, unlike
// close_screen.
void reset_screens() { screen_stack().clear(); }

namespace {

RepeatShape shape_of(const ScreenField& g) {
  return RepeatShape{g.down, g.across, g.row_step, g.col_step};
}

int element_in(const ScreenField& g) {
  if (!g.index.data) return 1;
  const int64_t k = load(g.index).integer();
  // An index outside the group falls back to element 1, so in a group of 6 both 0 and 7 give 1.
  // The range is tested before the cast, so a huge value cannot wrap into it.
  return (k < 1 || k > shape_of(g).count()) ? 1 : static_cast<int>(k);
}

// Every element of the field's group (just 1 outside groups).
int elements_of(const OpenScreen& s, int fi) {
  const int g = s.info[fi].group;
  return g < 0 ? 1 : shape_of(s.desc.fields[g]).count();
}

int width_of(const ScreenField& f, const Picture& picture) {
  switch (f.kind) {
    case FieldKind::Text:
    case FieldKind::Item:
      return static_cast<int>(f.text.size());
    case FieldKind::Display:
    case FieldKind::Entry:
    case FieldKind::Bar:
      // A picture wins over an explicit width.
      if (picture.valid()) return picture.width();
      if (f.width > 0) return f.width;
      // An entry with neither gets 0 and so becomes a bare stop; a display field or bar takes the
      // size of its variable.
      return f.kind == FieldKind::Entry ? 0 : f.var.size;
    case FieldKind::ColourArea:
      return f.width;
    case FieldKind::Pause:
      return 1;
    default:
      return 0;
  }
}

// Links fields to their repeat groups and items to their menus, parses pictures and registers the
// input fields.
void index_fields(OpenScreen& s) {
  const auto& fields = s.desc.fields;
  // One FieldInfo per field, under the same index, so info[i] describes fields[i].
  s.info.assign(fields.size(), FieldInfo{});
  int group = -1, menu = -1;
  for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
    const ScreenField& f = fields[i];
    FieldInfo& fi = s.info[i];
    if (f.kind == FieldKind::Repeat) {
      // Groups do not nest: a second Repeat replaces the first, and one EndRepeat closes whatever
      // is open.
      group = i;
      menu = -1;
      continue;
    }
    if (f.kind == FieldKind::EndRepeat) {
      group = -1;
      menu = -1;
      continue;
    }
    fi.group = group;
    if (!f.picture.empty()) fi.picture = Picture::parse(f.picture);
    fi.width = width_of(f, fi.picture);
    if (f.kind == FieldKind::Menu) {
      menu = i;
      // 0 means that no item is highlighted; load_menu raises it to at least 1.
      fi.current_item = 0;
    } else if (f.kind == FieldKind::Item) {
      if (menu >= 0) {
        fi.menu = menu;
        s.info[menu].items.push_back(i);
      }
    } else {
      menu = -1;
    }
    // Field number n is stops[n - 1]. The list Text, Entry, Display, Pause gives stops {1, 3}, so
    // field 2 is the Pause.
    if (is_input(f.kind)) s.stops.push_back(i);
  }
}

void save_under(OpenScreen& s) {
  s.under.clear();
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < s.cols; ++c) s.under.push_back(cell(s.origin.row + r, s.origin.col + c));
}

// Reads the cells in the row-by-row order save_under stored them, so the origin and size must not
// change in between.
void restore_under(const OpenScreen& s) {
  size_t i = 0;
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < s.cols; ++c) put_cell(s.origin.row + r, s.origin.col + c, s.under[i++]);
}

// Gives a rectangle an attribute and, when `fill`, blanks in it.
void paint_area(Position p, int height, int width, uint8_t attr, bool fill) {
  colour_area(p.row, p.col, height, width, attr);
  if (!fill) return;
  // The blanks are written in the current colour, so it is switched for the call and put back
  // afterwards.
  const uint8_t keep = current_colour();
  set_colour(attr);
  blank(p.row, p.col, height, width);
  set_colour(keep);
}

void paint_box(const ScreenField& f, Position p) {
  if (f.box.fill)
    paint_area(p, f.height, f.width, f.box.fill->resolve(cell(p.row, p.col).attr), true);
  if (f.box.shadow) {
    // A box at row 5, column 10, 4 high and 20 wide, gets its shadow on row 9, columns 11 to 30,
    // and on column 30, rows 6 to 9. Only attributes change, so the characters there stay
    // readable.
    paint_area({p.row + f.height, p.col + 1}, 1, f.width, kShadowColour, false);
    paint_area({p.row + 1, p.col + f.width}, f.height, 1, kShadowColour, false);
  }
}

// Colour areas and the areas of boxes, in list order.
void apply_colour_areas(OpenScreen& s) {
  for (int i = 0; i < static_cast<int>(s.desc.fields.size()); ++i) {
    const ScreenField& f = s.desc.fields[i];
    if (f.kind != FieldKind::ColourArea && f.kind != FieldKind::Box) continue;
    for (int k = 1; k <= elements_of(s, i); ++k) {
      // Each element is placed and resolved on its own, so an inherited colour is taken from that
      // element's first cell and may differ within a group.
      const Position p = field_position(s, i, k);
      if (f.kind == FieldKind::Box)
        paint_box(f, p);
      else
        paint_area(p, f.height, f.width, f.colour.resolve(cell(p.row, p.col).attr), f.fill);
    }
  }
}

// Writes a code page 437 text from `p` in `colour` (inherit: the attribute at `p`), leaving the
// unchanged cells as they are.
void draw_text(Position p, std::string_view text, Colour colour) {
  // One attribute serves the whole text, even where the cells under it differ in colour.
  const uint8_t attr = colour.resolve(cell(p.row, p.col).attr);
  for (size_t j = 0; j < text.size(); ++j) {
    // The column still advances, so "A", one unchanged cell and "B" from column 5 write columns 5
    // and 7.
    if (text[j] == kUnchanged) continue;
    put_cell(p.row, p.col + static_cast<int>(j), Cell{static_cast<uint8_t>(text[j]), attr});
  }
}

// The frame characters of a box line in code page 437: the top row's left corner, run and right
// corner, the side, and the bottom row's three.
struct FrameGlyphs {
  std::string top, side, bottom;
};

const FrameGlyphs& glyphs(BoxLine line) {
  // The rows must stay in the order of BoxLine, whose value is the index. The conversion runs
  // once, at the first call.
  static const FrameGlyphs kGlyphs[] = {
      {utf8_to_cp437("┌─┐"), utf8_to_cp437("│"), utf8_to_cp437("└─┘")},
      {utf8_to_cp437("╔═╗"), utf8_to_cp437("║"), utf8_to_cp437("╚═╝")},
      {utf8_to_cp437("█▀█"), utf8_to_cp437("█"), utf8_to_cp437("█▄█")},
      {utf8_to_cp437("▄▄▄"), utf8_to_cp437("█"), utf8_to_cp437("▀▀▀")},
  };
  return kGlyphs[static_cast<int>(line)];
}

std::string frame_row(const std::string& corners_and_run, int width) {
  // Width 5 gives a corner, three run characters and a corner. The width must be at least 2, or
  // the count would wrap to a huge size; draw_frame checks this first.
  return corners_and_run[0] + std::string(width - 2, corners_and_run[1]) + corners_and_run[2];
}

void draw_frame(const ScreenField& f, Position p) {
  if (f.height < 2 || f.width < 2) return;
  const FrameGlyphs& g = glyphs(f.box.line);
  const int bottom = p.row + f.height - 1;
  draw_text(p, frame_row(g.top, f.width), f.box.frame);
  // Covers the rows strictly between top and bottom, so a box of height 2 has no side characters.
  for (int r = p.row + 1; r < bottom; ++r) {
    draw_text({r, p.col}, g.side, f.box.frame);
    draw_text({r, p.col + f.width - 1}, g.side, f.box.frame);
  }
  draw_text({bottom, p.col}, frame_row(g.bottom, f.width), f.box.frame);
}

// Texts and the frames of boxes, in list order.
void draw_texts(OpenScreen& s) {
  for (int i = 0; i < static_cast<int>(s.desc.fields.size()); ++i) {
    const ScreenField& f = s.desc.fields[i];
    if (f.kind != FieldKind::Text && f.kind != FieldKind::Box) continue;
    for (int k = 1; k <= elements_of(s, i); ++k) {
      const Position p = field_position(s, i, k);
      if (f.kind == FieldKind::Box)
        draw_frame(f, p);
      else
        draw_text(p, f.text, f.colour);
    }
  }
}

void resolve_field_colours(OpenScreen& s) {
  for (int i = 0; i < static_cast<int>(s.desc.fields.size()); ++i) {
    const ScreenField& f = s.desc.fields[i];
    if (f.kind == FieldKind::Text || f.kind == FieldKind::ColourArea ||
        f.kind == FieldKind::Repeat || f.kind == FieldKind::EndRepeat || f.kind == FieldKind::Box)
      continue;
    // Must follow the drawing of areas and texts, whose attributes it reads. Element 1 stands for
    // the whole group, so a repeated field keeps one colour wherever it is shown.
    const Position p = field_position(s, i, 1);
    FieldInfo& fi = s.info[i];
    fi.attr = f.colour.resolve(cell(p.row, p.col).attr);
    fi.selected = f.selected.resolve(fi.attr);
  }
  // Items without a selected colour of their own take their menu's.
  for (int i = 0; i < static_cast<int>(s.desc.fields.size()); ++i) {
    FieldInfo& fi = s.info[i];
    // A negative attr means no selected colour was given. The menu's colour is resolved against
    // the item's own normal attribute, not the menu's.
    if (fi.menu >= 0 && s.desc.fields[i].selected.attr < 0 &&
        s.desc.fields[fi.menu].selected.attr >= 0)
      fi.selected = s.desc.fields[fi.menu].selected.resolve(fi.attr);
  }
}

void show_in(const Position& p, const std::string& text, uint8_t attr) {
  show(p.row, p.col, text, attr);
}

}  // namespace

// Reads the index variable again on each call, so changing it moves the group's fields to another
// element at the next draw or read.
int element_of(const OpenScreen& s, int fi) {
  const int g = s.info[fi].group;
  return g < 0 ? 1 : element_in(s.desc.fields[g]);
}

Position field_position(const OpenScreen& s, int fi, int element) {
  const ScreenField& f = s.desc.fields[fi];
  // Both positions count from 1, hence the - 1: row 2, column 3 in a window at 8,7 is display cell
  // 9,9.
  Position p{s.origin.row + f.row - 1, s.origin.col + f.col - 1};
  const int g = s.info[fi].group;
  if (g >= 0) {
    const Position off = repeat_offset(shape_of(s.desc.fields[g]), element);
    p.row += off.row;
    p.col += off.col;
  }
  return p;
}

Position field_position(const OpenScreen& s, int fi) {
  return field_position(s, fi, element_of(s, fi));
}

void draw_field(OpenScreen& s, int fi, bool selected) {
  const ScreenField& f = s.desc.fields[fi];
  FieldInfo& info = s.info[fi];
  const uint8_t attr = selected ? info.selected : info.attr;
  switch (f.kind) {
    case FieldKind::Display:
    case FieldKind::Entry:
    case FieldKind::Bar: {
      if (info.width <= 0) return;
      info.editing.reset();  // the value shown replaces any typing
      std::string shown;
      if (!f.var.data) {
        shown = screen_text(s, fi);  // no variable: recolour what is there
      } else if (info.picture.valid()) {
        shown = format(info.picture, load(f.var));
      } else {
        // Without a picture the text is cut or padded to the field's width, so a shorter value
        // wipes out the rest of a longer one.
        shown = load(f.var).text();
        shown.resize(info.width, ' ');
      }
      show_in(field_position(s, fi), shown, attr);
      return;
    }
    // `selected` plays no part for a menu: current_item alone decides which item is highlighted,
    // and 0 matches none.
    case FieldKind::Menu:
      for (size_t j = 0; j < info.items.size(); ++j) {
        const int item = info.items[j];
        const bool on = static_cast<int>(j) + 1 == info.current_item;
        show_in(field_position(s, item), s.desc.fields[item].text,
                on ? s.info[item].selected : s.info[item].attr);
      }
      return;
    default:
      return;
  }
}

std::string screen_text(const OpenScreen& s, int fi) {
  const Position p = field_position(s, fi);
  std::string text;
  for (int c = 0; c < s.info[fi].width; ++c) text += static_cast<char>(cell(p.row, p.col + c).ch);
  return text;
}

void store_menu(OpenScreen& s, int menu) {
  const ScreenField& f = s.desc.fields[menu];
  const FieldInfo& info = s.info[menu];
  if (!f.var.data || info.current_item < 1) return;
  if (f.var.is_text() && f.var.size == 1) {
    // A one-character variable takes the first character of the item's text.
    const std::string& t = s.desc.fields[info.items[info.current_item - 1]].text;
    // Leading blanks are skipped, so " Quit" stores "Q"; an item of nothing but blanks stores a
    // blank.
    const size_t first = t.find_first_not_of(' ');
    store(f.var, Value(first == std::string::npos ? std::string(" ") : t.substr(first, 1)));
  } else {
    store(f.var, Value(info.current_item));
  }
}

// Reads a menu's variable into its highlighted item: a number, or the item whose text begins with
// the character a one-character variable holds.
void load_menu(OpenScreen& s, int menu) {
  const ScreenField& f = s.desc.fields[menu];
  FieldInfo& info = s.info[menu];
  const int n = static_cast<int>(info.items.size());
  if (n == 0) return;
  // The first item is the default. A variable that matches no item, or a number out of range,
  // leaves the highlight where it was.
  if (info.current_item < 1) info.current_item = 1;
  if (!f.var.data) return;
  if (f.var.is_text() && f.var.size == 1) {
    // Case is ignored and the first match wins: 'q' finds "Quit", and a later store_menu writes
    // back 'Q' as the item spells it.
    const char want = upper(f.var.data[0]);
    for (int j = 0; j < n; ++j) {
      const std::string& t = s.desc.fields[info.items[j]].text;
      const size_t first = t.find_first_not_of(' ');
      if (first != std::string::npos && upper(t[first]) == want) {
        info.current_item = j + 1;
        return;
      }
    }
    return;
  }
  const int64_t k = load(f.var).integer();
  if (k >= 1 && k <= n) info.current_item = static_cast<int>(k);
}

}  // namespace detail

using detail::OpenScreen;

void open_screen(const ScreenDesc& screen) {
  auto& stack = detail::screen_stack();
  // Near the current field of the screen below: its place and width; without one, the cursor.
  PlacementRequest near{0, 0, true, cursor_row(), cursor_col(), 0};
  // `field` counts from 1, and 0 means no current field. This must look at the stack before the
  // new screen is pushed, while the screen below is still on top.
  if (const OpenScreen* below = detail::top_screen(); below && below->field > 0) {
    const int fi = below->stops[below->field - 1];
    const Position p = detail::field_position(*below, fi);
    near.row = p.row;
    near.col = p.col;
    near.field_width = below->info[fi].width;
  }

  OpenScreen s;
  s.desc = screen;
  // Colour and cursor are noted before anything is painted, as close_screen puts these values
  // back.
  s.colour_before = current_colour();
  s.cursor_row_before = cursor_row();
  s.cursor_col_before = cursor_col();
  s.cursor_visible_before = cursor_visible();
  // Both sizes must be positive for a window; otherwise the size and origin keep the defaults of
  // OpenScreen.
  if (screen.rows > 0 && screen.cols > 0) {
    s.rows = std::min(screen.rows, kRows);
    s.cols = std::min(screen.cols, kCols);
    PlacementRequest req{s.rows, s.cols, false, screen.row, screen.col, 0};
    if (screen.near_field) req = near;
    // `near` was built with zero sizes, so the clamped ones are filled in after it may have
    // replaced the request.
    req.height = s.rows;
    req.width = s.cols;
    s.origin = place_window(req);
  }
  if (screen.save_display) s.whole = std::make_unique<CellGrid>(cells());
  // Needs the final origin and size, and must come before the first blank or the old cells would
  // be lost.
  detail::save_under(s);

  // An inherited colour is that of the cell the window's top-left corner covers.
  const uint8_t attr = screen.colour.resolve(cell(s.origin.row, s.origin.col).attr);
  set_colour(attr);
  if (!screen.keep_background) blank(s.origin.row, s.origin.col, s.rows, s.cols);

  detail::index_fields(s);
  detail::apply_colour_areas(s);
  detail::draw_texts(s);
  detail::resolve_field_colours(s);
  // Menu items show without a highlight until their menu is active or displayed.
  for (int i = 0; i < static_cast<int>(s.desc.fields.size()); ++i)
    if (s.desc.fields[i].kind == FieldKind::Menu) detail::draw_field(s, i, false);
  // Pushed last, once fully built; `s` is moved from and must not be used after this.
  stack.push_back(std::move(s));
}

void close_screen() {
  auto& stack = detail::screen_stack();
  if (stack.empty()) {
    fatal("Screen closed when no screen is open");
    // Keeps the code below from taking the back of an empty stack should fatal return.
    return;
  }
  OpenScreen& s = stack.back();
  // The full copy also undoes changes outside the window. Its indexes start at 0, the display's at
  // 1.
  if (s.whole) {
    for (int r = 1; r <= kRows; ++r)
      for (int c = 1; c <= kCols; ++c) put_cell(r, c, (*s.whole)[r - 1][c - 1]);
  } else {
    detail::restore_under(s);
  }
  set_colour(s.colour_before);
  if (s.cursor_visible_before)
    place_cursor(s.cursor_row_before, s.cursor_col_before);
  else
    hide_cursor();
  // Must stay last, because `s` refers to the element removed here.
  stack.pop_back();
}

int open_screen_count() { return static_cast<int>(detail::screen_stack().size()); }

Position screen_origin() {
  const OpenScreen* s = detail::top_screen();
  return s ? s->origin : Position{};
}

std::string screen_help() {
  const OpenScreen* s = detail::top_screen();
  return s ? s->desc.help : std::string();
}

int field_count() {
  const OpenScreen* s = detail::top_screen();
  return s ? static_cast<int>(s->stops.size()) : 0;
}

int field_number(std::string_view name) {
  const OpenScreen* s = detail::top_screen();
  if (!s) return 0;
  // Names are compared exactly, and the first match wins when two input fields share one.
  for (size_t n = 0; n < s->stops.size(); ++n)
    if (s->desc.fields[s->stops[n]].name == name) return static_cast<int>(n) + 1;
  return 0;
}

namespace {

void display_one(OpenScreen& s, int fi) {
  const FieldKind k = s.desc.fields[fi].kind;
  // The variable is read into the highlight first, so that the drawing below shows its item.
  if (k == FieldKind::Menu) detail::load_menu(s, fi);
  // A bar without a variable has no value to show and is left out, as are pauses.
  if (k == FieldKind::Display || k == FieldKind::Entry || k == FieldKind::Menu ||
      (k == FieldKind::Bar && s.desc.fields[fi].var.data))
    detail::draw_field(s, fi, false);
}

// False when the field's picture refuses its text (the variable keeps its value).
bool update_one(OpenScreen& s, int fi) {
  const ScreenField& f = s.desc.fields[fi];
  const detail::FieldInfo& info = s.info[fi];
  if (f.kind == FieldKind::Menu) {
    detail::store_menu(s, fi);
  } else if (f.kind == FieldKind::Entry && f.var.data && info.picture.valid()) {
    // Entries lacking a variable or a picture never get here and count as accepted.
    return parse_into(detail::entry_picture(s, fi), detail::entry_text(s, fi), f.var);
  }
  return true;
}

}  // namespace

void display() {
  OpenScreen* s = detail::top_screen();
  if (!s) return;
  // Walks the whole list rather than the stops, which is how Display fields, having no number, get
  // drawn.
  for (int i = 0; i < static_cast<int>(s->desc.fields.size()); ++i) display_one(*s, i);
}

void display(int field) {
  OpenScreen* s = detail::top_screen();
  if (!s || field < 1 || field > static_cast<int>(s->stops.size())) return;
  display_one(*s, s->stops[field - 1]);
}

int update() {
  OpenScreen* s = detail::top_screen();
  if (!s) return 0;
  int refused = 0;
  // Goes on after a refusal: if fields 2 and 4 of 5 are refused, the others are still taken and
  // the result is 2.
  for (int n = 1; n <= static_cast<int>(s->stops.size()); ++n)
    if (!update_one(*s, s->stops[n - 1]) && refused == 0) refused = n;
  return refused;
}

bool update(int field) {
  OpenScreen* s = detail::top_screen();
  // With no open screen or a number out of range nothing is refused, so the answer is true.
  if (!s || field < 1 || field > static_cast<int>(s->stops.size())) return true;
  return update_one(*s, s->stops[field - 1]);
}

}  // namespace rt
