// SCHTU: the schedule by first date, limited to the view range.
#include "data/sch.h"
#include "platform/value/picture.h"
#include "scheduler/schedule_table.h"
#include "scheduler/schedule_tables.h"
#include "ui/calendar/view_range.h"

namespace {

// Lists the schedule by first date, from VIEW_FROM to VIEW_TO with both days included. SCHTU sets
// the view range before it runs the table, because the range functions read those two variables.
bool in_view_range() {
  const int64_t date = SCH::DATE1.integer();
  return date >= VIEW_FROM && date <= VIEW_TO;
}

const ui::BrowseDesc& schtu_desc() {
  // Built on the first call and reused. This works with a changed range because the lambdas read
  // VIEW_FROM and VIEW_TO when they run and store no dates.
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "SCHTU";
    scheduler::describe_table(d, {.title = "Schedule by Date"}, SCH::KDATE1, "SCHTM", "FLTSM2_");
    d.columns = scheduler::list_columns(8);
    d.build_row = [] {
      return std::vector<std::string>{scheduler::notes_mark(),
                                      rt::format(rt::Picture::parse("@d1"), SCH::DATE1.value()),
                                      scheduler::comment_text()};
    };
    d.view_key = scheduler::listed_items_key(SCH::KACTIVE);
    d.filter = scheduler::listed;
    d.in_range = in_view_range;
    d.range_start = [] { SCH::DATE1 = rt::Value(VIEW_FROM); };
    d.range_end = [] { SCH::DATE1 = rt::Value(VIEW_TO); };
    d.form = scheduler::add_through_picker;
    return d;
  }();
  return desc;
}

}  // namespace

void SCHTU() {
  scheduler::set_view_range();
  scheduler::run_table(schtu_desc());
}
