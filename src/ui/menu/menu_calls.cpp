// The menu engine's calls to the file manager and the help system.
#include "ui/menu/menu_calls.h"

#include "data/cfm.h"
#include "ui/help/help_display.h"
#include "ui/procedures/registry.h"

namespace ui::menu_calls {

int enter(const std::string& procedure) { return CFM_INIT(procedure); }

void check_out(rt::File& file, int level, const std::string& procedure) {
  CFM_CHECK(file, file.label(), level, procedure);
}

void leave(const std::string& procedure, int level) { CFM_EXIT(procedure, level); }

void help_page(const std::string& help) { help::show_help_page(help); }

void help_editor() { call_procedure("HELPCTL"); }

void file_status() { call_procedure("CFM_MONITOR"); }

}  // namespace ui::menu_calls
