// The counting window of the schedule runs and batches.
#include "scheduler/run_window.h"

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"

namespace scheduler {
namespace {

// Shows a run's progress and tells it when to stop. The constructor opens the window, counted
// raises the totals and repaints, and the destructor closes the screen. stop_key needs no window
// object, so a run with its own display can poll it too.
constexpr int kBody = 0x1F;  // white on blue
constexpr int kFrame = 0x1B;

}  // namespace

// The display fields refer to read_ and changed_ themselves, so a plain redisplay shows new
// totals. The texts use the members because the parameters have been moved from.
RunWindow::RunWindow(std::string title, std::string changed_label)
    : title_(std::move(title)), label_(std::move(changed_label)) {
  rt::ScreenDesc s{.rows = 7, .cols = 30, .row = 9, .col = 26, .colour = kBody, .help = ""};
  // clang-format off
  s.fields = {
      rt::box(           1,  1, 7, 30, {.frame = kFrame}),
      rt::text(          2,  3, title_),
      rt::text(          3,  3, "Records"),
      rt::display_field( 3, 15, "@n9", rt::ref(read_)),
      rt::text(          4,  3, label_),
      rt::display_field( 4, 15, "@n9", rt::ref(changed_)),
      rt::text(          6,  3, "ESC"),
      rt::text(          6,  7, "Halt"),
  };
  // clang-format on
  rt::open_screen(s);
  rt::display();
  rt::hide_cursor();
  rt::refresh();
}

RunWindow::~RunWindow() { rt::close_screen(); }

void RunWindow::counted(bool changed) {
  ++read_;
  if (changed) ++changed_;
  rt::display();
  rt::refresh();
}

bool RunWindow::stop_key() {
  // Takes waiting keys until a stop key turns up or none is left; keys behind a stop key stay
  // waiting.
  while (rt::key_waiting()) {
    const int key = rt::ask_key();
    if (key == rt::key::kEsc || key == rt::key::kCtrlEsc || key == rt::key::f(7)) return true;
  }
  return false;
}

}  // namespace scheduler
