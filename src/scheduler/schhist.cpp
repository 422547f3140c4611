// The history and mark keys of the schedule tables.
#include "scheduler/schhist.h"

#include "data/sch.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "scheduler/schedule_item.h"
#include "ui/shared/ask_ok.h"

namespace {

enum class Step { kNothing, kHistory, kPending };

// What the key does to the item in the buffer; the question is asked here.
Step choose_step() {
  const char s = scheduler::status();
  if (s == 'H') return Step::kNothing;
  if (s == 'P' || SCH::DATE2.integer() == 0) return Step::kHistory;
  if (ASK_OK("Change to Pending") == 1) return Step::kPending;
  const int key = rt::last_key();
  if (key == rt::key::kEsc || key == rt::key::kCtrlEsc) return Step::kNothing;
  return Step::kHistory;
}

}  // namespace

void SCHHIST() {
  if (SCH::FILE.pointer() == 0) return;
  const Step step = choose_step();
  if (step == Step::kNothing) return;
  scheduler::rewrite_current([step] {
    if (scheduler::status() == 'H') return false;  // another station completed it meanwhile
    if (step == Step::kPending) {
      SCH::FLAG = "P";
      SCH::FLAGS = rt::Value(SCH::FLAGS.integer() | scheduler::kPendingBit);
    } else {
      scheduler::to_history();
    }
    return true;
  });
}

void SCHMK() {
  scheduler::rewrite_current([] {
    SCH::NFLAG = SCH::NFLAG.integer() ? 0 : 1;
    return true;
  });
}
