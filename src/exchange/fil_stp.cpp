// FIL_STP: the current set's file names and its control record.
#include "exchange/fil_stp.h"

#include <string>

#include "data/cfm.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/file_sets.h"
#include "exchange/file_set_support.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "ui/shared/message.h"

namespace {

// Sets the file names for the set numbered in CFN:FILID, then dates its control record, adding the
// record if there is none. The names come first because the control file is reached after them; if
// they cannot be set, the user gets the reason and no record is touched.
constexpr char kName[] = "FIL_STP";
constexpr char kUndefined[] = "Undefined";

void new_control_record() {
  CNT::FILE.clear();
  for (rt::StrField* category : {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5, &CNT::C6,
                                 &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10})
    *category = kUndefined;
  CNT::DATE = rt::today();
  CNT::FILE.add();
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
  CNT::FILE.get(exchange::kOnlyRecord);
  if (rt::error_code() == rt::kRecordNotFound) {
    new_control_record();
  } else if (rt::error_code() == rt::kNoError) {
    CNT::DATE = rt::today();
    CNT::FILE.put();
  }
  // Covers the get, the add and the put: a get that failed for another reason than a missing
  // record skips both branches and arrives here with its error.
  exchange::stop_on_file_error(CNT::FILE);
}
