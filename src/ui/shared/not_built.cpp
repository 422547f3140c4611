// NOT_BUILT: the placeholder's message box.
#include "ui/shared/not_built.h"

#include "ui/registry/registry.h"
#include "ui/shared/message.h"

namespace ui {

void NOT_BUILT(std::string_view name) { MESSAGE(not_built_text(name)); }

}  // namespace ui
