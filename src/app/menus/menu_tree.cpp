// The list of every menu, and the procedures the menus reach.
#include "app/menus/menu_tree.h"

#include <algorithm>
#include <array>

#include "app/main_menu.h"
#include "platform/value/text.h"

namespace app::menus {
namespace {

// clang-format off
constexpr std::array<MenuTreeEntry, 17> kMenuTree = {{
    {"MAIN",        main_menu},
    {"SCHM",        schm_menu},
    {"NTCM",        ntcm_menu},
    {"RPTM",        rptm_menu},
    {"CONRPTM",     conrptm_menu},
    {"Destination", destination_menu},
    {"FILM",        film_menu},
    {"SETUP",       setup_menu},
    {"FLGM",        flgm_menu},
    {"EXPM",        expm_menu},
    {"FLTM",        fltm_menu},
    {"FLTSM",       fltsm_menu},
    {"FLTSM2_",     fltsm2_menu},
    {"CONTM",       contm_menu},
    {"SCHTM",       schtm_menu},
    {"SCHTM2_",     schtm2_menu},
    {"VARM",        varm_menu},
}};
// clang-format on

// Called by the menu model on every menu, and by MAIN before its loop.
constexpr std::array<const char*, 3> kCalledByTheModel = {"HELPCTL", "CFM_MONITOR", "FIL_STP"};

}  // namespace

std::span<const MenuTreeEntry> menu_tree() { return kMenuTree; }

std::vector<std::string> reachable_procedures() {
  std::vector<std::string> names(kCalledByTheModel.begin(), kCalledByTheModel.end());
  for (const MenuTreeEntry& entry : kMenuTree) {
    for (const ui::MenuItem& item : entry.menu().items) {
      if (!item.procedure.empty()) names.push_back(rt::upper(item.procedure));
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace app::menus
