// ROUTE_FILE and ASK_ROUTE: the Destination window with "Printer", "Screen" and "Disk".
#include "reports/route_file.h"

#include <filesystem>
#include <string>

#include "data/context.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/home.h"
#include "platform/value/text.h"
#include "reports/get_cpy.h"
#include "reports/print_setup.h"
#include "reports/show_file.h"
#include "reports/write_file.h"

namespace reports {
namespace {

// Offers the three destinations for a report, either after it is built or before. ROUTE_FILE first
// carries out the route it is given, then keeps the window open so that the same file can be
// viewed, copied and printed in turn, and deletes the file at the end. ASK_ROUTE shows the same
// window once and leaves the answer, with the copies or the disk file name, in the RPT_ variables.
constexpr uint8_t kWindow = 0x2F;  // white on green
constexpr uint8_t kBar = 0x70;
// The values equal the menu item numbers, so choose() can return the chosen item as the route; the
// items must stay in this order.
enum Route : uint8_t { kNoRoute = 0, kPrinter = 1, kScreen = 2, kDisk = 3 };
constexpr int kSentinel = 1;
constexpr int kMenu = 2;

class DestinationWindow {
 public:
  DestinationWindow() {
    const rt::SelectedColour bar(kBar);
    rt::ScreenDesc s{
        .rows = 8, .cols = 47, .row = 9, .col = 18, .colour = kWindow, .help = "Route"};
    // clang-format off
    s.fields = {
      rt::box(      1,  1, 8, 47, {.line = rt::BoxLine::kDouble}),
      rt::text(     3, 19, "Destination"),
      rt::stop_field(5, 3),
      rt::menu_field(5, 10, {}, {}, bar),
      rt::menu_item( 5, 10, "Printer", {}, bar),
      rt::menu_item( 5, 21, "Screen",  {}, bar),
      rt::menu_item( 5, 31, "Disk",    {}, bar),
      rt::text(     7,  3, "F1 Help"),
      rt::text(     7, 37, "ESC Quit"),
    };
    // clang-format on
    rt::open_screen(s);
    rt::alert(rt::key::kCtrlEnter);
    rt::alert(rt::key::kCtrlEsc);
  }
  ~DestinationWindow() { rt::close_screen(); }

  // The route chosen on the menu; kNoRoute when the user quits. The help lines follow the
  // highlighted item, as on the Reporter's own Destination window.
  uint8_t choose() {
    // Lives only as long as the choice, so it has ended before the chosen action runs.
    ctx::HelpContext help("Route", "VeltoMenu");
    rt::select_field(kMenu);
    for (;;) {
      const int field = rt::accept();
      const int key = rt::last_key();
      if (key == rt::key::kCtrlEsc) return kNoRoute;
      if (field == kSentinel) {
        if (key == rt::key::kEsc) return kNoRoute;
        rt::select_field(kMenu);
      } else if (key == rt::key::kEsc) {
        return kNoRoute;  // back from the menu to the sentinel
      } else if (rt::chosen_item() >= kPrinter && rt::chosen_item() <= kDisk) {
        // An item number outside 1 to 3 does not get here, and the loop waits again.
        return static_cast<uint8_t>(rt::chosen_item());
      }
    }
  }
};

void delete_work_file(std::string_view file) {
  std::error_code ignored;
  std::filesystem::remove(rt::home_path(rt::clip(file)), ignored);
}

}  // namespace
}  // namespace reports

void ROUTE_FILE(std::string_view file, uint8_t route) {
  using namespace reports;
  switch (route) {
    case kPrinter:
      // A completed print ends the routing without showing the window. Any other result goes on to
      // the window, so that the report is not lost and another destination can be picked.
      if (PRNT_FILE(file) == 1) {
        delete_work_file(file);
        return;
      }
      break;
    case kScreen:
      SHOW_FILE(file, 1);
      break;
    case kDisk:
      COPY_FILE(file);
      break;
  }
  DestinationWindow window;
  for (;;) {
    const uint8_t chosen = window.choose();
    if (chosen == kNoRoute) break;
    // Only a completed print or quitting ends the loop; after Screen or Disk the menu returns.
    if (chosen == kPrinter && PRNT_FILE(file) == 1) break;
    if (chosen == kScreen) SHOW_FILE(file, 1);
    if (chosen == kDisk) COPY_FILE(file);
  }
  delete_work_file(file);
}

uint8_t ASK_ROUTE() {
  using namespace reports;
  // Cleared before the window opens, so that quitting leaves no copies, pages or file name from an
  // earlier report.
  RPT_ROUTE = kNoRoute;
  RPT_DISKFILE = "";
  RPT_COPIES = 0;
  RPT_LASTPAGE = RPT_FROMPAGE = RPT_TOPAGE = 0;
  DestinationWindow window;
  RPT_ROUTE = window.choose();
  if (RPT_ROUTE == kPrinter) {
    RPT_COPIES = static_cast<uint8_t>(GET_CPY());
    // Zero copies, like a blank file name below, counts as quitting, and the caller gets 0.
    if (RPT_COPIES == 0) RPT_ROUTE = kNoRoute;
  } else if (RPT_ROUTE == kDisk) {
    RPT_DISKFILE = GET_FILENAME();
    if (RPT_DISKFILE.blank()) RPT_ROUTE = kNoRoute;
  }
  return RPT_ROUTE;
}
