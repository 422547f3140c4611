// MODEM and DIAL, with the dialling window.
#include "contacts/dial.h"

#include <string>

#include "contacts/dialler.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/system/printer.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/shared/message.h"

namespace {

// Checks a number, prepares the modem and takes the user through dialling and disconnecting in a
// small window. The number is checked before the port is touched, and the window opens only once
// the modem has answered, so early failures show just a message. The modem conversation itself is
// left to contacts::Dialler, whose failure text is shown here.
constexpr int kPromptWidth = 37;
constexpr int kNumberWidth = 15;

// The fields show the caller's two strings, so both must outlive the open screen; show_prompt()
// changes the prompt and redraws.
rt::ScreenDesc dialling_window(rt::String<kPromptWidth>& prompt, rt::String<kNumberWidth>& number) {
  rt::ScreenDesc s{
      .rows = 7, .cols = 41, .row = 10, .col = 20, .colour = 0x17, .keep_background = true};
  // clang-format off
  s.fields = {
    rt::box          (1,  1, 7, 41, {.line = rt::BoxLine::kDouble, .frame = 0x1D}),
    rt::display_field(3,  3, "@s37", prompt),
    rt::display_field(5, 14, "@s15", number),
  };
  // clang-format on
  return s;
}

void show_prompt(rt::String<kPromptWidth>& prompt, std::string_view text) {
  prompt = rt::center(text, kPromptWidth);
  rt::display();
}

}  // namespace

int32_t MODEM(char port) { return rt::port_ready(std::string("COM") + port) ? 1 : 0; }

void DIAL(std::string_view number, char port, std::string_view init, std::string_view hangup,
          char method, bool suffix) {
  if (port == ' ' || port == '\0') port = '2';
  const contacts::DialNumber dialled = contacts::dial_number(rt::clip(number));
  if (dialled.refused) {
    MESSAGE(contacts::refusal_text(dialled));
    return;
  }
  if (!MODEM(port)) {
    MESSAGE("Port is not ready");
    return;
  }
  contacts::ComModemPort modem(port);
  contacts::Dialler dialler(modem, {std::string(init), std::string(hangup), method, suffix});
  if (!dialler.initialise()) {
    MESSAGE(dialler.failure());
    return;
  }
  rt::String<kPromptWidth> prompt;
  rt::String<kNumberWidth> shown(rt::center(rt::clip(number), kNumberWidth));
  rt::open_screen(dialling_window(prompt, shown));
  show_prompt(prompt, "Press Any Key to Dial");
  rt::ask_key();
  // Tells a key press from a modem failure, since dial() returns false for both; only a key press
  // leaves a key to be read.
  bool cancelled = false;
  if (dialler.dial(dialled.digits, [&] { return cancelled = rt::key_waiting(); })) {
    show_prompt(prompt, "Press Any Key to Disconnect");
    rt::ask_key();
    dialler.hang_up();
  } else if (cancelled) {
    rt::ask_key();  // the key that cancelled, so that it does not answer the next question
  }
  rt::close_screen();
  // Also reports a hang-up that failed, after a finished call or a cancelled one, once the window
  // is gone.
  if (!dialler.failure().empty()) MESSAGE(dialler.failure());
}
