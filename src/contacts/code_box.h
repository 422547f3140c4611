// The box that the code and zip code lists (and the zip code form) draw in their windows.
#pragma once

#include "platform/screen/screen_desc.h"

namespace contacts {

// A light green single-line frame around light grey on blue, with a shadow.
inline constexpr rt::BoxStyle kCodeBox{.frame = 0x1A, .fill = 0x17, .shadow = true};

}  // namespace contacts
