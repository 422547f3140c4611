// The menu model: every menu of the program is a description run by run_menu(). A menu names
// its procedure, its window (frame, captions, items), the help key of its window and two hooks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/screen/colour.h"
#include "platform/screen/screen_desc.h"
#include "platform/store/file.h"
#include "platform/value/field.h"

namespace ui {

inline constexpr char kMenuModel[] = "VeltoMenu";

struct MenuItem {
  int row = 1;  // within the window, as every field
  int col = 1;
  std::string text;       // UTF-8, blanks included: " Name List"
  std::string procedure;  // called by name through the registry; "" (and no action): leaves
  // When set, runs instead of calling `procedure` (which then only names what it calls);
  // returns true to leave the menu.
  std::function<bool()> action;
};

struct MenuCaption {
  int row = 1;
  int col = 1;
  std::string text;  // a group heading
};

struct MenuDesc {
  std::string name;       // "Schm": the help context's procedure name and the file manager's
  rt::ScreenDesc window;  // size, place, colour, help key; its own fields (status display
                          // fields, say) are drawn before the frame, captions and items
  bool frame = true;      // a single-line box along the window's edge
  std::vector<MenuCaption> captions;
  std::vector<MenuItem> items;
  rt::Colour frame_colour;      // default: the window's
  rt::Colour caption_colour;    // default: the window's
  rt::Colour item_colour;       // default: the window's
  rt::SelectedColour selected;  // default: reverse video
  // Files checked out through the file manager before the loop.
  std::vector<rt::File*> files;
  // Runs once after the files are checked out, before the loop, with the activation's level.
  std::function<void(int level)> on_start;
  // Runs before every pass of the field loop (the main menu's status lines); the engine then
  // shows the window's display fields again.
  std::function<void()> before_pass;
};

// The window of `menu` as a screen: its own fields, the frame, the captions, then one menu field
// whose variable is `choice` (the number of the highlighted item) followed by the items. The menu
// is the window's last input field.
rt::ScreenDesc menu_screen(const MenuDesc& menu, rt::Ref choice);

// Runs the menu until Esc, Ctrl-Esc or an item that leaves: sets the help context to the menu's
// name and "VeltoMenu", registers the activation with the file manager and checks out its files,
// keeps the key aliases, opens the shared background screen and the window, and hides the
// cursor. The help key shows the window's help page, Alt-F1 calls HELPCTL, F8 calls
// CFM_MONITOR; after each the highlight stays on the same item. A chosen item calls its
// procedure, then the help context is set to the menu's again and the menu reselected with the
// chosen item highlighted. On leaving, everything is given back in reverse order.
void run_menu(const MenuDesc& menu);

}  // namespace ui
