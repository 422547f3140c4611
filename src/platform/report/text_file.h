// DOS text files: lines written with CR LF, read back whether they end CR LF or LF alone.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/output.h"

namespace rt {

// One text file open for reading (open) or for writing (create). Every call sets the error: 0
// after success. Names are used as given; callers map program names with rt::home_path first.
class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens an existing file for reading from its first line. False with error 2 (missing file),
  // 3 (missing folder) or 5 (no permission, a folder) and the file's name in the text. An open
  // file is closed first.
  bool open(const std::filesystem::path& path);
  // Starts a new file for adding lines, which replaces one that exists when close() succeeds
  // (rt::open_file_output: never written through a planted link; until then the old file stays
  // whole). Errors as open, and 5 for a name that is a folder or a device.
  bool create(const std::filesystem::path& path);

  // The next line without its line end (CR LF, or LF alone; a CR elsewhere is kept). The DOS
  // end-of-file mark Ctrl-Z ends the text. False at the end with error 34 "END OF FILE" and
  // `line` emptied; false with error 37 on a file not open for reading.
  bool read_line(std::string& line);
  // Writes `line` and CR LF. False with the error set (disk full: kWriteFault) or error 37 on a
  // file not created for writing.
  bool add_line(std::string_view line);

  // Closes the file; a written file now takes its place. False with the error set when it could
  // not be written whole (the old file then stays). Closing a closed file does nothing.
  bool close();
  bool is_open() const { return in_ != nullptr || out_ != nullptr; }

 private:
  std::FILE* in_ = nullptr;
  std::unique_ptr<Output> out_;
  std::string name_;
  bool at_end_ = false;
};

}  // namespace rt
