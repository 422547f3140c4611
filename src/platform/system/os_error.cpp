// Maps errno values onto the run-time's file and device error codes.
#include "platform/system/os_error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/value/error.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// A bare name such as "LETTER.TXT" has no parent part and lies in the current folder, which counts
// as present. With `ec` given, a folder that cannot be examined gives false instead of an
// exception.
bool folder_exists(const std::string& name) {
  std::filesystem::path parent = std::filesystem::path(name).parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  return std::filesystem::is_directory(parent, ec);
}

}  // namespace

// `err` is a copy, so the folder check may change errno without spoiling the text made from it
// below.
void set_os_error(int err, const std::string& what, const std::string& name) {
  int code;
  std::string text;
  switch (err) {
    case ENOENT:
      if (folder_exists(name)) {
        code = kFileNotFound;
        text = "FILE NOT FOUND";
      } else {
        code = kPathNotFound;
        text = "PATH NOT FOUND";
      }
      break;
    case ENOTDIR:
      code = kPathNotFound;
      text = "PATH NOT FOUND";
      break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      code = kPermissionDenied;
      text = "ACCESS DENIED";
      break;
    case EMFILE:
    case ENFILE:
      code = kTooManyOpenFiles;
      text = "TOO MANY OPEN FILES";
      break;
    case ENXIO:
    case ENODEV:
    case EBUSY:
      code = kDeviceNotReady;
      text = "DEVICE NOT READY";
      break;
    default:
      // `what` is compared exactly, in lower case. A "write" that meets ENOSPC gives 29 and a text
      // starting "CANNOT WRITE"; "open" or "lock" with an unlisted errno ends as
      // kPermissionDenied.
      code = what == "write" ? kWriteFault : what == "read" ? kReadFault : kPermissionDenied;
      text = "CANNOT " + upper(what) + " (" + std::strerror(err) + ")";
      break;
  }
  set_error(code, text + ": " + name);
}

}  // namespace rt
