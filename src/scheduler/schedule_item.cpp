// Schedule item types and the rewrite of one item.
#include "scheduler/schedule_item.h"

#include <string>

#include "data/file_error.h"
#include "data/sch.h"
#include "platform/screen/display.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "ui/shared/message.h"

namespace scheduler {

// Reads and sets the type, status and history marks of the item in the SCH buffer, and rewrites
// the current item in the file. The mark functions change the buffer only; rewrite_current() is
// what holds, rereads and writes the record, with the change passed in as a function.
int32_t BATCH_OP = 0;

namespace {

int64_t type_bit(char letter) {
  switch (letter) {
    case 'H':
      return kHistoryBit;
    case 'A':
      return kAnnualBit;
    case 'Q':
      return kQuarterlyBit;
    case 'M':
      return kMonthlyBit;
    case 'W':
      return kWeeklyBit;
    case 'D':
      return kDayOfMonthBit;
    default:
      return 0;
  }
}

int64_t flags() { return SCH::FLAGS.integer(); }

}  // namespace

void choose_type(char letter) {
  letter = static_cast<char>(rt::upper(letter));
  // Bits outside the mask survive: flags 130 (plan step 128, monthly 2) with 'W' become 128, then
  // 129.
  SCH::FLAGS = rt::Value((flags() & ~kRecurrenceMask) | type_bit(letter));
  SCH::FLAG = letter == '-' ? std::string(" ") : std::string(1, letter);
}

bool is_template() { return (flags() & kTemplateMask) != 0; }
bool is_plan_step() { return !SCH::PLAN.blank(); }
bool is_history() { return (flags() & kHistoryBit) != 0; }

char status() {
  const std::string s = SCH::FLAG.str();
  return s.empty() ? ' ' : static_cast<char>(rt::upper(s[0]));
}

void to_history() {
  SCH::FLAGS = rt::Value(flags() | kHistoryBit);
  SCH::FLAG = "H";
}

Rewrite rewrite_current(const std::function<bool()>& change) {
  const uint32_t pointer = SCH::FILE.pointer();
  if (pointer == 0) return Rewrite::kGone;
  SCH::FILE.hold();
  // The read comes after the hold and replaces the buffer, so edits belong inside `change`; those
  // made before the call would be overwritten.
  SCH::FILE.get(pointer);
  int code = rt::error_code();
  std::string text = rt::error_text();
  Rewrite result = Rewrite::kUnchanged;
  // After a failed read `change` is not run, so it never works on a record that could not be read.
  if (code == rt::kNoError && change()) {
    SCH::FILE.put();
    code = rt::error_code();
    text = rt::error_text();
    // Set before the outcome of the put is looked at; a failed put is caught by `code` below, and
    // this result is then not returned.
    result = Rewrite::kWritten;
  }
  SCH::FILE.release();
  if (code == rt::kNoError) return result;
  if (code == rt::kRecordNotFound) return Rewrite::kGone;
  if (code == rt::kRecordHeld) {
    rt::beep();
    MESSAGE(text);
    return Rewrite::kHeld;
  }
  rt::set_error(code, text);  // the failed call's error, which the release may have replaced
  data::stop_on_file_error(SCH::FILE);
  return Rewrite::kUnchanged;
}

}  // namespace scheduler
