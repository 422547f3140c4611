// The periodic-activities runs SCHREPRP and SCHREPTR.
#include "scheduler/repeat_items.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "scheduler/occurrence.h"
#include "scheduler/run_window.h"
#include "scheduler/schedule_item.h"
#include "ui/calendar/cntdatm.h"
#include "ui/shared/keyexit.h"
#include "ui/shared/message.h"

namespace {

using scheduler::Recurrence;

// The one-row "Processing Batch" window with a spinning bar at both ends.
class ProgressWindow {
 public:
  ProgressWindow() {
    // clang-format off
    rt::ScreenDesc s{.rows = 1, .cols = 24, .row = kRow, .col = kLeft, .colour = kColour};
    s.fields = {
        rt::text(1, 5, "Processing Batch"),
    };
    // clang-format on
    rt::open_screen(s);
    rt::display();
    rt::hide_cursor();
    spin();
  }
  ~ProgressWindow() { rt::close_screen(); }
  ProgressWindow(const ProgressWindow&) = delete;
  ProgressWindow& operator=(const ProgressWindow&) = delete;

  // One step of the bar, once per record.
  void spin() {
    static constexpr const char* kBar[] = {"│", "/", "─", "\\"};
    const char* bar = kBar[step_++ % 4];
    rt::show_unicode(kRow, kLeft, bar, kColour);
    rt::show_unicode(kRow, kLeft + 23, bar, kColour);
    rt::refresh();
  }

 private:
  static constexpr int kRow = 12, kLeft = 29, kColour = 0x3F;  // white on cyan
  int step_ = 0;
};

void show_count(int32_t added) {
  rt::show(1, 50, "Dates Added = " + std::to_string(added));
  rt::refresh();
}

void show_percent(uint32_t read, uint32_t records) {
  char text[8];
  std::snprintf(text, sizeof text, "%3u%%", records == 0 ? 0u : read * 100u / records);
  rt::show(1, 77, text);
}

// Adds the copies of the template in the buffer for the period in CNT:DATE1..CNT:DATE2 and sets
// its SCH:LASTPER to the last one, counting them in `added`.
void repeat_template(int32_t& added) {
  const Recurrence kind = scheduler::recurrence_of(SCH::FLAGS.integer());
  if (kind == Recurrence::kNone || scheduler::is_plan_step() ||
      (SCH::FLAGS.integer() & scheduler::kPlanStepBit) != 0) {
    return;
  }
  const auto reference = static_cast<int32_t>(SCH::DATE1.integer());
  const auto start = scheduler::template_start(static_cast<int32_t>(SCH::LASTPER.integer()),
                                               static_cast<int32_t>(CNT::DATE1.integer()));
  const auto end = static_cast<int32_t>(CNT::DATE2.integer());
  const uint32_t position = SCH::FILE.pointer();
  rt::Record original(SCH::REC.prefix().c_str(), SCH::REC.size(), SCH::REC.memo_max());
  original.copy_from(SCH::REC);

  int32_t last = 0;
  for (int32_t date = scheduler::first_occurrence(kind, reference, start); date != 0 && date <= end;
       date = scheduler::next_occurrence(kind, reference, date)) {
    SCH::REC.copy_from(original);
    SCH::DATE1 = rt::Value(date);
    SCH::FLAG = "";
    SCH::FLAGS = rt::Value(SCH::FLAGS.integer() & ~scheduler::kRecurrenceMask);
    SCH::LASTPER = 0;
    SCH::FILE.add();
    if (data::stop_on_file_error(SCH::FILE)) return;
    last = date;
    show_count(++added);
  }
  if (last == 0) return;  // nothing added: SCH:LASTPER stays
  SCH::FILE.get(position);
  if (rt::error_code() == rt::kNoError) {
    scheduler::rewrite_current([last] {
      SCH::LASTPER = rt::Value(last);
      return true;
    });
  } else if (rt::error_code() == rt::kRecordNotFound) {
    rt::clear_error();  // deleted by another station meanwhile
  } else {
    data::stop_on_file_error(SCH::FILE);
  }
}

// Reads the items from the position already set while `belongs` accepts the item read, and
// repeats each; returns the number of items added.
int32_t run(bool with_percent, const std::function<bool()>& accepts,
            const std::function<bool()>& belongs) {
  ProgressWindow window;
  int32_t added = 0;
  uint32_t read = 0;
  while (!scheduler::RunWindow::stop_key()) {
    SCH::FILE.next();
    if (rt::error_code() != rt::kNoError || !belongs()) break;
    ++read;
    if (accepts()) repeat_template(added);
    if (rt::error_code() != rt::kNoError) break;
    show_count(added);
    if (with_percent) show_percent(read, SCH::FILE.records());
    window.spin();
  }
  const int code = rt::error_code();
  if (code == rt::kRecordNotAvailable || code == rt::kEndOfFile) rt::clear_error();
  data::stop_on_file_error(SCH::FILE);
  return added;
}

// The period prompt; false when the user cancelled it.
bool ask_period(CfmActivation& cfm) {
  cfm.check(SCH::FILE);
  cfm.check(CNT::FILE);
  CNTDATM();
  return KEYEXIT() == 0;
}

}  // namespace

void SCHREPRP() {
  CfmActivation cfm("SCHREPRP");
  if (!ask_period(cfm)) return;
  SCH::FILE.set_start(&SCH::KDATE1);
  const int32_t added = run(
      true, [] { return (SCH::FLAGS.integer() & scheduler::kTemplateMask) != 0; },
      [] { return true; });
  MESSAGE(std::to_string(added) + " Schedule Items Have Been Added.");
  rt::blank(1, 50, 1, 31);
  rt::refresh();
}

void SCHREPTR() {
  const int64_t contact = SCH::NUMBER.integer();
  CfmActivation cfm("SCHREPTR");
  if (!ask_period(cfm)) return;
  SCH::FILE.clear();
  SCH::NUMBER = rt::Value(contact);
  SCH::FILE.set_at(SCH::KNUMBER);
  run(
      false, [] { return true; }, [contact] { return SCH::NUMBER.integer() == contact; });
  rt::blank(1, 50, 1, 31);
  rt::refresh();
}
