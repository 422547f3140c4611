// VARM: the merge-variable menu; each item picks a variable of one group with SEL_VAR.
#include "app/menus/varm.h"

#include <functional>

#include "app/menus/menu_style.h"
#include "app/menus/menu_tree.h"
#include "app/menus/menus.h"
#include "data/context.h"
#include "data/var.h"
#include "platform/value/text.h"
#include "ui/registry/registry.h"

namespace app::menus {
namespace {

// Lists group `group` for selection; a chosen variable goes to the insert text and ends the menu.
bool pick_variable(const char* group) {
  VAR_GROUP = group;
  ctx::REQUEST = ctx::kSelect;
  ui::call_procedure("SEL_VAR");
  if (ctx::REQUEST != ctx::kNone) return false;
  INSERT_TEXT = "{" + rt::clip(VAR::NAME.str()) + "}";
  return true;
}

ui::MenuItem group_item(int row, const char* text, const char* group) {
  ui::MenuItem i = item(row, 3, 15, text, "SEL_VAR");
  i.action = [group] { return pick_variable(group); };
  return i;
}

}  // namespace

const ui::MenuDesc& varm_menu() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m = popup("Varm", 5, 19, 8, 30, "Varm");
    // clang-format off
    m.items = {
        group_item(2, "Contacts",      "B"),
        group_item(3, "Printer Codes", "C"),
        group_item(4, "Other",         "O"),
    };
    // clang-format on
    m.files = {&VAR::FILE};
    return m;
  }();
  return menu;
}

}  // namespace app::menus

void VARM() { ui::run_menu(app::menus::varm_menu()); }
