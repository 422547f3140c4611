// The period prompt: two dates of the control record, the period of the periodic activities.
#include "ui/calendar/cntdatm.h"

#include <cstdint>
#include <string>
#include <utility>

#include "data/cnt.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/value/date.h"
#include "ui/calendar/calendar_key.h"
#include "ui/calendar/control_record.h"
#include "ui/calendar/date_prompt.h"
#include "ui/calendar/date_rules.h"
#include "ui/calendar/popcal.h"
#include "ui/form/form.h"

namespace {

constexpr int kBody = 0x17;
constexpr int kBox = 0x1A;

int32_t from_date() { return static_cast<int32_t>(CNT::DATE1.integer()); }
int32_t to_date() { return static_cast<int32_t>(CNT::DATE2.integer()); }

rt::ScreenDesc period_screen() {
  rt::ScreenDesc screen{.rows = 13,
                        .cols = 49,
                        .near_field = true,
                        .colour = kBody,
                        .keep_background = true,
                        .help = "CntDatM"};
  const rt::Colour bright = rt::Colour::inherit().with_bright();
  // clang-format off
  screen.fields = {
    rt::box(           1,  1, 12, 48, {.frame = kBox, .fill = kBody, .shadow = true}),
    rt::text(          2, 15, "Periodic Activities", bright),
    rt::text(          4,  7, "Add items from"),
    rt::text(          4, 31, "to"),
    rt::text(          6,  4, "Enter the beginning and ending dates of the"),
    rt::text(          7,  4, "period to which to add periodic activities."),
    rt::text(          8,  4, "The procedure will then add all weekly,"),
    rt::text(          9,  4, "monthly, quarterly, and annual items"),
    rt::text(         10,  4, "that should occur durng this period."),
    rt::text(         11, 15, "Press ^C for Calendar"),
    rt::stop_field(    4, 21),
    rt::entry_field(   4, 22, "@d1", CNT::DATE1, "Date1", rt::Opt::kNone, bright),
    rt::entry_field(   4, 34, "@d1", CNT::DATE2, "Date2", rt::Opt::kNone, bright),
    rt::stop_field(    4, 43),
  };
  // clang-format on
  return screen;
}

// Leaving the from date empty gives today, and the cursor stays to show it.
bool check_from(ui::Form&) {
  if (from_date() != rt::kNoDate) return true;
  CNT::DATE1 = rt::Value(rt::today());
  return false;
}

// A to date before the from date becomes one month after it, and the cursor stays.
bool check_to(ui::Form&) {
  if (to_date() >= from_date()) return true;
  CNT::DATE2 = rt::Value(calendar::one_month_after(from_date()));
  return false;
}

// The calendar on the to date: a day before the from date is not taken; the field keeps the
// date it showed when that is after the from date, else gets one month after the from date.
void to_calendar(ui::Form& form) {
  const int32_t shown = static_cast<int32_t>(form.typed(CNT::DATE2).integer());
  const int32_t chosen = POPCAL(shown);
  if (chosen == 0) return;  // cancelled: the field as it was, typing included
  if (chosen >= from_date())
    CNT::DATE2 = rt::Value(chosen);
  else
    CNT::DATE2 = rt::Value(shown > from_date() ? shown : calendar::one_month_after(from_date()));
  form.show(CNT::DATE2);
}

bool write_period(ui::Form&) {
  const int32_t from = from_date(), to = to_date();
  const calendar::ControlRecord read = calendar::read_control_record();
  CNT::DATE1 = rt::Value(from);
  CNT::DATE2 = rt::Value(to);
  calendar::write_control_record(read);
  return true;
}

}  // namespace

void CNTDATM() {
  const int32_t old_from = from_date(), old_to = to_date();
  ui::FormDesc form;
  form.procedure = "CNTDATM";
  form.screen = period_screen();
  form.other_files = {&CNT::FILE};
  // The rules hold for F2 too: the completing pass stops in the field that refuses.
  form.actions = {{&CNT::DATE1, check_from, true}, {&CNT::DATE2, check_to, true}};
  form.field_keys = {calendar::calendar_key(CNT::DATE1),
                     {rt::key::ctrl('C'), &CNT::DATE2, to_calendar}};
  form.start = [](ui::Form&) {
    CNT::DATE1 = rt::Value(rt::today());
    CNT::DATE2 = rt::Value(calendar::one_month_after(rt::today()));
  };
  form.final_action = write_period;
  if (calendar::run_date_prompt(std::move(form))) return;
  CNT::DATE1 = rt::Value(old_from);
  CNT::DATE2 = rt::Value(old_to);
}
