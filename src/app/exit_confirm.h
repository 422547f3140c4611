// The screen that asks before the program ends.
#pragma once

// Shows the exit confirmation: true when the user chose " Exit this Program Please ", false on
// " Return " or Esc. The screen is closed either way.
bool confirm_exit();
