// File-name tests on the Linux file system.
#include "ext/file_names.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "platform/system/process.h"
#include "platform/value/text.h"

namespace fs = std::filesystem;

namespace {

// Tests, completes and takes apart file names that come from record fields. The public functions
// first pass the name through file_name_of, so a field can be handed over as it is. NAMEVALID,
// BASEPATH, BASENAME and DEFAULTEXT look only at the text; FILEXISTS and DISKFREE ask the file
// system, and FULLNAME needs the current directory for a relative name.
constexpr size_t kMaxPath = 4095;      // PATH_MAX less its terminating NUL
constexpr size_t kMaxComponent = 255;  // NAME_MAX

bool is_control(unsigned char c) { return c < 32 || c == 127; }

}  // namespace

std::string file_name_of(std::string_view field) { return rt::clip(field); }

bool FILEXISTS(std::string_view name) {
  const std::string path = file_name_of(name);
  // The system call would end the path at a NUL and test a different, shorter name.
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code ec;
  // Follows symbolic links: a link to a directory counts as a directory, a link to nothing as
  // missing.
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return false;
  return !fs::is_directory(status);
}

bool NAMEVALID(std::string_view name) {
  const std::string path = file_name_of(name);
  if (path.empty() || path.size() > kMaxPath) return false;
  if (std::any_of(path.begin(), path.end(), [](char c) { return is_control(c); })) return false;
  if (path.back() == '/') return false;
  size_t start = 0;
  std::string_view last;
  // `<=` lets the last component be measured too: for "a/b" `start` goes 0, 2, 4 and the loop ends
  // past size 3.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string_view component(path.data() + start, end - start);
    if (component.size() > kMaxComponent) return false;
    last = component;
    start = end + 1;
  }
  // Only the last component is tested, so "../x" is accepted while "x/.." is not.
  return last != "." && last != "..";
}

std::string FILEFOUND(std::string_view name) {
  const std::string program = file_name_of(name);
  if (program.empty() || program.find('\0') != std::string::npos) return "";
  return rt::find_program(program);
}

std::string FULLNAME(std::string_view name) {
  const std::string path = file_name_of(name);
  if (path.empty()) return "";
  std::error_code ec;
  // The file need not exist. lexically_normal then folds "." and ".." by text alone, without
  // resolving links.
  const fs::path full = fs::absolute(path, ec);
  return ec ? "" : full.lexically_normal().string();
}

std::string BASEPATH(std::string_view name) {
  const std::string path = file_name_of(name);
  const size_t slash = path.rfind('/');
  // The slash stays with the path, so BASEPATH and BASENAME joined give the name again: "/tmp/"
  // and "x.txt".
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string BASENAME(std::string_view name) {
  const std::string path = file_name_of(name);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DEFAULTEXT(std::string_view name, std::string_view extension) {
  const std::string path = file_name_of(name);
  std::string ext = file_name_of(extension);
  if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
  const std::string base = BASENAME(path);
  // A leading dot marks a hidden file, not an extension.
  const bool has_extension = base.find('.', 1) != std::string::npos;
  // Only the base name decides: "a.b/list" with "txt" becomes "a.b/list.txt", and ".profile"
  // becomes ".profile.txt".
  if (ext.empty() || base.empty() || has_extension) return path;
  return path + "." + ext;
}

int32_t DISKFREE(std::string_view name) {
  const std::string given = file_name_of(name);
  const std::string path = given.empty() ? std::string(".") : given;
  struct statvfs info {};
  if (statvfs(path.c_str(), &info) != 0) return -1;
  // f_bavail counts the blocks open to ordinary users; widening it first keeps the product from
  // overflowing a narrower type.
  const unsigned long long free_bytes =
      static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
  // Capped at 2,147,483,647, so that a larger free space does not turn negative and look like the
  // -1 of a failure.
  return static_cast<int32_t>(
      std::min<unsigned long long>(free_bytes, std::numeric_limits<int32_t>::max()));
}
