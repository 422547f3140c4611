// The registry table of the exchange procedures.
#pragma once

#include "ui/registry/registry.h"

namespace exchange {

ui::ProcedureTable exchange_procedures();

}  // namespace exchange
