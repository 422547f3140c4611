// The subcommands of the ordyle binary: scripts, mail programs and cron reach the data without
// the full screen. Messages go to stderr; the exit status is 0 done, 1 nothing found (or a
// failure, told on stderr), 2 a usage error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

inline constexpr int kDone = 0;
inline constexpr int kNothingFound = 1;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// True when `word` names a subcommand.
bool is_subcommand(std::string_view word);

// Runs subcommand `name` with its arguments `args` (without the name). `home` is the --home
// given before the name ("" for none); one given after it counts instead. Returns the exit status.
int run_subcommand(const std::string& name, const std::vector<std::string>& args,
                   const std::string& home);

// The subcommands' lines for the program's own --help.
std::string subcommand_summary();

}  // namespace cli
