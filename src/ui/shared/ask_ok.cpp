// ASK_OK: a double-framed question window with a two-item horizontal menu.
#include "ui/shared/ask_ok.h"

#include <string>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"

namespace {

constexpr int kWindow = 0x1F;
constexpr int kFrame = 0x1D;
constexpr int kHighlight = 0x70;
constexpr int kQuestionWidth = 59;
constexpr int kSentinel = 1;  // field numbers
constexpr int kMenu = 2;
constexpr int kYes = 1;  // menu items
constexpr int kNo = 2;

rt::ScreenDesc ask_screen(rt::String<kQuestionWidth>& question, uint8_t& choice) {
  rt::ScreenDesc screen{
      .rows = 8, .cols = 63, .row = 9, .col = 9, .colour = kWindow, .help = "ASKOK"};
  // clang-format off
  screen.fields = {
    rt::box(          1,  1, 8, 63, {.line = rt::BoxLine::kDouble, .frame = kFrame}),
    rt::stop_field(   3,  3),
    rt::display_field(4,  3, "@s59", question, rt::Colour(kWindow)),
    rt::menu_field(   5, 30, rt::ref(choice), rt::Colour(kWindow), rt::SelectedColour(kHighlight)),
    rt::menu_item(    5, 30, "Yes", rt::Colour(kWindow), rt::SelectedColour(kHighlight)),
    rt::menu_item(    5, 34, "No",  rt::Colour(kWindow), rt::SelectedColour(kHighlight)),
  };
  // clang-format on
  return screen;
}

}  // namespace

int32_t ASK_OK(std::string_view question, AskStart start) {
  const std::string text = rt::sub(rt::clip(question), 1, kQuestionWidth - 1) + "?";
  rt::String<kQuestionWidth> shown(rt::center(text, kQuestionWidth));
  uint8_t choice = start == AskStart::kNo ? kNo : kYes;
  rt::open_screen(ask_screen(shown, choice));
  rt::display();
  rt::alert(rt::key::kCtrlEsc);
  rt::hide_cursor();
  // The stop is visited only when the user goes back to it; it does not look at the key the
  // caller's screen ended with.
  rt::select_field(kMenu);
  int32_t answer = 0;
  for (;;) {
    const int field = rt::accept();
    const int code = rt::last_key();
    if (code == rt::key::kCtrlEsc || code == rt::key::kEsc) break;
    if (field == kSentinel) {
      rt::select_field(kMenu);
      continue;
    }
    answer = rt::chosen_item() == kYes ? 1 : 0;
    break;
  }
  rt::close_screen();
  return answer;
}
