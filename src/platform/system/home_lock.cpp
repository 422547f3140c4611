// The home's set-up lock on an open-file-description lock, which vanishes with its holder.
#include "platform/system/home_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/os_error.h"
#include "platform/value/error.h"

namespace rt {

bool HomeLock::take(const std::filesystem::path& home, const std::function<void()>& on_wait) {
  // A lock already held is given up first. The open below makes a new file description, and its
  // lock would conflict with the object's own old one and wait for it forever.
  release();
  const std::string path = (home / kHomeLockFile).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    if (errno == EACCES || errno == EROFS) {
      clear_error();
      return true;
    }
    if (errno == ELOOP) {
      set_error(kPermissionDenied, "NOT A REGULAR FILE (a symbolic link): " + path);
    } else {
      set_os_error(errno, "open", path);
    }
    return false;
  }
  // Start and length stay 0, which covers the whole file; l_pid must be 0 for this kind of lock.
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  // The first try does not block, so on_wait runs only when another holder is really in the way.
  int rc = ::fcntl(fd, F_OFD_SETLK, &whole);
  if (rc != 0 && (errno == EAGAIN || errno == EACCES)) {
    if (on_wait) on_wait();
    // A signal may break off the wait, which is then begun again.
    while ((rc = ::fcntl(fd, F_OFD_SETLKW, &whole)) != 0 && errno == EINTR) {
    }
  }
  if (rc != 0) {
    set_os_error(errno, "lock", path);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  clear_error();
  return true;
}

void HomeLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor of the description drops its lock
  fd_ = -1;
}

}  // namespace rt
