// Registering the procedure tables of every subsystem, so that procedures can be called by name.
#pragma once

#include "ui/procedures/registry.h"

namespace app {

// The application frame's own procedures: MAIN and the menus of the menu tree.
ui::ProcedureTable app_procedures();

// Registers the tables of every subsystem (the frame's, the screen layer's, the reports'...).
// Calling it again registers the same rows again.
void register_all_procedures();

}  // namespace app
