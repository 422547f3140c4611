// Registering the procedure tables of every subsystem, so that procedures can be called by name.
#pragma once

#include <string>

#include "ui/registry/registry.h"

namespace app {

// The application frame's own procedures: MAIN and the menus of the menu tree.
ui::ProcedureTable app_procedures();

// Registers the tables of every subsystem (the frame's, the screen layer's, the reports'...) and
// the placeholder NOT_BUILT for the names none of them has. Calling it again registers the same
// rows again.
void register_all_procedures();

// Every registered procedure, one line each in name order: the name and the help identifier in
// columns of 12 ("-" for none), then the description; under a heading line. For
// `ordyle --help-procedures`.
std::string procedure_listing();

}  // namespace app
