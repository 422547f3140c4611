// The schedule flag runs.
#include "scheduler/flag_runs.h"

#include <functional>

#include "data/cfm.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/value/error.h"
#include "scheduler/run_window.h"
#include "scheduler/schflt.h"
#include "ui/shared/ask_ok.h"

namespace {

enum class Step { kPass, kChange, kStop };

// A write that failed because another station holds the record passes the item over.
bool written() {
  if (rt::error_code() == rt::kRecordHeld || rt::error_code() == rt::kRecordNotFound) {
    rt::clear_error();
    return false;
  }
  return !data::stop_on_file_error(SCH::FILE);
}

// Reads every item in record order; `step` looks at the item in the buffer and changes it (a
// kChange that wrote counts as changed). `on_stop` is asked when a stop key is pressed: true ends.
void run(const char* name, const char* changed_label, const std::function<Step()>& step,
         const std::function<bool()>& on_stop) {
  CfmActivation cfm(name);
  cfm.check(SCH::FILE);
  cfm.check(CON::FILE);
  cfm.check(NTC::FILE);
  scheduler::RunWindow window("Schedule Items", changed_label);
  SCH::FILE.set_start();
  for (;;) {
    if (scheduler::RunWindow::stop_key() && on_stop()) break;
    SCH::FILE.next();
    if (rt::error_code() != rt::kNoError) break;
    const Step s = step();
    if (s == Step::kStop) break;
    window.counted(s == Step::kChange);
  }
  const int code = rt::error_code();
  if (code == rt::kRecordNotAvailable || code == rt::kEndOfFile) rt::clear_error();
  data::stop_on_file_error(SCH::FILE);
}

bool stop_at_once() { return true; }

Step unflag_when(bool wanted) {
  if (!wanted || SCH::NFLAG.integer() == 0) return Step::kPass;
  SCH::NFLAG = 0;
  SCH::FILE.put();
  return written() ? Step::kChange : Step::kPass;
}

void flag_contact(int32_t number) {
  CON::FILE.clear();
  CON::NUMBER = rt::Value(number);
  CON::FILE.get(CON::BY_NUMBER);
  if (rt::error_code() != rt::kNoError) {
    rt::clear_error();  // an item without its contact: only the item is flagged
    return;
  }
  if (CON::NFLAG.integer() != 0) return;
  CON::NFLAG = 1;
  CON::FILE.put();
  if (rt::error_code() == rt::kRecordHeld) rt::clear_error();
  data::stop_on_file_error(CON::FILE);
}

}  // namespace

void SCHFLTMK() {
  const bool contacts = ASK_OK("Flag Related Contacts") == 1;
  run(
      "SCHFLTMK", "Marked",
      [contacts] {
        if (SCH::NFLAG.integer() != 0 || !SCHFLT()) return Step::kPass;
        if (contacts) flag_contact(static_cast<int32_t>(SCH::NUMBER.integer()));
        SCH::NFLAG = 1;
        SCH::FILE.put();
        return written() ? Step::kChange : Step::kPass;
      },
      stop_at_once);
}

void SCHFLTUM() {
  run(
      "SCHFLTUM", "Unmarked", [] { return unflag_when(SCH::NFLAG.integer() != 0 && SCHFLT()); },
      stop_at_once);
}

void SCHUMK() {
  run(
      "SCHUMK", "Unmarked", [] { return unflag_when(true); }, stop_at_once);
}

void SCHDELP() {
  if (ASK_OK("Deleted Flagged Scedule Items", AskStart::kNo) != 1) return;
  if (ASK_OK("Proceed With Deletions", AskStart::kNo) != 1) return;
  run(
      "SCHDELP", "Deleted",
      [] {
        if (SCH::NFLAG.integer() == 0) return Step::kPass;
        SCH::FILE.erase();
        return written() ? Step::kChange : Step::kPass;
      },
      [] { return ASK_OK("Quit Deletions") == 1; });
}
