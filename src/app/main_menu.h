// MAIN: the main menu, which also sets up the current file set and shows the status lines.
#pragma once

#include "ui/menu/menu.h"

// Registers every procedure table, recovers an unfinished update from the transaction log, makes
// sure the configuration record exists, finishes any file-set delete that a kill interrupted,
// makes sure the current file set's file names and control record and its entry in the file-set
// list exist, then runs the main menu until " Exit" (or Esc) is chosen.
// A transaction log that cannot be read is reported in a message box and kept.
void MAIN();

namespace app {

// The main menu's description (for the menu tree and its tests).
const ui::MenuDesc& main_menu();

}  // namespace app
