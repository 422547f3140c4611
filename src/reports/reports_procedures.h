// The reports subsystem's procedures called by name.
#pragma once

#include "ui/registry/registry.h"

namespace reports {

ui::ProcedureTable reports_procedures();

}  // namespace reports
