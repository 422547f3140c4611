// The menu engine's calls to the file manager and the help system.
#include "ui/menu/menu_calls.h"

#include "platform/value/error.h"
#include "ui/help/help_display.h"
#include "ui/procedures/registry.h"

namespace ui::menu_calls {

int enter(const std::string& procedure) {
  (void)procedure;
  return 1;
}

void check_out(rt::File& file, int level, const std::string& procedure) {
  (void)level;
  (void)procedure;
  if (file.is_open()) return;
  file.share();
  if (rt::error_code() == rt::kFileNotFound && file.def().create_when_missing()) {
    file.create();
    file.share();
  }
}

void leave(const std::string& procedure, int level) {
  (void)procedure;
  (void)level;
}

void help_page(const std::string& help) { help::show_help_page(help); }

void help_editor() { call_procedure("HELPCTL"); }

void file_status() { call_procedure("CFM_MONITOR"); }

}  // namespace ui::menu_calls
