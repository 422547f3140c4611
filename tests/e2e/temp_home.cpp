// The environment that puts a test run's program in its temporary home.
#include "e2e/temp_home.h"

namespace e2e {

std::vector<std::string> TempHome::environment() const {
  return {"HOME=" + path().string(), "ORDYLE_HOME=" + ordyle_home().string(),
          "XDG_DATA_HOME=" + (path() / ".local/share").string(),
          "XDG_CONFIG_HOME=" + (path() / ".config").string()};
}

}  // namespace e2e
