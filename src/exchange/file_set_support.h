// What the file-set procedures share: the one record of the configuration and control files,
// the number check for new sets and the stop on a file error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/file.h"

namespace exchange {

// The configuration file and a set's control file each hold one record, number 1.
inline constexpr uint32_t kOnlyRecord = 1;

// True when set `set` can name its six files (four decimal digits). Otherwise false, and
// `message` (when given) receives the reason the user is told.
bool set_number_fits(int32_t set, std::string* message = nullptr);

// The fatal stop for a file error nothing can mend: "File Error: " + label + ": " + error text.
// Does nothing when the last operation succeeded; returns true when it stopped (the user chose
// to go on).
bool stop_on_file_error(const rt::File& file);

}  // namespace exchange
