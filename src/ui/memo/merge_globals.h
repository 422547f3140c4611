// The globals the merge-variable menu VARM shares with the document editor.
#pragma once

#include "platform/value/variables.h"

namespace ui::memo {

// The variable group SEL_VAR lists: "B" contacts, "C" printer codes, "O" other.
extern rt::String<1> VAR_GROUP;
// "{" + the chosen variable's name + "}", for the editor to insert at its cursor; left as it was
// when no variable was chosen.
extern rt::String<50> INSERT_TEXT;

}  // namespace ui::memo
