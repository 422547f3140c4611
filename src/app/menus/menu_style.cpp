// Builders for the pop-up menus of the menu tree.
#include "app/menus/menu_style.h"

#include <utility>

#include "platform/screen/screen_desc.h"

namespace app::menus {

ui::MenuDesc popup(std::string name, int rows, int cols, int row, int col, std::string help) {
  ui::MenuDesc menu;
  menu.name = std::move(name);
  menu.window = {.rows = rows,
                 .cols = cols,
                 .row = row,
                 .col = col,
                 .colour = kWindowColour,
                 .help = std::move(help)};
  menu.frame_colour = rt::Colour(kFrameColour);
  menu.caption_colour = rt::Colour(kCaptionColour);
  menu.selected = rt::SelectedColour(kSelectedColour);
  return menu;
}

ui::MenuItem item(int row, int col, int width, std::string_view text, std::string procedure) {
  std::string shown = " " + std::string(text);
  // Texts are UTF-8 here; the menu texts are plain ASCII, so bytes are cells.
  if (static_cast<int>(shown.size()) < width) shown.append(width - shown.size(), ' ');
  return ui::MenuItem{row, col, std::move(shown), std::move(procedure), {}};
}

}  // namespace app::menus
