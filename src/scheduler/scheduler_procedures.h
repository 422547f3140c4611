// The registry table of the scheduler's procedures.
#pragma once

#include "ui/registry/registry.h"

namespace scheduler {

ui::ProcedureTable scheduler_procedures();

}  // namespace scheduler
