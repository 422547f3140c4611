// Creates and removes the temporary home of one test run.
#include "e2e/temp_home.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace e2e {

TempHome::TempHome(const std::string& prefix) {
  const char* tmpdir = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmpdir != nullptr && *tmpdir ? tmpdir : "/tmp") + "/" + prefix + "-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary home from " + pattern);
  }
  path_ = pattern;
}

TempHome::~TempHome() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempHome::environment() const {
  return {"HOME=" + path_.string(), "ORDYLE_HOME=" + ordyle_home().string(),
          "XDG_DATA_HOME=" + (path_ / ".local/share").string(),
          "XDG_CONFIG_HOME=" + (path_ / ".config").string()};
}

}  // namespace e2e
