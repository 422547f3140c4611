// The fatal stop for a file error nothing can mend, and the test that a checked file is usable.
#include "data/file_error.h"

#include <system_error>

#include "platform/value/error.h"

namespace data {

bool stop_on_file_error(const rt::File& file) { return stop_on_file_error(file.label()); }

bool stop_on_file_error(const std::string& label) {
  if (rt::error_code() == rt::kNoError) return false;
  rt::fatal("File Error: " + label + ": " + rt::error_text());
  return true;
}

bool file_ready(const rt::File& file) {
  if (file.is_open()) return true;
  // A file that is there failed its check with a stop of its own.
  if (rt::test_data_file(file.name()) == rt::kFileNotFound) {
    rt::set_error(rt::kFileNotFound);
    stop_on_file_error(file);
  }
  return false;
}

}  // namespace data
