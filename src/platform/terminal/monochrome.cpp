// Colour attributes as bold, reverse and underline.
#include "platform/terminal/monochrome.h"

namespace rt {
namespace {

// The eight base colours (black, blue, green, cyan, red, magenta, brown, light grey) ranked by
// how light they look: black, blue, red, magenta, brown, green, cyan, light grey.
constexpr int kLightness[8] = {0, 1, 5, 6, 2, 3, 4, 7};

constexpr int kBlue = 1;
constexpr int kDarkGrey = 8;

}  // namespace

MonoLook mono_look(uint8_t attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  MonoLook look;
  look.reverse = kLightness[bg] > kLightness[fg & 0x07];
  look.bold = (fg & 0x08) != 0 && fg != kDarkGrey;
  look.underline = (fg & 0x07) == kBlue && bg != kBlue;
  return look;
}

bool no_colour_asked(const char* no_color) { return no_color != nullptr && *no_color != '\0'; }

}  // namespace rt
