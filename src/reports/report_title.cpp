// The report title window: one entry field across the screen.
#include "reports/report_title.h"

#include "platform/screen/screen_desc.h"
#include "platform/value/text.h"
#include "platform/value/variables.h"
#include "ui/form/form.h"
#include "ui/shared/keyexit.h"

namespace reports {
namespace {

// Asks for a title in a one-field form and returns it, or nothing when KEYEXIT() says that the
// user left. Both forms edit this one variable, so it is emptied before each run.
rt::String<72> title;

// `width` must match the picture: with 71 the entry covers columns 4 to 74 and the second stop
// field stands at 75.
ui::FormDesc title_form(const char* picture, int width, rt::Opt options) {
  ui::FormDesc f;
  f.procedure = "RPT_TITLE";
  f.screen = {.rows = 5, .cols = 80, .row = 10, .col = 1, .colour = 0x1F, .help = "RPT_TITLE"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  f.screen.fields = {
      rt::box        (1,  1, 5, 80),
      rt::text       (2,  3, "Report Title"),
      rt::stop_field (3,  2),
      rt::entry_field(3,  4, picture, title, "TITLE", options | rt::Opt::kTrimLeft, bright),
      rt::stop_field (3,  4 + width),
  };
  // clang-format on
  f.final_action = [](ui::Form&) { return true; };
  return f;
}

}  // namespace

std::optional<std::string> ask_report_title(TitleOf report) {
  static const ui::FormDesc contacts = title_form("@s71", 71, rt::Opt::kNone);
  static const ui::FormDesc schedule = title_form("@s72", 72, rt::Opt::kUpper);
  title = "";
  ui::run_form(report == TitleOf::kScheduleProfile ? schedule : contacts);
  if (KEYEXIT()) return std::nullopt;
  // left() moves leading blanks to the end, where clip() drops them.
  return rt::clip(rt::left(title.str()));
}

}  // namespace reports
