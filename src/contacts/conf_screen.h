// The window of the contact form CONF: its 20 x 80 screen table and the derived values it shows.
#pragma once

#include "platform/screen/screen_desc.h"
#include "platform/value/variables.h"

namespace contacts {

// The form's display fields that show no record field; the display routine fills them.
struct ConfDisplays {
  rt::String<9> notes;   // "SEE NOTES" or blank
  rt::String<5> flag;    // "►FLAG" (code page 437) or blank
  rt::String<45> place;  // city, state and country of the zip code
};
// The one set of them, shown by conf_screen()'s display fields.
ConfDisplays& conf_displays();

// The screen table. Its input fields are numbered as the form counts them: 1 the first-field
// sentinel, 2 Company ... 34 CON:C10, 35 the last-field sentinel, 36 the pause field.
rt::ScreenDesc conf_screen();

}  // namespace contacts
