// A fresh, empty folder for one test run's home, removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace e2e {

class TempHome {
 public:
  // Creates a new folder "<prefix>-XXXXXX" under $TMPDIR (else /tmp); throws std::runtime_error
  // when it cannot.
  explicit TempHome(const std::string& prefix = "ordyle-e2e-home") : dir_(prefix) {}

  // The folder itself: the HOME of the program under test.
  const std::filesystem::path& path() const { return dir_.path(); }
  // The program home inside it (not created: a new home is the program's to set up).
  std::filesystem::path ordyle_home() const { return path() / "ordyle"; }
  // HOME, ORDYLE_HOME, XDG_DATA_HOME and XDG_CONFIG_HOME pointing into this folder.
  std::vector<std::string> environment() const;

 private:
  rt_test::TempDir dir_;
};

}  // namespace e2e
