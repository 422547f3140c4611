// PRINTR_READY and READY: the ready tests of the ports, and the Retry/Cancel window.
#include "reports/printr_ready.h"

#include <string>

#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/printer.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "reports/print_setup.h"

namespace {

// PRINTR_READY tests the port first without touching the screen and opens the red window only when
// that test fails. From then on the loop ends by a Retry that finds the port ready, by Cancel, or
// by Esc or Ctrl-Esc, and `ready` stays 0 unless a Retry succeeded. READY is the bare test without
// a window.
constexpr uint8_t kWindow = 0x4F;  // white on red
constexpr uint8_t kBar = 0x70;
constexpr int kSentinel = 1;  // field numbers
constexpr int kMenu = 2;
constexpr int kRetry = 1;  // menu items

rt::ScreenDesc not_ready_window(const rt::String<35>& line, const rt::String<35>& destination) {
  const rt::SelectedColour bar(kBar);
  rt::ScreenDesc s{
      .rows = 9, .cols = 39, .row = 9, .col = 21, .colour = kWindow, .help = "Prnt_err"};
  // clang-format off
  s.fields = {
    rt::box(          1,  1, 9, 39, {.line = rt::BoxLine::kDouble}),
    rt::display_field(3,  3, "@s35", line),
    rt::display_field(4,  3, "@s35", destination),
    rt::text(         5, 13, "Select Action"),
    rt::stop_field(   6,  3),
    rt::menu_field(   6, 12, {}, {}, bar),
    rt::menu_item(    6, 12, "Retry",  {}, bar),
    rt::menu_item(    6, 21, "Cancel", {}, bar),
    rt::text(         8,  3, "F1 Help"),
    rt::text(         8, 27, "ESC Cancel"),
  };
  // clang-format on
  return s;
}

}  // namespace

int32_t PRINTR_READY() {
  // Read once, so that a Retry tests the same port that the window names.
  const std::string port = reports::RPT_PORT.clip();
  if (rt::port_ready(port)) return 1;
  const rt::String<35> shown(rt::center("PRINTER (" + port + ") Not Ready", 35));
  // The end of a long path says more than its start.
  const rt::String<35> destination(rt::center(rt::right(rt::describe_port(port), 35), 35));
  rt::open_screen(not_ready_window(shown, destination));
  rt::display();
  rt::alert(rt::key::kCtrlEsc);
  rt::select_field(kMenu);
  int32_t ready = 0;
  for (;;) {
    const int field = rt::accept();
    if (rt::last_key() == rt::key::kEsc || rt::last_key() == rt::key::kCtrlEsc) break;
    // The sentinel holds no choice, so completing it only leads back to the menu.
    if (field == kSentinel) {
      rt::select_field(kMenu);
      continue;
    }
    // Item 2, "Cancel", ends the loop here with `ready` still 0.
    if (rt::chosen_item() != kRetry) break;
    if (rt::port_ready(port)) {
      ready = 1;
      break;
    }
    // The port is still not ready: the window stays open and the menu is offered again.
    rt::select_field(kMenu);
  }
  rt::close_screen();
  return ready;
}

int32_t READY(std::string_view device) { return rt::port_ready(device) ? 1 : 0; }
