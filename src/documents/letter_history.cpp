// The schedule items of printed letters (see letter_history.h).
#include "documents/letter_history.h"

#include <cstdint>

#include "data/cnt.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/value/value.h"

namespace documents {
namespace {

// Builds schedule items in SCH's record buffer. Both add functions begin with the same history
// item, set what differs and write it; they overwrite the buffer and need the contact, control
// record and document in theirs. put_item_in_history changes the buffer only, so writing it is
// left to the caller.
constexpr int32_t kHistoryBit = 64;

// A new item of the contact, dated the working date, in history.
void start_item() {
  SCH::FILE.clear();
  SCH::NUMBER = rt::Value(static_cast<int32_t>(CON::NUMBER.integer()));
  SCH::DATE1 = rt::Value(static_cast<int32_t>(CNT::DATE.integer()));
  SCH::DATE2 = rt::Value(0);
  SCH::FLAG = "H";
  SCH::FLAGS = rt::Value(kHistoryBit);
}

void add_item() {
  SCH::FILE.add();
  data::stop_on_file_error(SCH::FILE);
}

}  // namespace

void add_letter_history_item() {
  start_item();
  SCH::COMMENT = NTC::NOTICE_CODE.clip() + "-" + NTC::REMARKS.str();
  // With DEAD1 14 the deadline is 14 days after the working date; the history bit stays set.
  if (const int64_t days = NTC::DEAD1.integer(); days != 0) {
    SCH::DATE2 = rt::Value(static_cast<int32_t>(CNT::DATE.integer() + days));
    SCH::FLAG = "P";
  }
  add_item();
}

void add_sent_document_item() {
  start_item();
  SCH::KNOTICE = NTC::KNOT.str();
  add_item();
}

void put_item_in_history() {
  // The OR keeps the other flags: 3 becomes 67.
  SCH::FLAGS = rt::Value(static_cast<int32_t>(SCH::FLAGS.integer() | kHistoryBit));
  SCH::FLAG = "H";
}

}  // namespace documents
