// The six files of one file set, taken exclusively and removed.
#include "file_sets/set_files.h"

#include <array>
#include <string>

#include "data/cfn.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/file_sets.h"
#include "data/flt.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "platform/value/error.h"

namespace file_sets {
namespace {

// Points the six shared file objects at another set for a while, so that its files can be taken
// and removed, and then points them back. The objects are global: while a SetFiles lives, the rest
// of the program sees the other set's names too. The order is construct, take(), remove(); the
// destructor restores the names on whichever path is left.
const std::array<rt::File*, 6> kSetFiles = {&CON::FILE, &COD::FILE, &SCH::FILE,
                                            &NTC::FILE, &FLT::FILE, &CNT::FILE};

void close_all() {
  for (rt::File* file : kSetFiles) file->close();
}

}  // namespace

SetFiles::SetFiles(int32_t set) { data::set_file_set_names(set); }

// The number is read from CFN::FILID now, not remembered from construction, so the names follow
// the set that is current at this moment.
SetFiles::~SetFiles() {
  close_all();
  data::set_file_set_names(static_cast<int32_t>(CFN::FILID.integer()));
}

bool SetFiles::any_exist(int32_t set) {
  std::array<std::string, 6> names;
  if (!data::file_set_names(set, names)) return false;
  for (const std::string& name : names) {
    // Any result but "not found" counts as existing, so a file that is held or damaged is reported
    // too.
    if (rt::test_data_file(name) != rt::kFileNotFound) return true;
  }
  rt::clear_error();
  return false;
}

bool SetFiles::take() {
  for (rt::File* file : kSetFiles) {
    file->open();
    // Only a denied open ends the attempt. If the third file is denied, the two opened before it
    // are closed as well; a missing file just leaves an error code, cleared after the loop.
    if (rt::error_code() == rt::kAccessDenied) {
      close_all();
      return false;
    }
  }
  rt::clear_error();
  return true;
}

SetFiles::Removal SetFiles::remove() {
  for (rt::File* file : kSetFiles) {
    file->remove();
    const int code = rt::error_code();
    if (code == rt::kNoError || code == rt::kFileNotFound) continue;
    if (code == rt::kAccessDenied) return Removal::kInUse;
    rt::fatal(std::to_string(code) + " " + rt::error_text());
    return Removal::kFailed;
  }
  rt::clear_error();
  return Removal::kRemoved;
}

SetFiles::Removal SetFiles::take_and_remove() { return take() ? remove() : Removal::kInUse; }

}  // namespace file_sets
