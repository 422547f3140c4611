// Internal to the screen layer: an open screen with what it saved, its resolved colours, its
// stops and the state of its field loop, and the drawing helpers the loop and the display share.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/screen/driver.h"
#include "platform/screen/entry_editor.h"
#include "platform/screen/layout.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/picture.h"

namespace rt::detail {

struct FieldInfo {
  uint8_t attr = 0x07;      // normal colour, modifiers applied
  uint8_t selected = 0x70;  // colour while active
  Picture picture;          // Display, Entry, Bar
  int width = 0;            // cells the field covers
  int group = -1;           // index of its Repeat field, or -1
  int menu = -1;            // Item: index of its Menu field
  std::vector<int> items;   // Menu: indexes of its items
  int current_item = 0;     // Menu: the highlighted item (0: none yet)
  // Entry: the editing an alerted key or Esc interrupted, taken up again when the field is next
  // entered; showing the field's value or taking its text ends it.
  std::optional<EntryEditor> editing;
};

struct OpenScreen {
  ScreenDesc desc;
  Position origin;  // top-left display cell
  int rows = kRows;
  int cols = kCols;
  uint8_t colour_before = 0x07;
  int cursor_row_before = 1, cursor_col_before = 1;
  bool cursor_visible_before = false;
  std::vector<Cell> under;          // the cells the window covers, row by row
  std::unique_ptr<CellGrid> whole;  // the whole display, when the screen saves it
  std::vector<FieldInfo> info;      // one per field of desc
  std::vector<int> stops;           // field indexes of the input fields; field n is stops[n-1]

  // Field loop.
  int next = 1;             // the field the next accept starts with
  int field = 0;            // the current field (the one the last accept ended in); 0 before
  int chosen = 0;           // the item chosen in the last menu completed
  bool select_all = false;  // pass the fields without waiting until one refuses its value
  bool changed = false;     // the last accept's field was typed into
  std::vector<std::pair<int, int>> alerts;  // key ranges that end the loop
};

// The open screens, the top one last. A deque: opening a screen on top (a help window during a
// field loop) leaves the screens below where they are.
std::deque<OpenScreen>& screen_stack();
// The top screen, or nullptr.
OpenScreen* top_screen();

// The element of the repeat group a field belongs to that is current (its index variable, 1 when
// outside the group's range or without one); 1 outside groups.
int element_of(const OpenScreen& s, int field_index);
// The display position of a field at its current element.
Position field_position(const OpenScreen& s, int field_index);
// The display position of a field at a given element.
Position field_position(const OpenScreen& s, int field_index, int element);
// Shows a field's value (Display, Entry, Bar) or its items (Menu) at its current element, in its
// normal or its selected colour.
void draw_field(OpenScreen& s, int field_index, bool selected);
// The text on the display under a field at its current element.
std::string screen_text(const OpenScreen& s, int field_index);
// An entry field's whole text, as wide as its value (a field may show only the start of a longer
// text variable): the interrupted editing's text; else, when the display shows the start of the
// variable, the variable's text; else the text on the display.
std::string entry_text(const OpenScreen& s, int field_index);
// The picture an entry field's text is read with: for a text field narrower than its variable, a
// text picture as wide as the variable, so that nothing beyond the shown part is cut.
Picture entry_picture(const OpenScreen& s, int field_index);
// Highlights the item a menu's variable names (a number, or the item whose text begins with
// the character a one-character variable holds); item 1 when the menu had no highlight yet.
void load_menu(OpenScreen& s, int menu_index);
// Stores the chosen item of a menu into its variable.
void store_menu(OpenScreen& s, int menu_index);

}  // namespace rt::detail
