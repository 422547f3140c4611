// FLGM: the Flagging menu, for contacts and for schedule items.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/cnt.h"
#include "data/flt.h"

namespace app::menus {

const ui::MenuDesc& flgm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Flgm", 15, 32, 6, 44, "Flgm");
    // The longest text, "D Unflag All Schedule Items", has 27 characters and takes all 28 cells
    // with its leading blank. item() pads but does not cut, so a longer text needs a larger width
    // here and a wider window.
    constexpr int w = 28;
    // The captions take rows 2 and 9, between which the contact items fill rows 3 to 8; the
    // schedule items follow in rows 10 to 14. Moving an item across means renumbering these rows.
    m.captions = {{2, 3, "Contacts"}, {9, 3, "Schedule Items"}};
    // clang-format off
    m.items = {
        item( 3, 3, w, "1 Select/Edit Filters",       "CODFLTN"),
        item( 4, 3, w, "2 Flag Contacts",             "CONFLTMK"),
        item( 5, 3, w, "3 Unflag",                    "CONFLTUM"),
        item( 6, 3, w, "4 Unflag All",                "CONUNMK"),
        item( 7, 3, w, "5 Delete",                    "CONDELP"),
        item( 8, 3, w, "6 Export/Import Files",       "EXPM"),
        item(10, 3, w, "A Select/Edit Filters",       "CODFLTSN"),
        item(11, 3, w, "B Flag Schedule Items",       "SCHFLTMK"),
        item(12, 3, w, "C Unflag",                    "SCHFLTUM"),
        item(13, 3, w, "D Unflag All Schedule Items", "SCHUMK"),
        item(14, 3, w, "E Delete",                    "SCHDELP"),
    };
    // clang-format on
    m.files = {&CNT::FILE, &FLT::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void FLGM() { ui::run_menu(app::menus::flgm_menu()); }
