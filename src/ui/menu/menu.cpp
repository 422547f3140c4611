// The menu engine: builds a menu's window from its description and runs the menu model.
#include "ui/menu/menu.h"

#include <array>
#include <optional>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/variables.h"
#include "ui/registry/registry.h"
#include "ui/shared/engine_calls.h"
#include "ui/shared/help_label_probe.h"

namespace ui {
namespace {

namespace key = rt::key;

// Every menu opens over this screen, which keeps what the display shows.
const rt::ScreenDesc& background_screen() {
  // Built on the first call and kept for the whole program, so a menu opened from another menu
  // shares this one description.
  static const rt::ScreenDesc screen{.keep_background = true};
  return screen;
}

// A colour of the menu's own wins; one left at its default takes the window's.
rt::Colour or_window(rt::Colour c, const rt::ScreenDesc& window) {
  return c.inherits() ? window.colour : c;
}

// One run of a menu: its description, the highlighted item's number and the help context.
struct MenuRun {
  // A reference, not a copy: the description passed to run_menu() must last until the menu has
  // ended.
  const MenuDesc& menu;
  int16_t choice = 0;
  int menu_field = 0;
  // Optional so that run_menu() can end the context at a chosen point, ahead of the struct's own
  // end.
  std::optional<ctx::HelpContext> names;
};

enum class After { kContinue, kLeave };

// The alerted keys and what each does; the item choice is the loop's own.
After show_help(MenuRun& run) {
  engine_calls::help_page(run.menu.window.help);
  return After::kContinue;
}
After edit_help(MenuRun&) {
  engine_calls::help_editor();
  return After::kContinue;
}
After file_status(MenuRun&) {
  engine_calls::file_status();
  return After::kContinue;
}
After leave(MenuRun&) { return After::kLeave; }
After nothing(MenuRun&) { return After::kContinue; }
// Up ends the field loop while it is alerted; in a menu it still moves the highlight up.
After move_up(MenuRun& run) {
  const int count = static_cast<int>(run.menu.items.size());
  const int now = rt::highlighted_item();
  // Wraps from the first item to the last: with four items 3 goes to 2 and 1 goes to 4. A
  // highlight of 0 counts as the first. The display() that follows shows the new number.
  run.choice = static_cast<int16_t>(now <= 1 ? count : now - 1);
  rt::display(run.menu_field);
  return After::kContinue;
}

// An entry takes effect only while its key is also alerted, so a new key needs a line in the table
// and an rt::alert() in run_menu().
struct KeyAction {
  int key;
  After (*run)(MenuRun&);
};
// clang-format off
constexpr std::array<KeyAction, 7> kKeyActions = {{
    {key::kHelp,      show_help},
    {key::alt_f(1),   edit_help},
    {key::f(8),       file_status},
    {key::kEsc,       leave},
    {key::kCtrlEsc,   leave},
    {key::kCtrlEnter, nothing},
    {key::kUp,        move_up},
}};
// clang-format on

After choose_item(MenuRun& run) {
  const int n = rt::chosen_item();
  // A pass that ended without a valid item, say with 0, runs nothing and keeps the menu open.
  if (n < 1 || n > static_cast<int>(run.menu.items.size())) return After::kContinue;
  const MenuItem& item = run.menu.items[n - 1];
  After after = After::kContinue;
  // An action goes before a procedure name. With neither, the item leaves at once; with an action
  // that returns true, the steps after the branches still run before the menu ends.
  if (item.action) {
    after = item.action() ? After::kLeave : After::kContinue;
  } else if (item.procedure.empty()) {
    return After::kLeave;
  } else {
    call_procedure(item.procedure);
  }
  // The arrow matters: this resets the HelpContext itself and keeps it alive, while
  // `names.reset()` would destroy it and leave the next choice without one.
  run.names->reset();
  run.choice = static_cast<int16_t>(n);
  rt::select_field(run.menu_field);
  return after;
}

// One round: the hook, the display, the input, then the key. A key that is in the table but not
// alerted falls through to choose_item(), as Up does when run_menu() did not alert it.
After one_pass(MenuRun& run) {
  if (run.menu.before_pass) run.menu.before_pass();
  // display() takes the highlight from the menu's variable: keep it where the user left it.
  if (const int now = rt::highlighted_item(); now > 0) run.choice = static_cast<int16_t>(now);
  rt::display();
  rt::accept();
  const int code = rt::last_key();
  for (const KeyAction& action : kKeyActions) {
    // The first matching entry decides and choose_item() is skipped, so a help or status key never
    // runs the highlighted item.
    if (code == action.key && rt::alerted(code)) return action.run(run);
  }
  return choose_item(run);
}

}  // namespace

// The order of the fields is relied on: run_menu() takes the field count as the menu field's
// number, so no input field may be added after it.
rt::ScreenDesc menu_screen(const MenuDesc& menu, rt::Ref choice) {
  rt::ScreenDesc screen = menu.window;
  if (menu.frame) {
    screen.fields.push_back(
        rt::box(1, 1, screen.rows, screen.cols, {.frame = or_window(menu.frame_colour, screen)}));
  }
  for (const MenuCaption& c : menu.captions) {
    screen.fields.push_back(rt::text(c.row, c.col, c.text, or_window(menu.caption_colour, screen)));
  }
  const rt::Colour items = or_window(menu.item_colour, screen);
  // The menu field takes the place of the first item, or row 1, column 1 when there are no items.
  screen.fields.push_back(rt::menu_field(menu.items.empty() ? 1 : menu.items.front().row,
                                         menu.items.empty() ? 1 : menu.items.front().col, choice,
                                         items, menu.selected));
  for (const MenuItem& item : menu.items) {
    screen.fields.push_back(rt::menu_item(item.row, item.col, item.text, items, menu.selected));
  }
  return screen;
}

void run_menu(const MenuDesc& menu) {
  const auto choices = [&] {
    std::vector<std::string> labels;
    for (size_t i = 1; i <= menu.items.size(); ++i) labels.push_back("Choice" + std::to_string(i));
    return labels;
  };
  // When the probe answers true, nothing has been opened or registered yet, so there is nothing to
  // give back. Three items make the labels Choice1, Choice2 and Choice3.
  if (probe_help_labels(menu.name, choices)) return;
  MenuRun run{menu, 0, 0, std::nullopt};
  run.names.emplace(menu.name.c_str(), kMenuModel);
  const int level = engine_calls::enter(menu.name);
  std::array<char, rt::kAliasBufferSize> aliases{};
  rt::save_aliases(aliases);
  rt::open_screen(background_screen());
  // The window is bound to `run.choice` itself, so writing that variable and displaying again
  // moves the highlight; `run` must outlive the window.
  rt::open_screen(menu_screen(menu, rt::ref(run.choice)));
  rt::hide_cursor();
  // Must be read while the menu's window is the one on top. With two input fields of the window's
  // own before it, the menu field is number 3.
  run.menu_field = rt::field_count();
  for (int k : {key::kCtrlEsc, key::kCtrlEnter, key::kHelp, key::kEsc, key::alt_f(1), key::f(8)}) {
    rt::alert(k);
  }
  if (rt::current_field() < 1) rt::alert(key::kUp);
  // Comes after enter(), whose level the check-outs and the start hook are given.
  for (rt::File* file : menu.files) engine_calls::check_out(*file, level, menu.name);
  if (menu.on_start) menu.on_start(level);
  rt::select_field(run.menu_field);
  while (one_pass(run) == After::kContinue) {
  }
  // Destroys the help context first, then undoes the rest from the last step back. The two
  // close_screen() calls match the two screens opened above, window first, background second.
  run.names.reset();
  engine_calls::leave(menu.name, level);
  rt::restore_aliases(aliases);
  rt::close_screen();
  rt::close_screen();
}

}  // namespace ui
