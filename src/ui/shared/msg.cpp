// MSG: 30 characters at row 1, column 50 of the top screen.
#include "ui/shared/msg.h"

#include "platform/screen/display.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"

namespace {
constexpr int kRow = 1, kCol = 50, kWidth = 30;
}  // namespace

void MSG(std::string_view text) {
  const rt::Position origin = rt::screen_origin();
  rt::show(origin.row + kRow - 1, origin.col + kCol - 1, rt::left(text, kWidth));
}
