// The home's set-up lock: stations started together on a new home wait while the first one fills
// it, instead of all filling it at once.
#pragma once

#include <filesystem>
#include <functional>

namespace rt {

// The lock file's name within the home. It stays there; only the lock on it comes and goes.
inline constexpr char kHomeLockFile[] = "ordyle.lock";

// An exclusive open-file-description lock on the home's lock file, held until release() or the
// object's end (or the holder's death).
class HomeLock {
 public:
  HomeLock() = default;
  ~HomeLock() { release(); }
  HomeLock(const HomeLock&) = delete;
  HomeLock& operator=(const HomeLock&) = delete;

  // Waits until no other process holds the lock of `home` (a folder that exists) and takes it;
  // `on_wait`, when given, is called once before a wait (to say why nothing happens). The lock
  // file is made when missing, 0666 less the umask, and never opened through a symbolic link. A
  // home where it can be neither made nor opened for writing (a read-only home) is left unlocked:
  // true, locked() false, since nothing can be written there to race over. False with the error set
  // (naming the lock file) when it cannot be used otherwise.
  bool take(const std::filesystem::path& home, const std::function<void()>& on_wait = {});
  void release();
  bool locked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace rt
