// The exit confirmation: a field of scattered dots, some blinking, around a framed two-item menu.
#include "app/exit_confirm.h"

#include <cstdint>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"

namespace {

constexpr int kDotColour = 0x07;
constexpr int kBlinkingDotColour = 0x8F;
constexpr int kBoxColour = 0x1F;
constexpr int kItemColour = 0x1F;
constexpr int kHighlight = 0x70;

// The dots: a fixed scatter (a small linear congruential sequence) so the screen looks the same
// every time; every fifth dot blinks. The box area stays clear.
void add_dots(rt::ScreenDesc& screen) {
  uint32_t seed = 1994;
  for (int i = 0; i < 160; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int row = 1 + static_cast<int>((seed >> 16) % 25);
    seed = seed * 1103515245u + 12345u;
    const int col = 1 + static_cast<int>((seed >> 16) % 80);
    if (row >= 9 && row <= 14 && col >= 23 && col <= 58) continue;
    const bool blinks = i % 5 == 0;
    screen.fields.push_back(rt::text(row, col, blinks ? "*" : ".",
                                     rt::Colour(blinks ? kBlinkingDotColour : kDotColour)));
  }
}

rt::ScreenDesc exit_screen(uint8_t& choice) {
  rt::ScreenDesc screen{.colour = 0x07, .help = "EXIT"};
  add_dots(screen);
  // clang-format off
  const rt::ScreenField box[] = {
    rt::box(        10, 25, 4, 32, {.fill = kBoxColour}),
    rt::menu_field( 11, 28, rt::ref(choice), rt::Colour(kItemColour), rt::SelectedColour(kHighlight)),
    rt::menu_item(  11, 28, " Exit this Program Please ", rt::Colour(kItemColour), rt::SelectedColour(kHighlight)),
    rt::menu_item(  12, 37, " Return ",                   rt::Colour(kItemColour), rt::SelectedColour(kHighlight)),
  };
  // clang-format on
  screen.fields.insert(screen.fields.end(), std::begin(box), std::end(box));
  return screen;
}

}  // namespace

bool confirm_exit() {
  uint8_t choice = 0;
  ctx::HelpContext help("", "");  // the help label is cleared while the screen is up
  rt::open_screen(exit_screen(choice));
  rt::hide_cursor();
  rt::accept();
  const bool leave = rt::last_key() != rt::key::kEsc && rt::chosen_item() == 1;
  rt::close_screen();
  return leave;
}
