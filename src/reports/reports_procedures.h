// The reports subsystem's procedures called by name.
#pragma once

#include "ui/procedures/registry.h"

namespace reports {

ui::ProcedureTable reports_procedures();

}  // namespace reports
