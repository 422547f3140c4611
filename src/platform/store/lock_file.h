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
  // 5 when another station has the data file open the other way; kCannotSave for an exclusive
  // open of a lock file this station may only read; kStoreError when it cannot be opened at all.
  // Shared, a lock file that may only be read is opened read-only() (it takes part in the open
  // mode but can hold nothing), and one missing from a folder that may only be read is done
  // without: no station can have written there.
  Status open(const std::string& path, bool exclusive);
  void close();
  bool is_open() const { return open_; }
  // True when this station cannot write the lock file (or has none).
  bool read_only() const { return read_only_; }

  // 43 when another station holds record `recno`.
  Status try_hold(uint32_t recno);
  void release(uint32_t recno);
  bool held_elsewhere(uint32_t recno);

  // The batch lock, a byte past every record's: a station holds it while a batch of its has the
  // file's key indexes down, so that another can tell a batch under way from one that died.
  // False when another station holds it or this one cannot lock.
  bool lock_batch();
  void unlock_batch();

 private:
  int fd_ = -1;  // -1 while open without a lock file
  bool open_ = false;
  bool read_only_ = false;
  std::string path_;
};

// True for the system errors that mean "this may only be read here".
bool read_only_error(int err);

}  // namespace rt
