// The field loop of the top screen: accept() lets the user work in one field at a time and returns
// to the procedure when that field is done, when an alerted key is pressed, or on Esc.
//
// How a field ends:
//   - Enter, Tab (and Down, except in a vertical menu) complete it and the next accept() goes to
//     the following field (after the last, field 1). Up and Shift-Tab (Left and Right stay in a
//     horizontal menu) take the field's value and go back a field without returning.
//   - An entry field with a picture takes the typed text through the picture into its variable
//     and shows it formatted; a text the picture refuses, or a blank text in a required field,
//     beeps and stays. Trim left and upper case apply to the text taken. A character typed
//     before any other key replaces the whole text (EntryEditor has the editing keys). A text
//     field narrower than its text variable edits the variable's whole text, showing the part
//     around the cursor, so that nothing beyond the shown part is cut.
//   - An entry field without a picture is a stop only: accept() returns from it at once, the last
//     key code being the key that led there.
//   - A menu: arrows move the highlight (wrapping), Home and End go to the first and last item,
//     Enter chooses, a letter chooses the item that begins with it (several such items: the
//     highlight goes to the next of them). The highlight starts on the item the menu's variable
//     names (when first active or after display()) and otherwise stays where the user left it,
//     also after an alerted key or Esc. The chosen item's number (or, for a one-character
//     text variable, its first character) is stored in the menu's variable.
//   - A pause field ends on any key.
//   - A selection bar moves with Up and Down (Left and Right by a column of the group) over the
//     elements of its repeat group, setting the group's index variable; Enter ends it.
//   - An alerted key ends any field without taking its value; the next accept() stays in it.
//     In an entry field the typing is kept and taken up again where it was (cursor, shown part)
//     by the next accept() in that field, by update(), and by a pass of select_all().
//   - Esc, when not alerted, does the same: the field's typed text stays on the screen and the
//     variable keeps its value (display() shows the value again and drops the typing;
//     field_changed() tells whether there was typing to undo).
//   - The help key code (7000), when not alerted, calls the help handler with the screen's help
//     identifier and the field stays.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rt {

// Runs the loop from the selected field (field 1 after opening) until a field is done, and
// returns the number of the current field. With no screen open: fatal stop, returns 0. A screen
// without input fields waits for one key.
int accept();

// The current field: the one the last accept() ended in (0 before the first accept()).
int current_field();
// The number of the item chosen in the last menu completed (0: none).
int chosen_item();
// The item highlighted in the menu that is the current field of the top screen, also while the
// loop waits in it (the idle procedure shows help for it); 0 when the current field is no menu.
int highlighted_item();
// True when the user changed the text of the field the last accept() ended in (typing that an
// alerted key interrupted and this accept() took up included).
bool field_changed();

// The field the next accept() starts with. 0 means the current field; a number beyond the fields
// is held within 1..field_count(). It ends a pass of select_all() under way.
void select_field(int field);
// Completes the screen: from the selected field on, each accept() passes one field without a key
// (last key code 0) taking the value on the screen, until a field refuses its value (it then beeps,
// with the notice of a refused date or time, waits for the user with the text and the pass stops)
// or the last field has been passed.
void select_all();

// Keys that end the field loop. Up to 16 ranges per screen; more is a fault of the procedure
// (fatal stop, the range is ignored).
void alert(int key);
void alert(int first, int last);
void clear_alerts();
bool alerted(int key);

// What the field loop has to tell the user beyond a beep, about a key an entry field refuses:
// "Character not available: Ł" for a character that code page 437 lacks, and about a value its
// date or time picture refuses when the field is left: "Invalid date", "Invalid time". The text is UTF-8, as it
// may name such a character. When the field is left the notice no longer holds: the handler then
// gets an empty text. Without a handler there is only the beep.
void set_notice_handler(std::function<void(std::string_view utf8)> handler);

// What the help key does when not alerted; it receives the help identifier of the top screen.
// The handler must close every screen it opens before it returns.
void set_help_handler(std::function<void(const std::string& help)> handler);

}  // namespace rt
