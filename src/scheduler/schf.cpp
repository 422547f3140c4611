// The schedule item forms: what SCHF and SCH1F share, and SCHFN.
#include "scheduler/schf.h"

#include "contacts/code_context.h"
#include "scheduler/item_form.h"
#include "ui/form/form.h"
#include "ui/registry/registry.h"

// Picks the item form by code type: "L" the plan step form, "1" the one-line form, anything else,
// blank included, SCHF. SCHF and SCH1F differ only in name and screen; each builds its description
// on first use.
void SCHFN() {
  const std::string type = CODE_TYPE.clip();
  if (type == "L") {
    ui::call_procedure("SCHPF");
  } else if (type == "1") {
    SCH1F();
  } else {
    SCHF();
  }
}

void SCHF() {
  static const ui::FormDesc form = scheduler::item_form("SCHF", scheduler::panel_screen());
  ui::run_form(form);
}

void SCH1F() {
  static const ui::FormDesc form = scheduler::item_form("SCH1F", scheduler::row_screen());
  ui::run_form(form);
}
