// The registry's message box: the system's MESSAGE.
#include "ui/procedures/message_box.h"

#include "ui/shared/message.h"

namespace ui {

void show_message_box(std::string_view text) { MESSAGE(text); }

}  // namespace ui
