// What the form engine asks of the procedures around it: the file manager, the help system and
// the message box.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/file.h"

namespace ui::form_calls {

// The file manager's calling protocol: registers the activation (its level), checks out a file,
// and releases what the activation opened.
int enter(const std::string& procedure);
void check_out(rt::File& file, int level, const std::string& procedure);
void leave(const std::string& procedure, int level);

// The message box: shows `text` and waits for a key.
void message(std::string_view text);
// The three-line help message for the current procedure and `label`.
void field_help(std::string_view label);
// Alt-F1: the help-editing switch.
void help_editor();
// F8: the file status viewer.
void file_status();

}  // namespace ui::form_calls
