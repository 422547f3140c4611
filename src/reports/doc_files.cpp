// Installing the shipped documents into a program home, as UTF-8 text with LF line ends.
#include "reports/doc_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/system/home.h"
#include "platform/system/os_error.h"
#include "platform/value/error.h"
#include "reports/doc_texts.h"

namespace reports {
namespace {

bool known(std::string_view file) {
  for (std::string_view f : kDocFiles)
    if (f == file) return true;
  return false;
}

// Writes `text` to `path` through a file beside it renamed into place, so that a failed write
// never leaves half a document.
bool write_whole(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path temp = path.string() + ".new";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) {
    rt::set_os_error(errno, "write", path.string());
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const int write_errno = errno;
  const bool closed = std::fclose(out) == 0;
  std::error_code ec;
  if (!written || !closed) {
    rt::set_os_error(written ? errno : write_errno, "write", path.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    rt::set_os_error(ec.value(), "write", path.string());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace

std::string doc_file_text(std::string_view file) {
  if (!known(file)) return {};
  return std::string(shipped_doc(file.substr(file.find('\\') + 1)));
}

bool install_doc_files() {
  rt::clear_error();
  for (std::string_view file : kDocFiles) {
    const std::filesystem::path path = rt::home_path(file);
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) continue;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      rt::set_os_error(ec.value(), "write", path.parent_path().string());
      return false;
    }
    if (!write_whole(path, doc_file_text(file))) return false;
  }
  rt::clear_error();
  return true;
}

}  // namespace reports
