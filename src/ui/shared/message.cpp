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

constexpr int kBox = 0x17;
constexpr int kShadow = 0x08;
constexpr int kTextWidth = 64;
const rt::Colour kBright = rt::Colour::inherit().with_bright();

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

rt::ScreenDesc message_screen(rt::String<kTextWidth>& line1, rt::String<kTextWidth>& line2) {
  rt::ScreenDesc screen;
  screen.rows = 7;
  screen.cols = 69;
  screen.row = 8;
  screen.col = 7;
  screen.keep_background = true;
  screen.help = "MESSAGE";
  screen.colour = rt::Colour(kBox);
  const std::string side = "█" + rt::unchanged(66) + "█";
  // clang-format off
  screen.fields = {
    rt::colour_area(  1,  1, 6, 68, rt::Colour(kBox), true),
    rt::colour_area(  7,  2, 1, 68, rt::Colour(kShadow)),
    rt::colour_area(  2, 69, 6,  1, rt::Colour(kShadow)),
    rt::text(         1,  1, "█" + rt::run("▀", 66) + "█"),
    rt::text(         2,  1, side),
    rt::text(         3,  1, side),
    rt::text(         4,  1, side),
    rt::text(         5,  1, side),
    rt::text(         6,  1, "█" + rt::run("▄", 66) + "█"),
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
  size_t cut = text.rfind(' ', kTextWidth);
  if (cut == std::string_view::npos || cut == 0) cut = kTextWidth;
  const std::string_view rest = trim(text.substr(cut));
  return {trim(text.substr(0, cut)), trim(rest.substr(0, kTextWidth))};
}

void MESSAGE(std::string_view text) {
  const MessageLines lines = message_lines(text);
  rt::String<kTextWidth> line1(rt::center(lines.first, kTextWidth));
  rt::String<kTextWidth> line2(rt::center(lines.second, kTextWidth));
  rt::open_screen(message_screen(line1, line2));
  rt::display();
  rt::accept();
  rt::close_screen();
}
