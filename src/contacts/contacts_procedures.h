// The contacts procedures called by name: the lists, the picker, the flag toggle, the form, the
// filters and the flag and deletion batches.
#pragma once

#include "ui/registry/registry.h"

namespace contacts {

// The lists, the picker, the flag toggle, the form, the filter list and forms, and the flag and
// deletion batches, with their help identifiers. Static data; register it
// with ui::register_procedures().
ui::ProcedureTable contacts_procedures();

}  // namespace contacts
