// The lock file beside a data file: open-file-description locks that say who has the file open
// and who holds which record. They vanish with the process that took them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/engine.h"

namespace rt {

// Byte 0 of the lock file is the open mode (a read lock per station that has the file open
// shared, a write lock for the one that has it open exclusively); byte n is record n's hold.
class LockFile {
 public:
  LockFile() = default;
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Opens (creating it when it can) the lock file `path` and takes byte 0 shared or exclusive.
  // 5 when another station has the data file open the other way; kStoreError when the lock
  // file cannot be opened at all.
  Status open(const std::string& path, bool exclusive);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // 43 when another station holds record `recno`.
  Status try_hold(uint32_t recno);
  void release(uint32_t recno);
  bool held_elsewhere(uint32_t recno);

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace rt
