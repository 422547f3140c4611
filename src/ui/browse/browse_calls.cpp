// The browse engine's calls to the file manager, the help system and the file status viewer.
#include "ui/browse/browse_calls.h"

#include "data/cfm.h"
#include "data/cfm_monitor.h"
#include "ui/help/help_display.h"
#include "ui/help/helpctl.h"
#include "ui/help/veltohelp.h"

namespace ui::browse_calls {

int enter(const char* procedure) { return CFM_INIT(procedure); }

void check(rt::File& file, int level, const char* procedure) {
  CFM_CHECK(file, file.label(), level, procedure);
}

void leave(const char* procedure, int level) { CFM_EXIT(procedure, level); }

void help_label(std::string_view label) { VELTOHELP(label); }

void help_page(const std::string& help_id) { help::show_help_page(help_id); }

void help_editing() { HELPCTL(); }

void file_status() { CFM_MONITOR(); }

}  // namespace ui::browse_calls
