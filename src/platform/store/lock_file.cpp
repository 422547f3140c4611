// Open-file-description locks on the lock file beside each data file.
#include "platform/store/lock_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/file.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// Past the byte of the highest record number.
constexpr off_t kBatchByte = off_t{1} << 32;

struct flock range(short type, off_t at) {
  struct flock lk;
  std::memset(&lk, 0, sizeof lk);
  lk.l_type = type;
  lk.l_whence = SEEK_SET;
  lk.l_start = at;
  lk.l_len = 1;
  return lk;
}

}  // namespace

LockFile::~LockFile() { close(); }

Status LockFile::open(const std::string& path, bool exclusive) {
  close();
  path_ = path;
  // Never through a link: one planted at the name would have this create or lock another file.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0 && read_only_error(errno)) {
    if (exclusive) return {kCannotSave, cannot_save_text(path)};
    fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    read_only_ = true;
    if (fd_ < 0 && errno == ENOENT) {
      open_ = true;
      return {};
    }
  }
  if (fd_ < 0) {
    return {kStoreError, "Cannot open the lock file " + path + ": " + std::strerror(errno)};
  }
  struct flock lk = range(exclusive ? F_WRLCK : F_RDLCK, 0);
  if (fcntl(fd_, F_OFD_SETLK, &lk) != 0) {
    int err = errno;
    close();
    if (err == EAGAIN || err == EACCES) return {kAccessDenied, "ACCESS DENIED"};
    return {kStoreError, "Cannot lock " + path + ": " + std::strerror(err)};
  }
  open_ = true;
  return {};
}

void LockFile::close() {
  if (fd_ >= 0) ::close(fd_);  // drops every lock this description took
  fd_ = -1;
  open_ = false;
  read_only_ = false;
}

Status LockFile::try_hold(uint32_t recno) {
  if (read_only_) return {};  // a station that cannot write changes nothing a hold would guard
  struct flock lk = range(F_WRLCK, recno);
  if (fcntl(fd_, F_OFD_SETLK, &lk) == 0) return {};
  if (errno == EAGAIN || errno == EACCES) return {kRecordHeld, standard_error_text(kRecordHeld)};
  return {kStoreError, "Cannot hold a record of " + path_ + ": " + std::strerror(errno)};
}

void LockFile::release(uint32_t recno) {
  if (read_only_) return;
  struct flock lk = range(F_UNLCK, recno);
  fcntl(fd_, F_OFD_SETLK, &lk);
}

bool LockFile::held_elsewhere(uint32_t recno) {
  if (fd_ < 0) return false;
  struct flock lk = range(F_WRLCK, recno);
  if (fcntl(fd_, F_OFD_GETLK, &lk) != 0) return false;
  return lk.l_type != F_UNLCK;
}

bool LockFile::lock_batch() {
  if (read_only_ || fd_ < 0) return false;
  struct flock lk = range(F_WRLCK, kBatchByte);
  return fcntl(fd_, F_OFD_SETLK, &lk) == 0;
}

void LockFile::unlock_batch() {
  if (read_only_ || fd_ < 0) return;
  struct flock lk = range(F_UNLCK, kBatchByte);
  fcntl(fd_, F_OFD_SETLK, &lk);
}

bool read_only_error(int err) { return err == EACCES || err == EPERM || err == EROFS; }

}  // namespace rt
