// HELPCTL: the one-letter menu that sets the help-editing mode.
#include "ui/help/helpctl.h"

#include "data/context.h"
#include "data/hlp.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "ui/help/help_message.h"
#include "ui/help/veltohelp.h"

namespace {

constexpr int kColour = 0x1F;
constexpr int kHighlight = 0x70;

rt::ScreenDesc helpctl_screen(rt::String<1>& mode) {
  // The whole display is saved: the help lines at the bottom come back as they were.
  rt::ScreenDesc s{.rows = 8,
                   .cols = 42,
                   .row = 9,
                   .col = 20,
                   .colour = kColour,
                   .save_display = true,
                   .help = "HELPCTL"};
  const rt::SelectedColour bar(kHighlight);
  // clang-format off
  s.fields = {
    rt::box(       1,  1, 8, 42),
    rt::text(      1, 15, " Help Editing "),
    rt::text(      2,  4, "Help lines at the bottom of screens:"),
    rt::text(      7,  4, "Enter/F2 Accept         Esc/F7 Cancel"),
    rt::menu_field(3,  6, mode, {}, bar),
    rt::menu_item( 3,  6, "N  None                ", {}, bar),
    rt::menu_item( 4,  6, "Y  Yes, if no Help     ", {}, bar),
    rt::menu_item( 5,  6, "F  Force, Edit All     ", {}, bar),
  };
  // clang-format on
  return s;
}

}  // namespace

void HELPCTL() {
  ctx::HelpContext context("HELPCTL", "MemForm");
  const char before = help::EDIT_MODE.str()[0];
  rt::String<1> mode(before == 'Y' || before == 'F' ? help::EDIT_MODE.str() : std::string("N"));
  rt::open_screen(helpctl_screen(mode));
  rt::hide_cursor();
  rt::alert(rt::key::kCtrlEsc);
  rt::alert(rt::key::kCtrlEnter);
  rt::display();
  // The switch's own help line never opens the editor, so that editing can always be turned off.
  const rt::String<1> in_force = help::EDIT_MODE;
  help::EDIT_MODE = "N";
  VELTOHELP("Field0");
  help::EDIT_MODE = in_force;
  // The menu is the only field: the loop returns when an item is chosen or a key leaves.
  rt::accept();
  const int key = rt::last_key();
  const bool accepted = key != rt::key::kEsc && key != rt::key::kCtrlEsc;
  if (key == rt::key::kCtrlEnter) rt::update();
  rt::close_screen();
  if (accepted && mode.str() != help::EDIT_MODE.str()) {
    help::EDIT_MODE = mode;
    HLP::REC.clear();
  }
}
