// Turning a failed Linux call into the run-time's error code and a text a user can act on.
#pragma once

#include <string>

namespace rt {

// Codes of the run-time beyond the ones every caller tests (error.h), used for files and devices.
enum DeviceErrorCode : int {
  kPathNotFound = 3,      // a folder of the name does not exist
  kTooManyOpenFiles = 4,  // no file descriptor left
  kPermissionDenied = 5,  // permission refused, read-only file system, a folder given as a file
  kDeviceNotReady = 21,   // a device or printer queue that does not answer
  kWriteFault = 29,       // writing to a file or device failed (disk full, device gone)
  kReadFault = 31,        // reading failed for a reason other than the end of the file
};

// Sets the error for `err` (an errno value) met while doing `what` to `name`, for instance
// ("open", "LETTER.TXT", ENOENT) -> 2 "FILE NOT FOUND: LETTER.TXT". ENOENT whose folder is missing
// as well becomes 3, so that callers can tell "will be created" from "cannot be created". Errors
// without a code of their own become kWriteFault or kReadFault by `what` ("write" / "read"), else
// kPermissionDenied, with the system's own text.
void set_os_error(int err, const std::string& what, const std::string& name);

}  // namespace rt
