// The virtual screen: 25 x 80 cells, the one truth of what the display shows, with the current
// colour, the cursor and the operations procedures use to draw directly. A driver presents it.
//
// Rows and columns are 1-based. Texts are code page 437 bytes. Every drawing operation clips at the
// display's edges: cells outside rows 1..25 or columns 1..80 are never touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screen/driver.h"

namespace rt {

// Starts the screen layer on `driver` (not owned; it must outlive stop_screen()): a blank display
// in light grey on black, the cursor hidden, no screens open, no alerts, no key aliases, last key
// code 0, no idle procedure, no help handler, overtype as the user's typing mode. Starting again
// discards all of that state.
void start_screen(Driver& driver);
// Presents the display one last time and detaches the driver.
void stop_screen();
bool screen_started();
// The attached driver. Calling it before start_screen() is a fault of the program (fatal stop).
Driver& screen_driver();

// Hands the cells and cursor to the driver (drawing only what changed). Key reads do this by
// themselves before they wait.
void refresh();

const CellGrid& cells();
// The cell at a position; outside the display a blank light-grey cell.
Cell cell(int row, int col);
void put_cell(int row, int col, Cell cell);

// The colour that show() and blank() use. Opening a screen sets it to the screen's colour; closing
// the screen gives back the colour in force before it opened.
void set_colour(uint8_t attr);
uint8_t current_colour();

// Writes `text` from (row, col) rightwards in the current colour, or in `attr`.
void show(int row, int col, std::string_view text);
void show(int row, int col, std::string_view text, uint8_t attr);
// Writes a UTF-8 text in `attr`: each character of the code page as its code, any other as a cell
// that shows it (Cell::foreign), followed by a blank cell when it is a wide one.
void show_unicode(int row, int col, std::string_view utf8, uint8_t attr);
// Fills a rectangle with blanks in the current colour.
void blank(int row, int col, int height, int width);
// Moves the rows of a rectangle up by `lines` (down when negative). Rows moved away from are left
// blank, keeping the attributes they had. |lines| >= height blanks the whole rectangle.
void scroll(int row, int col, int height, int width, int lines);
// Sets the attribute of every cell of a rectangle, keeping the characters.
void colour_area(int row, int col, int height, int width, uint8_t attr);

// The cursor: placing it shows it; a position outside the display hides it.
void place_cursor(int row, int col);
void hide_cursor();
int cursor_row();
int cursor_col();
bool cursor_visible();

void beep();

}  // namespace rt
