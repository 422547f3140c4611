// The registry table of the documents subsystem's procedures.
#pragma once

#include "ui/registry/registry.h"

namespace documents {

ui::ProcedureTable documents_procedures();

}  // namespace documents
