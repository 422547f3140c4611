// NOT_BUILT: the one placeholder for procedures not built yet.
#pragma once

#include <string_view>

namespace ui {

// Says "<name> is not built yet" in the message box and waits for a key. The registry runs it
// for every name no table registers (installed with ui::set_placeholder at start-up).
void NOT_BUILT(std::string_view name);

}  // namespace ui
