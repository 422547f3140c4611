// SETUP, the Begin menu, with the names of the ten code categories beside their items; SETUPN
// opens it.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/cnt.h"
#include "platform/screen/screen_desc.h"
#include "ui/registry/registry.h"

namespace app::menus {

// Lays out the Begin menu from two tables that must agree by row: display fields showing CNT::C1
// to CNT::C10, and the items that call the lookup procedures. Both go into one description, built
// on the first call and reused after that. SETUP runs it directly, while SETUPN reaches it through
// the procedure registry.
const ui::MenuDesc& setup_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Setup", 20, 24, 2, 22, "Setup");
    constexpr int w = 20;
    // clang-format off
    m.window.fields = {
        rt::display_field( 7, 7, "@s15", CNT::C1),
        rt::display_field( 8, 7, "@s15", CNT::C2),
        rt::display_field( 9, 7, "@s15", CNT::C3),
        rt::display_field(10, 7, "@s15", CNT::C4),
        rt::display_field(11, 7, "@s15", CNT::C5),
        rt::display_field(12, 7, "@s15", CNT::C6),
        rt::display_field(13, 7, "@s15", CNT::C7),
        rt::display_field(14, 7, "@s15", CNT::C8),
        rt::display_field(15, 7, "@s15", CNT::C9),
        rt::display_field(16, 7, "@s15", CNT::C10),
    };
    // Rows 7 to 16 pair each digit with the category name displayed on the same row: row 9 has
    // item 3, procedure C3LU and field CNT::C3. The tenth category has the single character 0 as
    // its text, yet calls C10LU. These items are 3 wide from column 3, which leaves column 7
    // onward to the names.
    m.items = {
        item( 2, 3, w, "Names",             "CODPEON"),
        item( 3, 3, w, "Actions",           "CODACTN"),
        item( 4, 3, w, "Documents/Letters", "MEMF"),
        item( 5, 3, w, "Labels",            "CODLABN"),
        item( 6, 3, w, "Code Categories",   "CNTF"),
        item( 7, 3, 3, "1",                 "C1LU"),
        item( 8, 3, 3, "2",                 "C2LU"),
        item( 9, 3, 3, "3",                 "C3LU"),
        item(10, 3, 3, "4",                 "C4LU"),
        item(11, 3, 3, "5",                 "C5LU"),
        item(12, 3, 3, "6",                 "C6LU"),
        item(13, 3, 3, "7",                 "C7LU"),
        item(14, 3, 3, "8",                 "C8LU"),
        item(15, 3, 3, "9",                 "C9LU"),
        item(16, 3, 3, "0",                 "C10LU"),
        item(17, 3, w, "Zip Codes",         "ZIPLU"),
        item(18, 3, w, "Modem",             "CNTMODEF"),
        item(19, 3, w, "Printer",           "PRINTER"),
    };
    // clang-format on
    m.files = {&CNT::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

// Goes by the registered name, so SETUP has to be in the registry for this call to find it.
void SETUPN() { ui::call_procedure("SETUP"); }

void SETUP() { ui::run_menu(app::menus::setup_menu()); }
