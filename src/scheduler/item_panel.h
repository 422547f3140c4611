// The detail panel of the schedule tables (window rows 4 to 16, columns 41 to 79) and the
// values about the item's contact that the panel and the item form show.
#pragma once

#include <vector>

#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"

namespace scheduler {

// Derived from the item in the schedule buffer and its contact.
struct ItemDisplays {
  rt::String<25> name;  // the contact's last name
  rt::String<25> company;
  rt::String<25> phone1;  // phone type and number
  rt::String<25> phone2;
  rt::String<1> notes;  // √ when the item has notes
  rt::String<7> time;   // time text and time code
};
ItemDisplays& item_displays();

// Reads the item's contact (CON:BY_NUMBER) into the contacts buffer (cleared when there is none)
// and sets item_displays() from it and the item.
void load_item_displays();

// The panel's labels and display fields, in window coordinates of a table at row 2, column 1.
std::vector<rt::ScreenField> item_panel_fields();
// The table's show_current: the panel for the item in the buffer.
void show_item_panel();

}  // namespace scheduler
