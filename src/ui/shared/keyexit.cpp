// KEYEXIT on the screen layer's last key code.
#include "ui/shared/keyexit.h"

#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"

int32_t KEYEXIT() {
  const int code = rt::last_key();
  return code == rt::key::f(7) || code == rt::key::kEsc || code == rt::key::kCtrlEsc ? 1 : 0;
}
