// What the merge-variable menu hands to the document editor (the globals live with the editor,
// which lies below the menus).
#pragma once

#include "ui/memo/merge_globals.h"

namespace app::menus {

using ui::memo::INSERT_TEXT;
using ui::memo::VAR_GROUP;

}  // namespace app::menus
