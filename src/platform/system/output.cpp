// Byte outputs on file descriptors.
#include "platform/system/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/fd_write.h"
#include "platform/system/os_error.h"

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

}  // namespace

std::unique_ptr<Output> open_file_output(const std::filesystem::path& path, bool append) {
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | (append ? O_APPEND : O_TRUNC);
  int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    set_os_error(errno, "open", path.string());
    return nullptr;
  }
  return fd_output(fd, path.string());
}

std::unique_ptr<Output> fd_output(int fd, std::string name) {
  return std::make_unique<FdOutput>(fd, std::move(name));
}

}  // namespace rt
