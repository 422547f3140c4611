// The view date range prompt.
#include "ui/calendar/memdatrg.h"

#include <cstdint>
#include <utility>

#include "platform/screen/screen_desc.h"
#include "platform/value/date.h"
#include "platform/value/field.h"
#include "platform/value/value.h"
#include "platform/value/var.h"
#include "ui/calendar/calendar_key.h"
#include "ui/calendar/date_prompt.h"
#include "ui/calendar/view_range.h"
#include "ui/form/form.h"

namespace {

// Runs a small memory form over two day numbers local to the call. The start action fills them
// around today, the ending date's check keeps them in order, and the final action copies both into
// VIEW_FROM and VIEW_TO. Until that copy the shared range is untouched, so an abandoned prompt has
// nothing to undo.
constexpr int kBody = 0x17;
constexpr int kBox = 0x1A;
constexpr int kFromBefore = 30;  // days before today the range starts with
constexpr int kToAfter = 60;     // days after today it ends with

// A day number of the prompt's own (a LONG), a variable the form can name its fields by.
class DayNumber : public rt::Var {
 public:
  // The base is constructed before bytes_ is zeroed, so at this point it is handed only the
  // address and size.
  DayNumber() : rt::Var(rt::Ref{bytes_, rt::Type::Long, sizeof bytes_}) {}
  DayNumber(const DayNumber&) = delete;
  DayNumber& operator=(int32_t day) {
    rt::Var::operator=(rt::Value(day));
    return *this;
  }
  int32_t day() const { return static_cast<int32_t>(integer()); }

 private:
  alignas(int32_t) char bytes_[sizeof(int32_t)] = {};
};

// The form engine wants a stop field at each end of the inputs; here they number 1 to 4, with From
// as 2 and To as 3.
rt::ScreenDesc range_screen(const DayNumber& from, const DayNumber& to) {
  rt::ScreenDesc screen{.rows = 12,
                        .cols = 32,
                        .near_field = true,
                        .colour = kBody,
                        .keep_background = true,
                        .help = "MEMDATRG"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  screen.fields = {
    rt::box(           1,  1, 11, 31, {.frame = kBox, .fill = kBody, .shadow = true}),
    rt::text(          2, 11, "Date Range", bright),
    rt::text(          4,  4, "Enter beginning and ending"),
    rt::text(          5,  4, "dates of items to be"),
    rt::text(          6,  4, "displayed"),
    rt::text(          8,  4, "Beginning Date :"),
    rt::text(          9,  4, "Ending Date    :"),
    rt::text(         10, 12, "C", bright),
    rt::text(         10, 13, "alendar"),
    rt::stop_field(    8, 20),
    rt::entry_field(   8, 21, "@d1", from, "From", rt::Opt::kNone, bright),
    rt::entry_field(   9, 21, "@d1", to,   "To",   rt::Opt::kNone, bright),
    rt::stop_field(    9, 29),
  };
  // clang-format on
  return screen;
}

}  // namespace

void MEMDATRG() {
  // The engine finds a field by the address of its bytes, and the actions below capture both by
  // reference, so these must outlive the form's run.
  DayNumber from, to;
  ui::FormDesc form;
  form.procedure = "MEMDATRG";
  form.screen = range_screen(from, to);
  // Checked for F2 too: the completing pass stops in the ending date.
  const auto check_to = [&](ui::Form& f) {
    if (to.day() >= from.day()) return true;
    f.refuse("Ending date must be later than beginning date");
    return false;
  };
  form.actions = {{&to, check_to, true}};
  form.field_keys = {calendar::calendar_key(from), calendar::calendar_key(to)};
  form.start = [&](ui::Form&) {
    // With today as day 80000, the fields open showing 79970 and 80060.
    from = rt::today() - kFromBefore;
    to = rt::today() + kToAfter;
  };
  // Runs at the last stop; returning true lets the form end as finished.
  form.final_action = [&](ui::Form&) {
    VIEW_FROM = from.day();
    VIEW_TO = to.day();
    return true;
  };
  calendar::run_date_prompt(std::move(form));
}
