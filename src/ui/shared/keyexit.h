// KEYEXIT: whether the user asked to leave with the key that ended the last prompt.
#pragma once

#include <cstdint>

// 1 when the last key code is F7 (2055), Esc (256) or Ctrl-Esc (279), otherwise 0. Called right
// after a prompt or a called procedure to learn whether the user abandoned the operation.
int32_t KEYEXIT();
