// SCHDEDTU: the schedule by deadline (items without one are not in the deadline key).
#include "data/sch.h"
#include "platform/value/picture.h"
#include "scheduler/schedule_table.h"
#include "scheduler/schedule_tables.h"

namespace {

// Lists the schedule in the order of the deadline key, with the deadline in the middle column. It
// sets no range of its own, so the view range does not limit the rows; only listed() decides which
// are shown. The description is built on the first opening and reused.
const ui::BrowseDesc& schdedtu_desc() {
  static const ui::BrowseDesc desc = [] {
    ui::BrowseDesc d;
    d.name = "SCHDEDTU";
    scheduler::describe_table(d, {.title = "Schedule by Deadline"}, SCH::KDATE2, "SCHTM",
                              "FLTSM2_");
    d.columns = scheduler::list_columns(8);
    d.build_row = [] {
      return std::vector<std::string>{scheduler::notes_mark(),
                                      rt::format(rt::Picture::parse("@d1"), SCH::DATE2.value()),
                                      scheduler::comment_text()};
    };
    d.view_key = scheduler::listed_items_key(SCH::KACTDATE2);
    d.filter = scheduler::listed;
    return d;
  }();
  return desc;
}

}  // namespace

void SCHDEDTU() { scheduler::run_table(schdedtu_desc()); }
