// The data exchange and file-set procedures called by name.
#pragma once

#include "ui/procedures/registry.h"

namespace exchange {

// The table: FIL_STP, FILTUNS, FILTU, FILF, FIL_DEL.
ui::ProcedureTable exchange_procedures();

}  // namespace exchange

// Registers exchange::exchange_procedures() with ui::register_procedures.
void register_exchange_procedures();
