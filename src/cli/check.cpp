// ordyle check: the integrity of every data file of the home, one line each; status 1 when any
// is damaged (for a nightly cron job).
#include <cstdio>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/data_files.h"
#include "platform/store/engine.h"
#include "platform/system/home.h"

namespace cli {

int run_check(const Args&) {
  const std::vector<DataFile> files = home_data_files();
  if (files.empty()) return fail(kNothingFound, "no data files in " + rt::home().string());
  int damaged = 0;
  for (const DataFile& file : files) {
    const rt::Status s = rt::engine().check(file.path);
    if (s.ok()) {
      std::printf("ok\t%s\n", file.name.c_str());
    } else {
      std::printf("damaged\t%s\t%s\n", file.name.c_str(), s.text.c_str());
      ++damaged;
    }
  }
  std::fflush(stdout);
  if (damaged > 0) {
    std::fprintf(stderr, "ordyle: %d of %zu data files damaged\n", damaged, files.size());
  }
  return damaged == 0 ? kDone : kFailed;
}

}  // namespace cli
