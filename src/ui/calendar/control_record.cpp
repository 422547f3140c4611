// The control record of the date prompts: record 1 read into the buffer and written back.
#include "ui/calendar/control_record.h"

#include "data/cnt.h"
#include "data/file_error.h"
#include "platform/value/error.h"

namespace calendar {

namespace {

constexpr uint32_t kControlRecord = 1;

}  // namespace

ControlRecord read_control_record() {
  CNT::FILE.get(kControlRecord);
  if (rt::error_code() == rt::kRecordNotFound) {
    CNT::REC.clear();
    return ControlRecord::kMissing;
  }
  if (rt::error_code() == rt::kNoError) return ControlRecord::kFound;
  data::stop_on_file_error(CNT::FILE);
  return ControlRecord::kFailed;
}

void write_control_record(ControlRecord read) {
  if (read == ControlRecord::kFailed) return;
  if (read == ControlRecord::kFound)
    CNT::FILE.put();
  else
    CNT::FILE.add();
  data::stop_on_file_error(CNT::FILE);
}

}  // namespace calendar
