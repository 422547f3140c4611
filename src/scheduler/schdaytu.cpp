// SCHDAYTU: one day's schedule by time of day, the day chosen in its Date field.
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/clock.h"
#include "scheduler/schedule_table.h"
#include "scheduler/schedule_tables.h"
#include "ui/calendar/popcal.h"

namespace {

// Lists the schedule items whose first date is one chosen day. DAY is the state that ties it
// together: the Date field edits it, the calendar key sets it, and the range test and both range
// ends read it when called. The description is therefore built once and still follows each change
// of day. SCHDAYTU puts DAY back to today on every opening.
int32_t DAY = 0;  // the day shown

bool on_the_day() { return SCH::DATE1.integer() == DAY; }

// Ctrl-C in the Date field: the calendar on the day; cancelled, it gives today.
void pick_day() {
  if (rt::current_field() != rt::field_number("SCHDAY")) return;
  const int32_t chosen = POPCAL(DAY);
  DAY = chosen != 0 ? chosen : rt::today();
  rt::display();
}

const ui::BrowseDesc& schdaytu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "SCHDAYTU";
    scheduler::describe_table(d, {.title = "Hourly Schedule", .column_width = 5}, SCH::KDATE1,
                              "SCHTM", "FLTSM2_");
    d.window.fields.push_back(rt::text(4, 22, "Date:", rt::Colour::inherit().with_bright()));
    d.window.fields.push_back(
        rt::entry_field(4, 28, "@d1", rt::ref(DAY), "SCHDAY", rt::Opt::kNone, rt::Colour(0x70)));
    // The same 5 as in the shape above, so that the headings "Time" and "Comment" stand over their
    // columns.
    d.columns = scheduler::list_columns(5);
    d.build_row = [] {
      return std::vector<std::string>{scheduler::notes_mark(), scheduler::time_text(),
                                      scheduler::comment_text()};
    };
    d.view_key = scheduler::listed_items_key(SCH::KACTIVE);
    d.filter = scheduler::listed;
    d.in_range = on_the_day;
    d.range_start = [] { SCH::DATE1 = rt::Value(DAY); };
    d.range_end = [] { SCH::DATE1 = rt::Value(DAY); };
    // Replaces the plain SCHFN form that describe_table() has set, so it has to come after that
    // call, as does the added hot key.
    d.form = scheduler::add_through_picker;
    d.hot_keys.push_back({rt::key::ctrl('C'), pick_day, true});
    return d;
  }();
  return desc;
}

}  // namespace

void SCHDAYTU() {
  DAY = rt::today();
  scheduler::run_table(schdaytu_desc());
}
