// ordyle backup DIR: a consistent copy of every data file of the home, taken while stations work.
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/data_files.h"
#include "platform/store/engine.h"
#include "platform/system/home.h"

namespace cli {

// Copies the home's data files one by one through the store engine, keeping their relative names
// under the target. A file that fails to copy is reported and counted while the rest go on, but a
// folder that cannot be created ends the run.
int run_backup(const Args& args) {
  const std::filesystem::path target = args.operands[0];
  const std::vector<DataFile> files = home_data_files();
  if (files.empty()) return fail(kNothingFound, "no data files in " + rt::home().string());
  std::error_code ec;
  // A target that does not exist yet makes equivalent set ec and return false, so a new folder
  // passes this test.
  if (std::filesystem::equivalent(target, rt::home(), ec)) {
    return fail(kUsage, "backup: the copy cannot go into the home itself");
  }
  int failures = 0;
  for (const DataFile& file : files) {
    const std::filesystem::path to = target / file.name;
    std::filesystem::create_directories(to.parent_path(), ec);
    if (ec)
      return fail(kFailed, "cannot create " + to.parent_path().string() + ": " + ec.message());
    const rt::Status s = rt::engine().backup(file.path, to.string());
    if (!s.ok()) {
      std::fprintf(stderr, "ordyle: %s not copied: %s\n", file.name.c_str(), s.text.c_str());
      ++failures;
    }
  }
  std::fprintf(stderr, "ordyle: %zu data files copied to %s\n", files.size() - failures,
               target.c_str());
  return failures == 0 ? kDone : kFailed;
}

}  // namespace cli
