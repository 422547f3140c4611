// Installing the shipped documents into a program home, as UTF-8 text with LF line ends.
#include "reports/doc_files.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/system/home.h"
#include "platform/system/os_error.h"
#include "platform/system/output.h"
#include "platform/value/error.h"
#include "reports/doc_texts.h"

namespace reports {
namespace {

bool known(std::string_view file) {
  for (std::string_view f : kDocFiles)
    if (f == file) return true;
  return false;
}

}  // namespace

std::string doc_file_text(std::string_view file) {
  // Names are compared exactly, case included, with the list before the text is looked up.
  if (!known(file)) return {};
  // The texts are stored without the directory: in "DOC\README" the backslash is at 3, so the name
  // starts at 4.
  return std::string(shipped_doc(file.substr(file.find('\\') + 1)));
}

bool install_doc_files() {
  rt::clear_error();
  for (std::string_view file : kDocFiles) {
    const std::filesystem::path path = rt::home_path(file);
    std::error_code ec;
    // An error from this test counts as missing; creating the directory or writing the file then
    // decides whether installation fails.
    if (std::filesystem::exists(path, ec)) continue;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
      rt::set_os_error(ec.value(), "write", path.parent_path().string());
      return false;
    }
    if (!rt::write_whole_file(path, doc_file_text(file))) return false;
  }
  rt::clear_error();
  return true;
}

}  // namespace reports
