// FILM: the Files menu.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"

namespace app::menus {

const ui::MenuDesc& film_menu() {
  // Built on the first call and kept; run_menu and menu_tree() both work from this one
  // description, so its procedure names also feed reachable_procedures().
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Film", 4, 21, 13, 22, "Film");
    constexpr int w = 17;
    // clang-format off
    m.items = {
        item(2, 3, w, "Select File Set", "FILTUNS"),
        item(3, 3, w, "Edit File Set",   "FILTU"),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void FILM() { ui::run_menu(app::menus::film_menu()); }
