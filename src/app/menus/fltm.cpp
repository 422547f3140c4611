// FLTM: the contact filter menu, opened with Ctrl-F on the contact tables.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"

namespace app::menus {

const ui::MenuDesc& fltm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Fltm", 8, 26, 6, 50, "Fltm");
    constexpr int w = 22;
    // clang-format off
    m.items = {
        item(2, 3, w, "Edit/Select Filters", "CODFLTN"),
        item(3, 3, w, "Flag",                "CONFLGN"),
        item(4, 3, w, "Reverse Flags",       "CONFLIPN"),
        item(5, 3, w, "Clear Flags",         "CONCLRFN"),
        item(6, 3, w, "Delete",              "CONDELN"),
        item(7, 3, w, "Print...",            "CONRPTM"),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void FLTM() { ui::run_menu(app::menus::fltm_menu()); }
