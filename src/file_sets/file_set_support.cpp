// The number check of file sets.
#include "file_sets/file_set_support.h"

#include <array>

#include "data/file_sets.h"

namespace file_sets {

// Checks a number by having data::file_set_names form the six names, which are then discarded. The
// text is built only on failure, and a null `message` skips it.
bool set_number_fits(int32_t set, std::string* message) {
  std::array<std::string, 6> names;
  if (data::file_set_names(set, names)) return true;
  if (message)
    *message = "File set number " + std::to_string(set) + " is out of range (" +
               std::to_string(data::kLowestFileSet) + " to " +
               std::to_string(data::kHighestFileSet) + ")";
  return false;
}

}  // namespace file_sets
