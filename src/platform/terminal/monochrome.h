// The display's colours on a terminal that shows none: without colours (a vt100), or when the
// user asks for none with NO_COLOR.
#pragma once

#include <cstdint>

namespace rt {

// The terminal attributes that stand for the colours of an attribute (blink stays blink).
struct MonoLook {
  bool bold = false;
  bool reverse = false;
  bool underline = false;
  bool operator==(const MonoLook&) const = default;
};

// Reverse where the background is lighter than the foreground (the bar, the current field and
// highlighted items on dark windows, black on grey or cyan lines); bold for a bright foreground
// other than dark grey (titles, frames, messages); underline for blue ink, as monochrome displays
// showed it. The foreground counts without its bright bit, so that an attribute and its reverse
// (the selected colour of a field) always look different unless both colours are the same.
MonoLook mono_look(uint8_t attr);

// The value of NO_COLOR (nullptr when unset) asks for no colours when it is not empty.
bool no_colour_asked(const char* no_color);

}  // namespace rt
