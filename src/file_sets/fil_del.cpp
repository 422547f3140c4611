// FIL_DEL: a file set deleted in steps that a kill cannot leave half done, and the start-up's
// finishing of such a delete.
#include "file_sets/fil_del.h"

#include <utility>
#include <vector>

#include "data/cfn.h"
#include "data/fil.h"
#include "data/file_error.h"
#include "file_sets/fil_stp.h"
#include "file_sets/file_set_support.h"
#include "file_sets/set_files.h"
#include "platform/value/error.h"
#include "ui/shared/message.h"

namespace file_sets {
namespace {

// True when FIL.DAT lists set `set` (not marked); FIL's buffer is overwritten.
bool listed(int32_t set) {
  FIL::FILID = set;
  FIL::FILE.get(FIL::KFILID);
  const bool found = rt::error_code() == rt::kNoError;
  rt::clear_error();
  return found;
}

// The records marked as being deleted (they sort first by number): pointer and set number.
std::vector<std::pair<uint32_t, int32_t>> marked_sets() {
  std::vector<std::pair<uint32_t, int32_t>> marked;
  FIL::FILE.set_start(&FIL::KFILID);
  for (FIL::FILE.next(); rt::error_code() == rt::kNoError; FIL::FILE.next()) {
    if (!is_being_deleted(FIL::FILID.integer())) break;
    marked.emplace_back(FIL::FILE.pointer(), static_cast<int32_t>(-FIL::FILID.integer()));
  }
  rt::clear_error();
  return marked;
}

// Erases record `pointer` if it still marks set `set` (another station may have finished it and
// the number been given to a new record).
void erase_mark(uint32_t pointer, int32_t set) {
  FIL::FILE.get(pointer);
  if (rt::error_code() != rt::kNoError || FIL::FILID.integer() != -set) {
    rt::clear_error();
    return;
  }
  FIL::FILE.erase();
  data::stop_on_file_error(FIL::FILE);
}

}  // namespace

void finish_interrupted_deletes() {
  for (const auto& [pointer, set] : marked_sets()) {
    if (!set_number_fits(set)) continue;
    // A set added since under the same number removed the files left behind before it began.
    if (!listed(set) && SetFiles(set).take_and_remove() != SetFiles::Removal::kRemoved) continue;
    erase_mark(pointer, set);
  }
}

}  // namespace file_sets

namespace {

// Step 2: the record rewritten with its number negated. False when that failed (program stop).
bool mark_being_deleted(int32_t set) {
  FIL::FILID = -set;
  FIL::FILE.put();
  return !data::stop_on_file_error(FIL::FILE);
}

// Steps 1 to 4; the names are the current set's again when it returns.
bool delete_set(int32_t set) {
  file_sets::SetFiles files(set);
  if (!files.take()) {
    MESSAGE(file_sets::kSetInUse);
    return false;
  }
  if (!mark_being_deleted(set)) return false;
  switch (files.remove()) {
    case file_sets::SetFiles::Removal::kRemoved:
      break;
    case file_sets::SetFiles::Removal::kInUse:  // the mark stays: the next start finishes it
      MESSAGE(file_sets::kSetInUse);
      return false;
    case file_sets::SetFiles::Removal::kFailed:
      return false;
  }
  FIL::FILE.erase();
  return !data::stop_on_file_error(FIL::FILE);
}

}  // namespace

bool FIL_DEL() {
  const auto doomed = static_cast<int32_t>(FIL::FILID.integer());
  const auto current = static_cast<int32_t>(CFN::FILID.integer());
  // The names are formed straight from the number: a number that names no files would leave the
  // current set's names in place.
  if (doomed == current || doomed < 1 || !file_sets::set_number_fits(doomed)) return false;
  const bool deleted = delete_set(doomed);
  FIL_STP();
  return deleted;
}
