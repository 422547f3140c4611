// The contacts procedures called by name: the lists, the picker, the flag toggle and the form.
#pragma once

#include "ui/registry/registry.h"

namespace contacts {

// CONTU, CONCOMTU, CONLU, CON_MK and CONF with their help identifiers. Static data; register it
// with ui::register_procedures().
ui::ProcedureTable contacts_procedures();

}  // namespace contacts
