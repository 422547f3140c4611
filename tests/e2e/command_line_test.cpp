// The ordyle command line, run as a plain process: help, version and refused options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/process.h"
#include "e2e/temp_home.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

ProcessResult run_ordyle(const std::vector<std::string>& args, const TempHome& home) {
  std::vector<std::string> argv = {ordyle_binary()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> env = current_environment({"HOME", "ORDYLE_HOME", "XDG_DATA_HOME"});
  for (const std::string& entry : home.environment()) env.push_back(entry);
  return run_process(argv, env);
}

TEST(CommandLineTest, HelpPrintsUsageAndExitsZero) {
  TempHome home;
  for (const char* option : {"--help", "-h"}) {
    ProcessResult result = run_ordyle({option}, home);
    EXPECT_EQ(result.exit_status, 0) << option;
    EXPECT_EQ(result.out.rfind("Usage: ordyle", 0), 0u) << option << " printed:\n" << result.out;
    EXPECT_NE(result.out.find("--home DIR"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("--version"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "") << option;
  }
  EXPECT_FALSE(std::filesystem::exists(home.ordyle_home())) << "help must not set up a home";
}

TEST(CommandLineTest, VersionPrintsTheVersionAndExitsZero) {
  TempHome home;
  ProcessResult result = run_ordyle({"--version"}, home);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.out, "ordyle " ORDYLE_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

TEST(CommandLineTest, UnknownOptionsAreNamedAndExitTwo) {
  TempHome home;
  for (const char* option : {"--bogus", "-x", "stray", "--help=yes"}) {
    ProcessResult result = run_ordyle({option}, home);
    EXPECT_EQ(result.exit_status, 2) << option;
    EXPECT_NE(result.err.find("unknown option '" + std::string(option) + "'"), std::string::npos)
        << option << " gave:\n"
        << result.err;
    EXPECT_NE(result.err.find("Try 'ordyle --help'."), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "") << option;
  }
}

}  // namespace
}  // namespace e2e
