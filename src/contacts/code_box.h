// The framed, shadowed box that the code and zip code lists (and the zip code form) draw in their
// windows.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/screen_desc.h"

namespace contacts {

struct BoxColours {
  uint8_t box = 0x1A;     // the frame
  uint8_t body = 0x17;    // the inside
  uint8_t shadow = 0x08;  // one row below and one column right of the box
};

// Screen fields drawing a single-line box whose frame spans rows top .. top + height - 1 and
// columns left .. left + width - 1 of the window (height and width at least 2), its inside
// blanked in the body colour, and its shadow. The shadow needs the row and column beyond the box
// inside the window.
std::vector<rt::ScreenField> shadowed_box(int top, int left, int height, int width,
                                          BoxColours colours = {});

}  // namespace contacts
