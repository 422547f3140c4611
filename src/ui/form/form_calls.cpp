// The form engine's calls to the file manager, the help system and the message box.
#include "ui/form/form_calls.h"

#include "data/cfm.h"
#include "ui/help/helpctl.h"
#include "ui/help/veltohelp.h"
#include "ui/procedures/registry.h"
#include "ui/shared/message.h"

namespace ui::form_calls {

int enter(const std::string& procedure) { return CFM_INIT(procedure); }

void check_out(rt::File& file, int level, const std::string& procedure) {
  CFM_CHECK(file, file.label(), level, procedure);
}

void leave(const std::string& procedure, int level) { CFM_EXIT(procedure, level); }

void message(std::string_view text) { MESSAGE(text); }

void field_help(std::string_view label) { VELTOHELP(label); }

void help_editor() { HELPCTL(); }

void file_status() { call_procedure("CFM_MONITOR"); }

}  // namespace ui::form_calls
