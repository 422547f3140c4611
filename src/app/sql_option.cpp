// Handing the process over to the sqlite3 shell.
#include "app/sql_option.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/sql_shell.h"
#include "platform/store/engine_choice.h"
#include "platform/system/home.h"

// Settles the store engine first, then builds the shell's argument list and replaces the process
// image. Each step that fails reports its problem and returns.
int run_sql_shell() {
  std::string problem;
  if (!rt::choose_engine(rt::home(), &problem)) {
    std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
    return 1;
  }
  std::vector<std::string> args = data::sql_shell_command(&problem);
  if (args.empty()) {
    std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
    return 1;
  }
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A successful exec discards this process's stdio buffers, so pending output has to be written
  // out before it.
  std::fflush(nullptr);
  ::execvp(argv[0], argv.data());  // an argument list: no shell sees the paths
  // Reached only when execvp fails, as success does not return.
  std::fprintf(stderr, "ordyle: cannot run %s: %s\n", argv[0], std::strerror(errno));
  return 127;
}
