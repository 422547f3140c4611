// The registry's message box.
#include "ui/procedures/message_box.h"

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"

namespace ui {

void show_message_box(std::string_view text) {
  rt::ScreenDesc box;
  box.rows = 7;
  box.cols = 69;
  box.row = 8;
  box.col = 7;
  box.colour = rt::Colour(0x17);
  box.help = "MESSAGE";
  box.fields = {rt::text(3, 3, rt::center(text, 64))};
  rt::open_screen(box);
  rt::ask_key();
  rt::close_screen();
}

}  // namespace ui
