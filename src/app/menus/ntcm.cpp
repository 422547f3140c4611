// NTCM: the Processor menu, with its Writer and Processor groups.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/cnt.h"

namespace app::menus {

// Holds the Processor menu as plain data, which NTCM passes to ui::run_menu. The first call builds
// the description in a function-local static, and later calls return a reference to that same
// object. Items give their procedures as text, so the compiler cannot catch a misspelt name.
const ui::MenuDesc& ntcm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Ntcm", 10, 23, 8, 22, "Ntcm");
    constexpr int w = 19;
    m.captions = {{2, 3, "Writer"}, {5, 3, "Processor"}};
    // clang-format off
    m.items = {
        item(3, 3, w, "Writer",            "NTCLU"),
        item(4, 3, w, "Import ASCII File", "NTCIMPP"),
        item(6, 3, w, "Flagging...",       "FLGM"),
        item(7, 3, w, "Documents/Letters", "NTCPB"),
        item(8, 3, w, "Labels",            "CONLABP"),
        item(9, 3, w, "Envelopes",         "CONENVRB"),
    };
    // clang-format on
    m.files = {&CNT::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void NTCM() { ui::run_menu(app::menus::ntcm_menu()); }
