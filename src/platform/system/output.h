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

// Opens a file for writing: replaced (created empty) or, with `append`, added to (created when
// missing). Null with the error set (2, 3, 5 ...) when it cannot be opened.
std::unique_ptr<Output> open_file_output(const std::filesystem::path& path, bool append);

// Wraps an open descriptor that the output then owns and closes; `name` is for messages.
std::unique_ptr<Output> fd_output(int fd, std::string name);

}  // namespace rt
