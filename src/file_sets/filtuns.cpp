// FILTUNS: the file-set table in select mode; the chosen set becomes current.
#include "file_sets/filtuns.h"

#include <cstdint>
#include <string>

#include "data/cfm.h"
#include "data/cfn.h"
#include "data/context.h"
#include "data/fil.h"
#include "data/file_error.h"
#include "file_sets/fil_stp.h"
#include "file_sets/file_set_support.h"
#include "file_sets/filtu.h"
#include "platform/value/error.h"
#include "ui/shared/message.h"

namespace {

constexpr char kName[] = "FILTUNS";

// Back to the set FIL::REC held before: by its record number, else by the current set's number.
void restore_file_set(uint32_t pointer) {
  if (pointer != 0) {
    FIL::FILE.get(pointer);
    if (rt::error_code() == rt::kNoError) return;
  }
  FIL::FILID = CFN::FILID.integer();
  FIL::FILE.get(FIL::KFILID);
}

// Record 1 of the configuration file names `set` as the current set.
bool write_current_set(int32_t set) {
  CFN::FILE.get(file_sets::kOnlyRecord);
  if (rt::error_code() == rt::kRecordNotFound) {
    CFN::FILE.clear();
    CFN::FILID = set;
    CFN::FILE.add();
  } else if (rt::error_code() == rt::kNoError) {
    CFN::FILID = set;
    CFN::FILE.put();
  }
  return !data::stop_on_file_error(CFN::FILE);
}

}  // namespace

void FILTUNS() {
  CfmActivation activation(kName);
  activation.check(FIL::FILE);
  activation.check(CFN::FILE);
  const uint32_t pointer = FIL::FILE.pointer();
  ctx::REQUEST = ctx::kSelect;
  FILTU();
  if (ctx::REQUEST != ctx::kNone) {  // left without a choice
    ctx::REQUEST = ctx::kNone;
    restore_file_set(pointer);
    return;
  }
  const auto chosen = static_cast<int32_t>(FIL::FILID.integer());
  std::string message;
  if (!file_sets::set_number_fits(chosen, &message)) {
    MESSAGE(message);
    restore_file_set(pointer);
    return;
  }
  if (write_current_set(chosen)) FIL_STP();
}
