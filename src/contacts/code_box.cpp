// The shadowed box of the code and zip code windows.
#include "contacts/code_box.h"

#include <string>

namespace contacts {

// Lists the screen fields of a framed box whose shadow lies one row below and one column to the
// right. With top 2, left 3, height 5 and width 10, the frame ends at row 6 and column 12, and the
// shadow covers row 7 and column 13.
std::vector<rt::ScreenField> shadowed_box(int top, int left, int height, int width, BoxColours c) {
  const int bottom = top + height - 1;
  const int right = left + width - 1;
  const std::string line = rt::run("─", width - 2);
  // clang-format off
  return {
    rt::colour_area(top,        left,      height,     width, rt::Colour(c.body), true),
    rt::colour_area(bottom + 1, left + 1,  1,          width, rt::Colour(c.shadow)),
    rt::colour_area(top + 1,    right + 1, height,     1,     rt::Colour(c.shadow)),
    rt::text(       top,        left,      "┌" + line + "┐", rt::Colour(c.box)),
    rt::repeat_group(height - 2, 1, 1, 0),
    rt::text(       top + 1,    left,      "│", rt::Colour(c.box)),
    rt::text(       top + 1,    right,     "│", rt::Colour(c.box)),
    rt::end_repeat(),
    rt::text(       bottom,     left,      "└" + line + "┘", rt::Colour(c.box)),
  };
  // clang-format on
}

}  // namespace contacts
