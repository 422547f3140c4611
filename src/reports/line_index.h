// The text viewer's lazy line index: a text file read one line at a time, the byte position of
// every line read kept in blocks of 256, so any line read so far can be read again at once.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/value/mem_table.h"

namespace reports {

// Lines are at most kMaxLine characters: a longer line is split into pieces of kMaxLine
// characters, each a line of its own, so that nothing of the file is hidden. A character is a
// well-formed UTF-8 sequence or else one byte (char_length), so a piece never splits a UTF-8
// character. A line ends at LF or CR LF (not part of the line; a CR elsewhere is kept); the last
// line needs no line end. All other bytes, Ctrl-Z included, are text, taken as they are.
class LineIndex {
 public:
  static constexpr int kBlockSize = 256;
  static constexpr int kMaxLine = 255;
  using Block = std::array<int64_t, kBlockSize>;

  LineIndex() = default;
  ~LineIndex() { close(); }
  LineIndex(const LineIndex&) = delete;
  LineIndex& operator=(const LineIndex&) = delete;

  // Opens a regular file that can be read, with no line read yet. False (and closed) when it
  // cannot be opened or is not a regular file. An open index is closed first.
  bool open(const std::filesystem::path& path);
  // Closes the file and frees the index; lines() is 0 afterwards.
  void close();
  bool is_open() const { return scan_ != nullptr; }

  // Reads the next line of the file and records its position. False at the end of the file
  // (and after a read error, which counts as the end): finished() is then true.
  bool read_next();
  // Reads on until line `n` is indexed or the file ends. True when line n exists.
  bool read_to(int64_t n);
  bool finished() const { return finished_; }
  // The number of lines read so far.
  int64_t lines() const { return lines_; }
  // The byte position of line n (1..lines()), -1 outside that range. Lines 1..256 lie in the
  // first block; full blocks sit in the memory table, the last one is still being filled.
  int64_t position(int64_t n) const;
  // Line n (1..lines()) read again from the file at its position; "" outside that range or when
  // the file can no longer be read there.
  std::string line(int64_t n);
  // Full blocks moved into the memory table so far.
  size_t full_blocks() const { return blocks_.count(); }

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

  void record(int64_t position);

  FilePtr scan_;   // reads the file from start to end, for the index
  FilePtr fetch_;  // reads lines again at their positions, for the display
  int64_t scan_pos_ = 0;
  int64_t lines_ = 0;
  bool finished_ = false;
  rt::MemTable<Block> blocks_;
  Block current_{};
};

}  // namespace reports
