// A place that takes a stream of bytes: a file, a printer port's destination. The report layer
// and the printing of the report work file write through this interface.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Output {
 public:
  virtual ~Output() = default;  // closes without reporting; call close() to learn the outcome

  // Writes every byte or fails: false with the error set (a full disk, a device that went away).
  virtual bool write(std::string_view bytes) = 0;
  // Finishes the output (a printer queue receives its job now). False with the error set when
  // that fails. Later writes fail; a second close does nothing and returns true.
  virtual bool close() = 0;
  // The name used in messages: the file's path or the port's destination.
  virtual const std::string& name() const = 0;
};

// Opens a file for writing, never through a symbolic link planted in its place or at a name
// beside it, and never into anything but a regular file:
//   - replacing (`append` false): the bytes go to a new file made beside it (created exclusively,
//     0666 less the umask) that close() syncs and renames over `path`. Until then the old file
//     stays whole; a write that failed, or a failed close, removes the new file and keeps the
//     old one. A symbolic link at `path` is itself replaced, its target left alone.
//   - appending: added to the end of the file (created when missing) without following a link.
// Null with the error set (2, 3, 5 ...) when it cannot be opened; a `path` that is a folder, a
// device, a pipe or (appending) a symbolic link gives 5 "NOT A REGULAR FILE (...): path".
std::unique_ptr<Output> open_file_output(const std::filesystem::path& path, bool append);

// Replaces `path` with `bytes` through open_file_output. False with the error set, the old file
// (if any) unchanged.
bool write_whole_file(const std::filesystem::path& path, std::string_view bytes);

// Wraps an open descriptor that the output then owns and closes; `name` is for messages.
std::unique_ptr<Output> fd_output(int fd, std::string name);

}  // namespace rt
