// Internal to the screen layer: resets of the parts of its state kept in separate files.
#pragma once

namespace rt::detail {

void reset_keyboard();    // keyboard.cpp
void reset_screens();     // screens.cpp
void reset_field_loop();  // field_loop.cpp: the help handler and the user's Ins mode

}  // namespace rt::detail
