// What the file-set procedures share: the one record of the configuration and control files,
// the mark of a set being deleted and the number check for new sets.
#pragma once

#include <cstdint>
#include <string>

namespace file_sets {

// The configuration file and a set's control file each hold one record, number 1.
inline constexpr uint32_t kOnlyRecord = 1;

// A set whose delete is under way keeps its record, with the number negated, until its files are
// gone (FIL_DEL): such a record is no set to show, choose or number after.
inline bool is_being_deleted(int64_t number) { return number < 0; }

// True when set `set` can name its six files (four decimal digits). Otherwise false, and
// `message` (when given) receives the reason the user is told.
bool set_number_fits(int32_t set, std::string* message = nullptr);

}  // namespace file_sets
