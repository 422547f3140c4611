// CONORDP: the order a batch reads the contacts in.
#include "exchange/conordp.h"

#include "data/con.h"
#include "platform/screen/screen_desc.h"
#include "ui/menu/menu.h"

namespace {

ui::MenuItem order(int row, const char* text, const rt::KeyDef& key) {
  return {row, 3, text, "", [&key] {
            CON::FILE.clear(-1);
            CON::FILE.set_start(&key);
            return true;
          }};
}

}  // namespace

void CONORDP() {
  static const ui::MenuDesc menu = [] {
    ui::MenuDesc m;
    m.name = "CONORDP";
    m.window = {.rows = 7, .cols = 20, .row = 9, .col = 30, .colour = 0x1F, .help = "CONORDP"};
    m.frame_colour = rt::Colour(0x1B);
    m.caption_colour = rt::Colour(0x1E);
    m.selected = rt::SelectedColour(0x70);
    m.captions = {{2, 3, "Order to Print"}};
    // clang-format off
    m.items = {
        order(4, " Last Name      ", CON::BY_LASTNAME),
        order(5, " Company Name   ", CON::BY_COMPANY),
        order(6, " Zip Code       ", CON::KZIP),
    };
    // clang-format on
    m.files = {&CON::FILE};
    return m;
  }();
  ui::run_menu(menu);
}
