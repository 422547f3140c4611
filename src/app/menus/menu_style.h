// The look shared by the pop-up menus of the menu tree, and builders for their table lines.
#pragma once

#include <string>
#include <string_view>

#include "ui/menu/menu.h"

namespace app::menus {

inline constexpr int kWindowColour = 0x1F;    // white on blue
inline constexpr int kFrameColour = 0x1B;     // light cyan on blue
inline constexpr int kCaptionColour = 0x1E;   // yellow on blue
inline constexpr int kSelectedColour = 0x70;  // black on light grey

// A framed pop-up menu `name` of `rows` x `cols` at (row, col), its help key `help`.
ui::MenuDesc popup(std::string name, int rows, int cols, int row, int col, std::string help);

// An item: `text` with a blank before it, padded to `width` so that the highlight is one bar.
ui::MenuItem item(int row, int col, int width, std::string_view text, std::string procedure);

}  // namespace app::menus
