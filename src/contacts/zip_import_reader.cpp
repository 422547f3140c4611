// Reading a postal code list line by line through a buffer of our own.
#include "contacts/zip_import_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "contacts/zip_import.h"

namespace contacts {

ZipListReader::~ZipListReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool ZipListReader::open(const std::filesystem::path& path, const std::string& name,
                         std::string& error) {
  name_ = name;
  // O_NONBLOCK: a pipe without a writer cannot keep the open waiting; it is refused below.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    error = "Cannot read " + name_ + ": " + std::strerror(errno);
    return false;
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) {
    error = "Cannot read " + name_ + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "Cannot read " + name_ + ": " +
            (S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
    return false;
  }
  size_ = static_cast<uint64_t>(st.st_size);
  return true;
}

bool ZipListReader::fill(std::string& error) {
  ssize_t n;
  while ((n = ::read(fd_, buffer_.data(), buffer_.size())) < 0 && errno == EINTR) {
  }
  if (n < 0) {
    error = "Cannot read " + name_ + ": " + std::strerror(errno);
    return false;
  }
  pos_ = 0;
  len_ = static_cast<size_t>(n);
  offset_ += len_;
  return true;
}

bool ZipListReader::next(std::string& line, std::string& error) {
  line.clear();
  error.clear();
  const auto refuse = [&](const char* why) {
    error = "Line " + std::to_string(lines_ + 1) + ": " + why;
    return false;
  };
  bool started = false;
  for (;;) {
    if (pos_ == len_) {
      if (!fill(error)) return false;
      if (len_ == 0) break;  // the end: an unended last line still counts
    }
    started = true;
    const char* from = buffer_.data() + pos_;
    const auto* end = static_cast<const char*>(std::memchr(from, '\n', len_ - pos_));
    const size_t n = end ? static_cast<size_t>(end - from) : len_ - pos_;
    if (std::memchr(from, '\0', n)) return refuse("holds a NUL byte");
    // One byte more than the limit may be the CR of a CR LF line end.
    if (line.size() + n > kMaxZipLineBytes + 1) return refuse("longer than 1,000 bytes");
    line.append(from, n);
    pos_ += n;
    if (end) {
      ++pos_;
      break;
    }
  }
  if (!started) return false;
  if (line.size() > kMaxZipLineBytes && line.back() != '\r') {
    return refuse("longer than 1,000 bytes");
  }
  ++lines_;
  return true;
}

bool ZipListReader::rewind(std::string& error) {
  if (::lseek(fd_, 0, SEEK_SET) != 0) {
    error = "Cannot read " + name_ + ": " + std::strerror(errno);
    return false;
  }
  pos_ = len_ = 0;
  lines_ = 0;
  offset_ = 0;
  return true;
}

}  // namespace contacts
