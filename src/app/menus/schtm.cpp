// SCHTM and SCHTM2_: the schedule item menus, opened with Ctrl-A on the schedule tables; the
// short one has no Print Schedule.
#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/con.h"
#include "data/sch.h"

namespace app::menus {

// Builds two separate descriptions for the schedule item menus, each kept in its own static after
// the first call and run by its own procedure. They share no item table, so an entry meant for
// both has to be added twice. Both list the CON and SCH files, and their common entries call the
// same procedures.
const ui::MenuDesc& schtm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Schtm", 11, 23, 6, 52, "Schtm");
    constexpr int w = 19;
    m.captions = {{2, 3, "Other"}};
    // clang-format off
    m.items = {
        item( 3, 3, w, "Apply Action Plan", "SCHADD"),
        item( 4, 3, w, "Schedule Notes",    "SCHMEMN"),
        item( 5, 3, w, "Letter/Document",   "SCHNTC"),
        item( 6, 3, w, "Import Ltr/Doc",    "SCHNTCIM"),
        item( 7, 3, w, "Contact Notes",     "CONMEMN"),
        item( 8, 3, w, "Envelope",          "CONENVP"),
        item( 9, 3, w, "Print Schedule",    "SCHCONR"),
        item(10, 3, w, "Dial",              "CONDIAL"),
    };
    // clang-format on
    m.files = {&CON::FILE, &SCH::FILE};
    return m;
  }();
  return menu;
}

// Without the print entry, Dial moves up from row 10 to row 9, and the first popup number drops
// from 11 to 10 with it, staying one above the last item row. SCHMEMN is labelled Notes here, not
// Schedule Notes.
const ui::MenuDesc& schtm2_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Schtm2_", 10, 23, 6, 52, "Schtm2_");
    constexpr int w = 19;
    m.captions = {{2, 3, "Other"}};
    // clang-format off
    m.items = {
        item(3, 3, w, "Apply Action Plan", "SCHADD"),
        item(4, 3, w, "Notes",             "SCHMEMN"),
        item(5, 3, w, "Letter/Document",   "SCHNTC"),
        item(6, 3, w, "Import Ltr/Doc",    "SCHNTCIM"),
        item(7, 3, w, "Contact Notes",     "CONMEMN"),
        item(8, 3, w, "Envelope",          "CONENVP"),
        item(9, 3, w, "Dial",              "CONDIAL"),
    };
    // clang-format on
    m.files = {&CON::FILE, &SCH::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void SCHTM() { ui::run_menu(app::menus::schtm_menu()); }

void SCHTM2_() { ui::run_menu(app::menus::schtm2_menu()); }
