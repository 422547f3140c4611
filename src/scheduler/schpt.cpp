// The tag-list batch of the schedule tables.
#include "scheduler/schpt.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "scheduler/run_window.h"
#include "scheduler/schedule_item.h"
#include "ui/browse/tag_set.h"
#include "ui/calendar/popcal.h"
#include "ui/shared/ask_ok.h"

namespace {

using scheduler::BATCH_OP;

// Applies one chosen operation to the tagged schedule items. A menu entry puts its operation in
// BATCH_OP through run_op and calls SCHPT, which asks for a date if needed, copies the record
// positions out of the tag list and passes them to run_batch. There change_item decides for each
// item, and its false for an item already as wanted keeps that item from being rewritten or
// counted. The tag list is emptied once run_batch returns, even when a key or a file error ended
// it early.
enum Op : int32_t {
  kClear = 2,
  kReverse = 4,
  kFlag = 8,
  kDelete = 32,
  kHistory = 128,
  kDate = 256,
};

// The change of one operation to the item in the buffer; false when it needs no rewrite.
bool change_item(int32_t op, int32_t date) {
  switch (op) {
    case kReverse:
      SCH::NFLAG = SCH::NFLAG.integer() ? 0 : 1;
      return true;
    case kFlag:
      if (SCH::NFLAG.integer()) return false;
      SCH::NFLAG = 1;
      return true;
    case kClear:
      if (!SCH::NFLAG.integer()) return false;
      SCH::NFLAG = 0;
      return true;
    case kDate:
      if (SCH::DATE1.integer() == date) return false;
      SCH::DATE1 = rt::Value(date);
      return true;
    case kHistory:
      if (scheduler::is_history()) return false;
      // Assigned, not or-ed, so the bits of the item's earlier type do not stay beside the history
      // bit.
      SCH::FLAGS = rt::Value(scheduler::kHistoryBit);
      SCH::FLAG = "H";
      return true;
    // A delete does not come here, as run_batch erases the record itself.
    default:
      return false;
  }
}

// The batch over the record positions; the batch window counts what it changed.
void run_batch(int32_t op, int32_t date, const std::vector<uint32_t>& pointers) {
  scheduler::RunWindow window("Processing Batch", op == kDelete ? "Deleted" : "Changed");
  for (const uint32_t pointer : pointers) {
    if (scheduler::RunWindow::stop_key()) break;
    SCH::FILE.get(pointer);
    if (rt::error_code() == rt::kRecordNotFound) {
      rt::clear_error();
      continue;  // deleted meanwhile
    }
    if (data::stop_on_file_error(SCH::FILE)) return;
    bool changed = false;
    if (op == kDelete) {
      SCH::FILE.erase();
      // Taken before the error is cleared; otherwise an item already deleted elsewhere would be
      // counted as deleted here.
      changed = rt::error_code() == rt::kNoError;
      if (rt::error_code() == rt::kRecordNotFound) rt::clear_error();
    } else {
      // The change runs inside rewrite_current, on the item as read again under a hold, so it
      // judges the present record and not the copy from the get above.
      changed = scheduler::rewrite_current([op, date] { return change_item(op, date); }) ==
                scheduler::Rewrite::kWritten;
    }
    if (data::stop_on_file_error(SCH::FILE)) return;
    window.counted(changed);
  }
}

void run_op(int32_t op) {
  BATCH_OP = op;
  SCHPT();
}

}  // namespace

void SCHPT() {
  CfmActivation cfm("SCHPT");
  cfm.check(SCH::FILE);
  cfm.check(CNT::FILE);
  const int32_t op = BATCH_OP;
  int32_t date = 0;
  if (op == kDate) {
    const auto working = static_cast<int32_t>(CNT::DATE.integer());
    date = POPCAL(working != 0 ? working : rt::today());
    if (date == 0) return;  // cancelled: the tags stay for another try
  }
  // Tags are numbered from 1, and get(i) brings tag i into TAG_SET.entry. Sorting a copy of the
  // positions gives record order and leaves the tag list as it is.
  std::vector<uint32_t> pointers;
  for (size_t i = 1; i <= ctx::TAG_SET.count(); ++i) {
    ctx::TAG_SET.get(i);
    pointers.push_back(ctx::TAG_SET.entry.pointer);
  }
  std::sort(pointers.begin(), pointers.end());
  run_batch(op, date, pointers);
  ctx::TAG_SET.free();
}

void SCHFLGN() { run_op(kFlag); }
void SCHFLPN() { run_op(kReverse); }
void SCHCLRN() { run_op(kClear); }
void SCHDAYN() { run_op(kDate); }
void SCHHISN() { run_op(kHistory); }

void SCHDELN() {
  // Any answer but Yes returns before SCHPT runs, so the tags are kept.
  if (ASK_OK("Delete Tagged Records", AskStart::kNo) != 1) return;
  run_op(kDelete);
}
