// MESSAGE: a block-framed light grey on blue box with a shadow, and its screen table.
#include "ui/shared/message.h"

#include <string>

#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"

namespace {

// Splits a text into at most two lines of 64 characters, centres each and shows them in a framed
// window until a key ends the wait. The split yields views into the caller's text, which are
// copied into fixed-width strings before the window opens.
constexpr int kBox = 0x17;
constexpr int kTextWidth = 64;
const rt::Colour kBright = rt::Colour::inherit().with_bright();

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  // An all-blank text must leave here, because substr() throws when started at npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

rt::ScreenDesc message_screen(rt::String<kTextWidth>& line1, rt::String<kTextWidth>& line2) {
  rt::ScreenDesc screen{.rows = 7,
                        .cols = 69,
                        .row = 8,
                        .col = 7,
                        .colour = kBox,
                        .keep_background = true,
                        .help = "MESSAGE"};
  // clang-format off
  screen.fields = {
    rt::box(          1,  1, 6, 68, {.line = rt::BoxLine::kBlock, .fill = kBox, .shadow = true}),
    rt::display_field(3,  3, "@s64", line1),
    rt::display_field(4,  3, "@s64", line2),
    rt::text(         5, 28, "Esc", kBright),
    rt::text(         5, 32, "or"),
    rt::text(         5, 35, "F7", kBright),
    rt::text(         5, 38, "Exit"),
    rt::pause_field(  5, 28),
  };
  // clang-format on
  return screen;
}

}  // namespace

MessageLines message_lines(std::string_view text) {
  text = trim(text);
  if (text.size() <= kTextWidth) return {text, {}};
  // The search includes index 64, the character just after a full line, so a first word group of
  // exactly 64 characters followed by a blank stays whole.
  size_t cut = text.rfind(' ', kTextWidth);
  // A single unbroken run of 70 characters is split into 64 and 6.
  if (cut == std::string_view::npos || cut == 0) cut = kTextWidth;
  const std::string_view rest = trim(text.substr(cut));
  // Trimming again after the cut removes blanks left at the new end, which would push the centring
  // off.
  return {trim(text.substr(0, cut)), trim(rest.substr(0, kTextWidth))};
}

void MESSAGE(std::string_view text) {
  const MessageLines lines = message_lines(text);
  rt::String<kTextWidth> line1(rt::center(lines.first, kTextWidth));
  // For a short text the second line is empty and centres to blanks.
  rt::String<kTextWidth> line2(rt::center(lines.second, kTextWidth));
  rt::open_screen(message_screen(line1, line2));
  rt::display();
  rt::accept();
  rt::close_screen();
}
