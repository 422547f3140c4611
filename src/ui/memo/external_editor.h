// The memo in the user's own editor: $VISUAL, else $EDITOR, else `editor`, else `vi`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ext/memo/memo_text.h"

namespace ui::memo {

// The command the outside editor is run with: the first of VISUAL and EDITOR that is set and not
// blank, split at blanks into the program and its arguments (no shell reads it); else `editor`
// when the PATH has it, else `vi`.
std::vector<std::string> outside_editor_command();

// Writes the text to a new private temporary file as UTF-8 (one line per text line, trailing
// blanks and blank lines at the end left out), gives up the data files, runs the outside editor
// on it with the terminal handed over, takes the files back and reads the file again: its lines
// in code page 437 (a character the code page lacks becomes "?"), wrapped into lines of the
// text's width, possibly more than the text has. Nothing (after a message saying why) when the
// editor cannot be run or ends with a failure status. The file is removed in every case.
std::optional<std::vector<std::string>> edit_outside(const ext::MemoText& text);

}  // namespace ui::memo
