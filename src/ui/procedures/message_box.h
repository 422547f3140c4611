// The message box the registry's placeholder shows.
#pragma once

#include <string_view>

namespace ui {

// Shows `text` in the system's message box and waits for a key.
void show_message_box(std::string_view text);

}  // namespace ui
