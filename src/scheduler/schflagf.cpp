// The type menu of the schedule item forms.
#include "scheduler/schflagf.h"

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"

namespace {

// Shows a small box of item types near the current field and turns the pick into one letter.
// SCHFLAGF seeds a one-character variable from the caller's letter, type_screen binds the menu
// field to it, and the field loop changes it before the screen is closed and the letter is read.
// The schedule buffer is not touched here; applying the letter is left to the caller.
constexpr int kBody = 0x1F;
constexpr int kBox = 0x1B;
constexpr int kHighlight = 0x70;

// The menu field works on choice by reference, so choice must outlive the open screen.
rt::ScreenDesc type_screen(rt::String<1>& choice) {
  const rt::Colour c(kBody);
  const rt::SelectedColour s(kHighlight);
  rt::ScreenDesc screen{.rows = 13,
                        .cols = 49,
                        .near_field = true,
                        .colour = kBody,
                        .keep_background = true,
                        .help = "SCHFLAGF"};
  // clang-format off
  screen.fields = {
      rt::box(        2,  1, 5, 49, {.frame = kBox, .fill = kBody}),
      rt::text(       3,  3, "Type  :"),
      rt::text(       3, 22, "(completed)"),
      rt::text(       5, 15, "(Same \"Day of Month\")"),
      rt::menu_field( 3, 11, choice, c, s),
      rt::menu_item(  3, 11, "-",         c, s),
      rt::menu_item(  3, 14, "History",   c, s),
      rt::menu_item(  3, 34, "Pending",   c, s),
      rt::menu_item(  4, 11, "Annual",    c, s),
      rt::menu_item(  4, 19, "Quarterly", c, s),
      rt::menu_item(  4, 30, "Monthly",   c, s),
      rt::menu_item(  4, 39, "Weekly",    c, s),
      rt::menu_item(  5, 11, "DOM",       c, s),
  };
  // clang-format on
  return screen;
}

}  // namespace

char SCHFLAGF(char current) {
  // No menu item is blank, so a blank or zero status starts on "-".
  rt::String<1> choice(current == ' ' || current == 0 ? "-" : std::string(1, current));
  rt::open_screen(type_screen(choice));
  rt::display();
  rt::alert(rt::key::kCtrlEsc);
  rt::hide_cursor();
  rt::accept();
  const int key = rt::last_key();
  const bool left = key == rt::key::kEsc || key == rt::key::kCtrlEsc;
  rt::close_screen();
  // 0 differs from '-', so the caller can tell leaving the menu from choosing an open item.
  if (left) return 0;
  const std::string chosen = choice.str();
  return chosen.empty() ? '-' : chosen[0];
}
