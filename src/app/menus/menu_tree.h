// The whole menu tree as data: every menu's description, for the menus themselves and for the
// check of which procedures the tree reaches.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu/menu.h"

namespace app::menus {

// clang-format off
const ui::MenuDesc& schm_menu();
const ui::MenuDesc& ntcm_menu();
const ui::MenuDesc& rptm_menu();
const ui::MenuDesc& conrptm_menu();
const ui::MenuDesc& destination_menu();  // the Reporter documents' "Destination" window
const ui::MenuDesc& film_menu();
const ui::MenuDesc& setup_menu();
const ui::MenuDesc& flgm_menu();
const ui::MenuDesc& expm_menu();
const ui::MenuDesc& fltm_menu();
const ui::MenuDesc& fltsm_menu();
const ui::MenuDesc& fltsm2_menu();
const ui::MenuDesc& contm_menu();
const ui::MenuDesc& schtm_menu();
const ui::MenuDesc& schtm2_menu();
const ui::MenuDesc& varm_menu();
// clang-format on

struct MenuTreeEntry {
  std::string_view procedure;  // the menu's procedure ("Destination" for the window of RPTM)
  const ui::MenuDesc& (*menu)();
};

// Every menu: MAIN first, then the menu tree in its order.
std::span<const MenuTreeEntry> menu_tree();

// Every procedure name the menus call: their items, and the procedures the menu model itself
// and MAIN call (HELPCTL, CFM_MONITOR, FIL_STP). Upper case, sorted, each once.
std::vector<std::string> reachable_procedures();

}  // namespace app::menus
