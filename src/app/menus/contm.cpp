// CONTM: the contact action menu, opened with Ctrl-A on the contact and company tables.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/con.h"

namespace app::menus {

const ui::MenuDesc& contm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Contm", 10, 21, 6, 54, "Contm");
    constexpr int w = 17;
    m.captions = {{2, 3, "Action Menu"}};
    // clang-format off
    m.items = {
        item(3, 3, w, "Schedule",        "SCHTUN"),
        item(4, 3, w, "Notes",           "CON_MEMN"),
        item(5, 3, w, "Letter/Document", "NTCRB"),
        item(6, 3, w, "Envelope",        "CONENVP"),
        item(7, 3, w, "Add Action Plan", "CONACTPN"),
        item(8, 3, w, "Print Schedule",  "SCHCONTR"),
        item(9, 3, w, "Dial",            "CONDIAL"),
    };
    // clang-format on
    m.files = {&CON::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void CONTM() { ui::run_menu(app::menus::contm_menu()); }
