// SCHM: the Scheduler menu, with its Lister, Scheduler and Printer groups.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/cnt.h"

namespace app::menus {

// Describes the Scheduler menu and runs it through SCHM. The description is filled in once, on the
// first call, and shared by reference afterwards, so a change to the item table takes effect for
// every caller of schm_menu.
const ui::MenuDesc& schm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Schm", 18, 23, 4, 22, "Schm");
    constexpr int w = 19;
    // The captions sit in the gaps the item rows leave: items fill 3 to 7, 9 to 13 and 15 to 17,
    // captions take 2, 8 and 14. An item added to one group shifts all rows below it, captions
    // included.
    m.captions = {{2, 3, "Lister"}, {8, 3, "Scheduler"}, {14, 3, "Printer"}};
    // clang-format off
    m.items = {
        item( 3, 3, w, "1st Date",          "SCHTUNS"),
        item( 4, 3, w, "2nd Date",          "SCHDEDTN"),
        item( 5, 3, w, "Person",            "SCHPERTN"),
        item( 6, 3, w, "Task",              "SCHACTTN"),
        item( 7, 3, w, "Hourly Schedule",   "SCHDAYTU"),
        item( 9, 3, w, "Update Schedule",   "SCHUPN"),
        item(10, 3, w, "Edit Action Plans", "CODPTU"),
        item(11, 3, w, "Apply Action Plan", "ACTPN"),
        item(12, 3, w, "Flagging...",       "FLGM"),
        item(13, 3, w, "Repeat Items",      "SCHREPRP"),
        item(15, 3, w, "Date 1",            "SCHLIST"),
        item(16, 3, w, "Other Date",        "SCHDEDR"),
        item(17, 3, w, "Letters/Documents", "SCHNTCP"),
    };
    // clang-format on
    m.files = {&CNT::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void SCHM() { ui::run_menu(app::menus::schm_menu()); }
