// FLTSM: the schedule filter menu of the contact's schedule table (Ctrl-F).
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"

namespace app::menus {

const ui::MenuDesc& fltsm_menu() {
  static const ui::MenuDesc menu = [] {
    // Twelve rows hold ten items in rows 2 to 11 between the frame lines, so another item needs a
    // taller window.
    ui::MenuDesc m = popup("Fltsm", 12, 27, 5, 50, "Fltsm");
    // The longest texts have 21 characters, 22 with the leading blank. From column 3 the highlight
    // bar ends in column 25, leaving one blank column before the frame in column 27.
    constexpr int w = 23;
    // clang-format off
    m.items = {
        item( 2, 3, w, "Modify Date Range",     "MEMDATRG"),
        item( 3, 3, w, "Edit/Select Filters",   "CODFLTSN"),
        item( 4, 3, w, "Flag",                  "SCHFLGN"),
        item( 5, 3, w, "Reverse Flags",         "SCHFLPN"),
        item( 6, 3, w, "Clear Flags",           "SCHCLRN"),
        item( 7, 3, w, "Update Scheduled Date", "SCHDAYN"),
        item( 8, 3, w, "Add to History File",   "SCHHISN"),
        item( 9, 3, w, "Schedule Repeat Items", "SCHREPTR"),
        item(10, 3, w, "List",                  "SCHCONTR"),
        item(11, 3, w, "Delete",                "SCHDELN"),
    };
    // clang-format on
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void FLTSM() { ui::run_menu(app::menus::fltsm_menu()); }
