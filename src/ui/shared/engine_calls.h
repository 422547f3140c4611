// What the screen engines (menu, browse and form) call outside themselves: the file manager's
// calling protocol, the help system, the message box and the file status viewer. Each call goes
// straight to its procedure; all of them lie below the engines.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/file.h"

namespace ui::engine_calls {

// Registers the activation of `procedure` and returns its level.
int enter(std::string_view procedure);
// Makes sure `file` is open for the activation, under the file's own label.
void check_out(rt::File& file, int level, std::string_view procedure);
// Releases what the activation opened.
void leave(std::string_view procedure, int level);

// The message box: shows `text` and waits for a key.
void message(std::string_view text);
// The three-line help message of the current procedure for `label`.
void field_help(std::string_view label);
// The help key: the help page of a screen's help identifier.
void help_page(const std::string& help_id);
// Alt-F1: the help-editing switch.
void help_editor();
// F8: the file status viewer.
void file_status();

}  // namespace ui::engine_calls
