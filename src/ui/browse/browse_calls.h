// What the browse engine asks of the procedures around it: the file manager's calling protocol,
// the help system and the file status viewer.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/file.h"

namespace ui::browse_calls {

// Registers the activation of `procedure` and returns its level.
int enter(const char* procedure);
// Makes sure `file` is open for the activation.
void check(rt::File& file, int level, const char* procedure);
// Releases what the activation opened.
void leave(const char* procedure, int level);

// The three-line help message of the current procedure for `label`.
void help_label(std::string_view label);
// The help key: the help page of the screen's help identifier.
void help_page(const std::string& help_id);
// Alt-F1: the help-editing switch.
void help_editing();
// F8: the file status viewer.
void file_status();

}  // namespace ui::browse_calls
