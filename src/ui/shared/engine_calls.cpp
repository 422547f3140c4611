// The screen engines' calls to the file manager, the help system, the message box and the file
// status viewer.
#include "ui/shared/engine_calls.h"

#include "data/cfm.h"
#include "data/cfm_monitor.h"
#include "ui/help/help_display.h"
#include "ui/help/helpctl.h"
#include "ui/help/veltohelp.h"
#include "ui/shared/message.h"

namespace ui::engine_calls {

int enter(std::string_view procedure) { return CFM_INIT(procedure); }

void check_out(rt::File& file, int level, std::string_view procedure) {
  CFM_CHECK(file, file.label(), level, procedure);
}

void leave(std::string_view procedure, int level) { CFM_EXIT(procedure, level); }

void message(std::string_view text) { MESSAGE(text); }

void field_help(std::string_view label) { VELTOHELP(label); }

void help_page(const std::string& help_id) { help::show_help_page(help_id); }

void help_editor() { HELPCTL(); }

void file_status() { CFM_MONITOR(); }

}  // namespace ui::engine_calls
