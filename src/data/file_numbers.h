// The numbering of the thirteen files the file manager manages.
#pragma once

#include <span>
#include <string_view>

#include "platform/store/file.h"

namespace data {

struct ManagedFile {
  int number;      // 1 to 13
  rt::File* file;  // one of the record layouts' files; label() is file->def().label
  std::string_view label() const { return file->def().label; }
};

// The managed files by number: 1 "CONTACTS", 2 "CODES", 3 "CONTROL", 4 "SCH", 5 "NOTICES",
// 6 "RP3TOKN", 7 "VARIABLE", 8 "zip", 9 "XME", 10 "FLT", 11 "FIL", 12 "CFG", 13 "VHL_Help".
// The report configuration, printer and port files are not managed.
inline constexpr int kManagedFiles = 13;
std::span<const ManagedFile> managed_files();

// The file of number `number`, nullptr outside 1 to 13.
rt::File* managed_file(int number);
// The number of the file labelled `label` (letters compared without regard to case, so
// "RP3Tokn" is "RP3TOKN"); 0 when no managed file has that label.
int managed_file_number(std::string_view label);

}  // namespace data
