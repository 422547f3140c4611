// FIL_DEL: the six files of a file set removed, the names of the current set restored.
#include "file_sets/fil_del.h"

#include <string>

#include "data/cfn.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/fil.h"
#include "data/file_sets.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "file_sets/fil_stp.h"
#include "file_sets/file_set_support.h"
#include "platform/value/error.h"

namespace {

rt::File* const kSetFiles[] = {&CON::FILE, &COD::FILE, &SCH::FILE,
                               &NTC::FILE, &FLT::FILE, &CNT::FILE};

void remove_set_files() {
  for (rt::File* file : kSetFiles) {
    file->remove();
    const int code = rt::error_code();
    if (code == rt::kNoError || code == rt::kFileNotFound) continue;
    rt::fatal(std::to_string(code) + " " + rt::error_text());
  }
}

}  // namespace

void FIL_DEL() {
  const auto doomed = static_cast<int32_t>(FIL::FILID.integer());
  const auto current = static_cast<int32_t>(CFN::FILID.integer());
  // The names are formed straight from the number: a name that did not change (an unusable
  // number) would point at the current set's files.
  if (doomed == current || !file_sets::set_number_fits(doomed)) return;
  data::set_file_set_names(doomed);  // closes the current set's files first
  remove_set_files();
  FIL_STP();
}
