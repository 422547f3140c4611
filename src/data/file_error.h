// The fatal stop for a file error nothing can mend, shared by every procedure that uses a file.
#pragma once

#include <string>

#include "platform/store/file.h"

namespace data {

// When the last file operation failed, stops the program with "File Error: <label>: " and the
// error text, and returns true (the fatal handler returned: the user chose to go on; the error
// stays set). Does nothing and returns false when the last operation succeeded. The label is
// the file's own.
bool stop_on_file_error(const rt::File& file);

// The same under `label`, for a caller that names the file by a label of its own.
bool stop_on_file_error(const std::string& label);

// After the file manager's check of `file` (CFM_CHECK): true when the file is open. A file left
// closed is one the user went on after the Program Stop for, or one missing that the manager may
// not create, which gets its stop now; either way the caller shows and takes no records of it.
bool file_ready(const rt::File& file);

}  // namespace data
