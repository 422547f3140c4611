// The lines of a postal code list, read with limits: no list can fill the memory (a line of
// /dev/zero) or bring a NUL byte into a city.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contacts {

class ZipListReader {
 public:
  ZipListReader() = default;
  ~ZipListReader();
  ZipListReader(const ZipListReader&) = delete;
  ZipListReader& operator=(const ZipListReader&) = delete;

  // Opens `path` for reading from its first line; `name` is the list's name in messages. False
  // with `error` ("Cannot read NAME: ...") when it cannot be opened or is not a regular file.
  bool open(const std::filesystem::path& path, const std::string& name, std::string& error);
  // The next line without its LF (a CR before it is kept). False at the end with `error` empty,
  // or with `error` set: "Line 7: longer than 1,000 bytes", "Line 7: holds a NUL byte", or a read
  // error ("Cannot read NAME: ..."). A longer line is never held whole.
  bool next(std::string& line, std::string& error);
  // Back to the first line. False with `error` set when the file cannot be read again.
  bool rewind(std::string& error);

  uint32_t line_number() const { return lines_; }  // of the line last read, from 1
  uint64_t offset() const { return offset_; }      // bytes read so far
  uint64_t size() const { return size_; }          // the file's size when it was opened

 private:
  bool fill(std::string& error);

  int fd_ = -1;
  std::string name_;
  std::vector<char> buffer_ = std::vector<char>(64 * 1024);
  size_t pos_ = 0, len_ = 0;
  uint32_t lines_ = 0;
  uint64_t offset_ = 0, size_ = 0;
};

}  // namespace contacts
