// Runs a program to its end with an argument list and an exact environment, and collects what it
// printed: the plain process runs of the end-to-end tests and every tmux client call.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct ProcessResult {
  int exit_status = -1;  // 0..255 for a normal exit, 128 + signal number when a signal ended it
  std::string out;       // everything written to standard output
  std::string err;       // everything written to standard error
};

// Runs argv[0] (looked up in PATH when it has no slash) with argv, the environment `env` (entries
// "NAME=value") and standard input from /dev/null, and waits for it to end. No shell is involved.
// Throws std::runtime_error when the program cannot be started at all; a program that starts and
// fails is reported through its exit status and output.
ProcessResult run_process(const std::vector<std::string>& argv,
                          const std::vector<std::string>& env);

// This process's environment without the variables named in `drop`.
std::vector<std::string> current_environment(const std::vector<std::string>& drop = {});

// The full path of `program` found in this process's PATH, or an empty string.
std::string find_in_path(const std::string& program);

}  // namespace e2e
