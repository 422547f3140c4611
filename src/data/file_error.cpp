// The fatal stop for a file error nothing can mend.
#include "data/file_error.h"

#include "platform/value/error.h"

namespace data {

bool stop_on_file_error(const rt::File& file) { return stop_on_file_error(file.label()); }

bool stop_on_file_error(const std::string& label) {
  if (rt::error_code() == rt::kNoError) return false;
  rt::fatal("File Error: " + label + ": " + rt::error_text());
  return true;
}

}  // namespace data
