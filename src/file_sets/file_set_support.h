// What the file-set procedures share: the one record of the configuration and control files
// and the number check for new sets.
#pragma once

#include <cstdint>
#include <string>

namespace file_sets {

// The configuration file and a set's control file each hold one record, number 1.
inline constexpr uint32_t kOnlyRecord = 1;

// True when set `set` can name its six files (four decimal digits). Otherwise false, and
// `message` (when given) receives the reason the user is told.
bool set_number_fits(int32_t set, std::string* message = nullptr);

}  // namespace file_sets
