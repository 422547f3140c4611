// The six files of one file set, taken for this station alone and removed.
#pragma once

#include <cstdint>

namespace file_sets {

// What the user is told when another station has a file of the set open.
inline constexpr char kSetInUse[] = "File set in use by another station";

// While it lives, the six file-set files (CON::FILE ... CNT::FILE) carry the names of set `set`
// (0 to 9999, see set_number_fits); the files of the current set are closed first. When it
// ends, every file still open is closed and the names are those of the current set CFN::FILID
// again.
class SetFiles {
 public:
  explicit SetFiles(int32_t set);
  ~SetFiles();
  SetFiles(const SetFiles&) = delete;
  SetFiles& operator=(const SetFiles&) = delete;

  // True when any of the six files exists.
  static bool any_exist(int32_t set);

  // Opens every file of the set that exists for this station alone, so that no other station
  // can open it meanwhile. False, with every file closed again, when another station has one of
  // them open. A file that exists but cannot be opened (damaged keys) is left to remove().
  bool take();
  // Removes every file of the set with its keys, memos and lock file; a file the set never had
  // is no error. kInUse when another station opened one after all (between this station closing
  // it and removing it): the files before it are gone. Any other failure stops the program with
  // the error code, a blank and the error text: kFailed.
  enum class Removal { kRemoved, kInUse, kFailed };
  Removal remove();
  // take(), then remove(): kInUse with nothing removed when take() fails.
  Removal take_and_remove();
};

}  // namespace file_sets
