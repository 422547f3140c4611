// The "Program Stop" window.
#include "platform/screen/fatal_stop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"

namespace rt {
namespace {

constexpr int kWidth = 70;
constexpr int kTextWidth = kWidth - 4;

std::string centred(std::string text, int width) {
  if (static_cast<int>(text.size()) > width) text.resize(width);
  const int left = (width - static_cast<int>(text.size())) / 2;
  return std::string(left, ' ') + text;
}

ScreenDesc program_stop_window(const std::string& cp437_text) {
  ScreenDesc w{.rows = 7,
               .cols = kWidth,
               .row = 9,
               .col = (kCols - kWidth) / 2 + 1,
               .colour = 0x4F,
               .fields = {
                   text(2, 3, centred("Program Stop", kTextWidth), Colour(0x4F).with_bright()),
                   text(6, 3, centred("Press Esc to quit program, Enter to continue", kTextWidth)),
               }};
  // The text is code page 437 already: set it without converting.
  ScreenField body;
  body.kind = FieldKind::Text;
  body.row = 4;
  body.col = 3;
  body.text = centred(cp437_text, kTextWidth);
  w.fields.push_back(body);
  return w;
}

bool g_in_stop = false;

}  // namespace

bool ask_program_stop(const std::string& text) {
  open_screen(program_stop_window(text));
  hide_cursor();  // closing gives the cursor back
  const int key_before = last_key();
  int code = key::kNone;
  while (code != key::kEsc && code != key::kEnter) code = ask_key();
  close_screen();
  post_last_key(key_before);
  return code == key::kEsc;
}

void install_fatal_stop(std::function<void()> quit) {
  set_fatal_handler([quit](const std::string& text) {
    bool stop = true;
    if (screen_started() && !g_in_stop) {
      g_in_stop = true;
      try {
        stop = ask_program_stop(text);
      } catch (...) {
        g_in_stop = false;
        throw;
      }
      g_in_stop = false;
    } else {
      std::fprintf(stderr, "Program Stop: %s\n", cp437_to_utf8(text).c_str());
    }
    if (!stop) return;
    if (quit) quit();
    std::exit(1);
  });
}

}  // namespace rt
