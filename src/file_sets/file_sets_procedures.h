// The file-set procedures called by name.
#pragma once

#include "ui/registry/registry.h"

namespace file_sets {

// The table: FIL_STP, FILTUNS, FILTU, FILF, FIL_DEL.
ui::ProcedureTable file_sets_procedures();

}  // namespace file_sets

// Registers file_sets::file_sets_procedures() with ui::register_procedures.
void register_file_sets_procedures();
