// What the menu engine asks of the file manager and the help system.
#pragma once

#include <string>

#include "platform/store/file.h"

namespace ui::menu_calls {

// The file manager's calling protocol: registers the activation (returns its level), checks out
// a file for it, and releases what it opened.
int enter(const std::string& procedure);
void check_out(rt::File& file, int level, const std::string& procedure);
void leave(const std::string& procedure, int level);

// The help key: the run-time help page of a help identifier.
void help_page(const std::string& help);
// Alt-F1: the help-editing switch.
void help_editor();
// F8: the file status viewer, leaving the current-file number as it found it.
void file_status();

}  // namespace ui::menu_calls
