// Byte outputs on file descriptors, and files written without following planted links.
#include "platform/system/output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "platform/system/fd_write.h"
#include "platform/system/os_error.h"
#include "platform/value/error.h"

namespace rt {
namespace {

class FdOutput : public Output {
 public:
  FdOutput(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  ~FdOutput() override {
    if (fd_ >= 0) ::close(fd_);
  }

  bool write(std::string_view bytes) override {
    if (fd_ < 0) {
      set_os_error(EBADF, "write", name_);
      return false;
    }
    if (!write_all(fd_, bytes)) {
      set_os_error(errno, "write", name_);
      return false;
    }
    return true;
  }

  bool close() override {
    if (fd_ < 0) return true;
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
      set_os_error(errno, "write", name_);
      return false;
    }
    return true;
  }

  const std::string& name() const override { return name_; }

 private:
  int fd_;
  std::string name_;
};

// What a file of status `st` is, when it is not a regular file; nullptr for a regular file.
const char* irregular_kind(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return nullptr;
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISLNK(st.st_mode)) return "a symbolic link";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  return "a socket";
}

void set_irregular(const char* kind, const std::string& name) {
  set_error(kPermissionDenied, std::string("NOT A REGULAR FILE (") + kind + "): " + name);
}

// The bytes go to a new file beside the target, renamed over it once complete and synced.
class ReplacingOutput : public Output {
 public:
  ReplacingOutput(int fd, std::string temp, std::string name)
      : fd_(fd), temp_(std::move(temp)), name_(std::move(name)) {}
  ~ReplacingOutput() override {
    if (fd_ < 0) return;
    const int code = error_code();
    const std::string text = error_text();
    finish();
    set_error(code, text);
  }

  bool write(std::string_view bytes) override {
    if (fd_ < 0) {
      set_os_error(EBADF, "write", name_);
      return false;
    }
    if (failed_code_ == 0 && write_all(fd_, bytes)) return true;
    if (failed_code_ == 0) {
      set_os_error(errno, "write", name_);
      failed_code_ = error_code();
      failed_text_ = error_text();
    }
    set_error(failed_code_, failed_text_);
    return false;
  }

  bool close() override { return fd_ < 0 || finish(); }

  const std::string& name() const override { return name_; }

 private:
  bool finish() {
    const int fd = fd_;
    fd_ = -1;
    bool ok = failed_code_ == 0;
    if (!ok) set_error(failed_code_, failed_text_);
    if (ok && ::fsync(fd) != 0) {
      set_os_error(errno, "write", name_);
      ok = false;
    }
    if (::close(fd) != 0 && errno != EINTR && ok) {
      set_os_error(errno, "write", name_);
      ok = false;
    }
    if (ok && ::rename(temp_.c_str(), name_.c_str()) != 0) {
      set_os_error(errno, "write", name_);
      ok = false;
    }
    if (!ok) ::unlink(temp_.c_str());
    return ok;
  }

  int fd_;
  std::string temp_;  // the new file until it is renamed
  std::string name_;  // the file it replaces
  int failed_code_ = 0;
  std::string failed_text_;
};

// Six letters or digits that another writer is unlikely to pick at the same moment; a name taken
// all the same is met by O_EXCL and drawn again.
std::string random_suffix() {
  static std::random_device source;
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
  std::string s(6, ' ');
  for (char& c : s) c = kChars[pick(source)];
  return s;
}

std::unique_ptr<Output> open_replacing(const std::string& name) {
  struct stat st;
  bool replaces_file = false;
  if (::lstat(name.c_str(), &st) == 0 && !S_ISLNK(st.st_mode)) {
    if (const char* kind = irregular_kind(st)) {
      set_irregular(kind, name);
      return nullptr;
    }
    // A file the user may not write stays as it is, as it would for a write in place.
    if (::access(name.c_str(), W_OK) != 0) {
      set_os_error(errno, "open", name);
      return nullptr;
    }
    replaces_file = true;
  }
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string temp = name + ".tmp-" + random_suffix();
    int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0) {
      if (replaces_file) ::fchmod(fd, st.st_mode & 0777);  // the replacement keeps its modes
      return std::make_unique<ReplacingOutput>(fd, std::move(temp), name);
    }
    if (errno != EEXIST) break;
  }
  set_os_error(errno, "open", name);
  return nullptr;
}

std::unique_ptr<Output> open_appending(const std::string& name) {
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) {
    if (const char* kind = irregular_kind(st)) {
      set_irregular(kind, name);
      return nullptr;
    }
  }
  // O_NOFOLLOW and O_NONBLOCK: a link or a pipe put there since the look above is not entered
  // and cannot keep the open waiting; fstat then proves what was opened.
  int fd =
      ::open(name.c_str(),
             O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    if (errno == ELOOP) {
      set_irregular("a symbolic link", name);
    } else {
      set_os_error(errno, "open", name);
    }
    return nullptr;
  }
  if (::fstat(fd, &st) != 0 || ::fcntl(fd, F_SETFL, O_APPEND) != 0) {
    set_os_error(errno, "open", name);
    ::close(fd);
    return nullptr;
  }
  if (const char* kind = irregular_kind(st)) {
    ::close(fd);
    set_irregular(kind, name);
    return nullptr;
  }
  return fd_output(fd, name);
}

}  // namespace

std::unique_ptr<Output> open_file_output(const std::filesystem::path& path, bool append) {
  return append ? open_appending(path.string()) : open_replacing(path.string());
}

bool write_whole_file(const std::filesystem::path& path, std::string_view bytes) {
  std::unique_ptr<Output> out = open_file_output(path, /*append=*/false);
  if (!out) return false;
  const bool written = out->write(bytes);
  return out->close() && written;
}

std::unique_ptr<Output> fd_output(int fd, std::string name) {
  return std::make_unique<FdOutput>(fd, std::move(name));
}

}  // namespace rt
