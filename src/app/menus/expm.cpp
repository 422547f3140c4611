// EXPM: the Export/Import menu of ASCII files.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"

namespace app::menus {

const ui::MenuDesc& expm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Expm", 4, 28, 13, 46, "Expm");
    constexpr int w = 24;
    // clang-format off
    m.items = {
        item(2, 3, w, "Export to ASCII File",   "ASCEXP"),
        item(3, 3, w, "Import from ASCII File", "ASCIMP"),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void EXPM() { ui::run_menu(app::menus::expm_menu()); }
