// SCHPERTU and SCHACTTU: the schedule by person and by task, each code before its first dates.
#include "data/sch.h"
#include "scheduler/schedule_table.h"
#include "scheduler/schedule_tables.h"

namespace {

// `all_key` is the key of `key`'s order that the table reads under "All".
ui::BrowseDesc by_code(const char* name, const char* title, const rt::KeyDef& key,
                       const rt::KeyDef& all_key, const rt::Var& code) {
  ui::BrowseDesc d;
  d.name = name;
  scheduler::describe_table(d, {.title = title, .rows = 10, .top = 9, .column_width = 6}, key,
                            "SCHTM", "FLTSM2_");
  d.columns = scheduler::list_columns(6);
  d.build_row = [&code] {
    return std::vector<std::string>{scheduler::notes_mark(), code.str(), scheduler::comment_text()};
  };
  d.view_key = scheduler::listed_items_key(all_key);
  d.filter = scheduler::listed;
  return d;
}

}  // namespace

void SCHPERTU() {
  static const ui::BrowseDesc desc =
      by_code("SCHPERTU", "Schedule by Person", SCH::KPERSON, SCH::KACTPERSON, SCH::PERSON);
  scheduler::run_table(desc);
}

void SCHACTTU() {
  static const ui::BrowseDesc desc =
      by_code("SCHACTTU", "Schedule by Action", SCH::KACTION, SCH::KACTACTION, SCH::ACTION);
  scheduler::run_table(desc);
}
