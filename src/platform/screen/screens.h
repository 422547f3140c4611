// Opening and closing screens, and showing and taking the values of their fields. Screens form a
// stack: the operations below work on the top one.
//
// Fields are numbered 1.. in list order counting only the input fields (entry fields, menus,
// pause fields and selection bars); display fields are shown by display() without a number.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen/layout.h"
#include "platform/screen/screen_desc.h"

namespace rt {

// Opens `screen` (copied): places the window (fixed, or near the current field of the screen
// below: below and right of it; with no current field, near the cursor), saves the cells it covers
// (and the whole display when it says so), clears its area in its colour unless it keeps its
// background, applies its colour areas, draws its texts and menu items, works out the fields'
// colours and registers its input fields. The screen's colour becomes the current colour. Its field
// loop starts at field 1.
void open_screen(const ScreenDesc& screen);
// Closes the top screen: writes back the saved cells, and the colour and cursor in force before it
// opened. With no screen open: fatal stop, nothing changes.
void close_screen();
int open_screen_count();

// The top-left display cell of the top screen (1,1 for a full screen or none open).
Position screen_origin();
// The help identifier of the top screen ("" when none is open).
std::string screen_help();

// The number of input fields of the top screen.
int field_count();
// The number of the entry field called `name`, or 0.
int field_number(std::string_view name);

// Shows the values of every display field, entry field, menu and selection bar of the top screen
// (fields in repeat groups at the element their index variable names).
void display();
// Shows the value of one input field; a number outside 1..field_count() does nothing.
void display(int field);
// Takes the text on the screen of every entry field (and the highlighted item of every menu) into
// its variable; a text the picture refuses leaves its variable unchanged. update() returns the
// number of the first field whose text was refused (0: none), update(field) false when refused.
int update();
bool update(int field);

}  // namespace rt
