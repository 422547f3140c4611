// The view date range prompt.
#include "ui/calendar/memdatrg.h"

#include <cstdint>

#include "platform/screen/screen_desc.h"
#include "platform/value/date.h"
#include "platform/value/variables.h"
#include "ui/calendar/date_form.h"
#include "ui/calendar/view_range.h"
#include "ui/shared/message.h"

namespace {

constexpr int kBody = 0x17;
constexpr int kBox = 0x1A;
constexpr int kShadow = 0x08;
constexpr int kFromBefore = 30;  // days before today the range starts with
constexpr int kToAfter = 60;     // days after today it ends with

rt::ScreenDesc range_screen(int32_t& from, int32_t& to) {
  rt::ScreenDesc screen;
  screen.rows = 12;
  screen.cols = 32;
  screen.near_field = true;
  screen.keep_background = true;
  screen.colour = rt::Colour(kBody);
  screen.help = "MEMDATRG";
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  screen.fields = {
    rt::colour_area(   1,  1, 11, 31, rt::Colour(kBody), true),
    rt::colour_area(  12,  2,  1, 31, rt::Colour(kShadow)),
    rt::colour_area(   2, 32, 11,  1, rt::Colour(kShadow)),
    rt::text(          1,  1, "┌" + rt::run("─", 29) + "┐", rt::Colour(kBox)),
    rt::repeat_group(  9,  1,  1,  0),
    rt::text(          2,  1, "│", rt::Colour(kBox)),
    rt::text(          2, 31, "│", rt::Colour(kBox)),
    rt::end_repeat(),
    rt::text(         11,  1, "└" + rt::run("─", 29) + "┘", rt::Colour(kBox)),
    rt::text(          2, 11, "Date Range", bright),
    rt::text(          4,  4, "Enter beginning and ending"),
    rt::text(          5,  4, "dates of items to be"),
    rt::text(          6,  4, "displayed"),
    rt::text(          8,  4, "Beginning Date :"),
    rt::text(          9,  4, "Ending Date    :"),
    rt::text(         10, 12, "C", bright),
    rt::text(         10, 13, "alendar"),
    rt::stop_field(    8, 20),
    rt::entry_field(   8, 21, "@d1", rt::ref(from), "From", rt::Opt::kNone, bright),
    rt::entry_field(   9, 21, "@d1", rt::ref(to),   "To",   rt::Opt::kNone, bright),
    rt::stop_field(    9, 29),
  };
  // clang-format on
  return screen;
}

}  // namespace

void MEMDATRG() {
  int32_t from = 0, to = 0;
  calendar::DateForm form;
  form.procedure = "MEMDATRG";
  form.screen = range_screen(from, to);
  const auto check_to = [&] {
    if (to >= from) return true;
    MESSAGE("Ending date must be later than beginning date");
    return false;
  };
  form.fields = {{rt::ref(from), {}, {}}, {rt::ref(to), check_to, {}}};
  form.start = [&] {
    from = rt::today() - kFromBefore;
    to = rt::today() + kToAfter;
  };
  form.final_action = [&] {
    VIEW_FROM = from;
    VIEW_TO = to;
  };
  calendar::run_date_form(form);
}
