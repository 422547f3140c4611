// FIL_STP: the current set's file names and its control record.
#include "file_sets/fil_stp.h"

#include <string>

#include "data/cfm.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/file_sets.h"
#include "platform/value/clock.h"
#include "ui/calendar/control_record.h"
#include "ui/shared/message.h"

namespace {

constexpr char kName[] = "FIL_STP";
constexpr char kUndefined[] = "Undefined";

// A new set's ten categories are not named yet.
void name_categories_undefined() {
  for (rt::StrField* category : {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5, &CNT::C6,
                                 &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10})
    *category = kUndefined;
}

}  // namespace

void FIL_STP() {
  std::string message;
  if (!data::set_file_set_names(static_cast<int32_t>(CFN::FILID.integer()), &message)) {
    MESSAGE(message);
    return;
  }
  CfmActivation activation(kName);
  activation.check(CNT::FILE);
  const calendar::ControlRecord read = calendar::read_control_record();
  if (read == calendar::ControlRecord::kFailed) return;
  if (read == calendar::ControlRecord::kMissing) name_categories_undefined();
  CNT::DATE = rt::today();
  // A station that may only read the data keeps today's date for this run without writing it.
  if (CNT::FILE.is_read_only()) return;
  calendar::write_control_record(read);
}
