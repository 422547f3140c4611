// COUNTSCR: "12 of 40 Records Added" at the top of the screen.
#include "exchange/countscr.h"

#include <string>

#include "platform/screen/display.h"

void COUNTSCR(int32_t read, int32_t added, int32_t clear) {
  if (clear == 1) {
    rt::show(1, 45, std::string(35, ' '));
  } else {
    rt::show(1, 42, std::to_string(added) + " of " + std::to_string(read) + " Records Added");
  }
  rt::refresh();
}
