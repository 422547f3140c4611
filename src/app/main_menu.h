// MAIN: the main menu, which also sets up the current file set and shows the status lines.
#pragma once

#include "ui/menu/menu.h"

// Registers every procedure table, recovers an unfinished update from the transaction log, makes
// sure the configuration record, the current file set's file names and control record and its
// entry in the file-set list exist, then runs the main menu until " Exit" (or Esc) is chosen.
// A transaction log that cannot be read is reported in a message box and kept.
void MAIN();

namespace app {

// The main menu's description (for the menu tree and its tests).
const ui::MenuDesc& main_menu();

// Forms the current set's file names and makes sure its control record exists with today's
// working date (a new set gets the ten category names "Undefined"). This is what FIL_STP does;
// MAIN calls it while FIL_STP itself is not built. `level` is MAIN's file-manager level.
void form_file_set_and_control_record(int level);

}  // namespace app
