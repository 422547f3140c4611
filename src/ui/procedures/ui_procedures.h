// The procedures of the screen layer (help, calendar and date prompts) called by name.
#pragma once

#include "ui/registry/registry.h"

namespace ui {

ProcedureTable ui_procedures();

}  // namespace ui
