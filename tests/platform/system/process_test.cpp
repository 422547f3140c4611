// Running external programs: arguments verbatim, exit status, missing programs, PATH search.
#include "platform/system/process.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "platform/value/error.h"
#include "support/temp_dir.h"

namespace rt {
namespace {

using rt_test::read_file;
using rt_test::TempDir;
using rt_test::write_script;

// Sets PATH for one test and puts the old one back.
class ScopedPath {
 public:
  // The old value is copied before setenv replaces it, because the text getenv points to may not
  // outlive the change.
  explicit ScopedPath(const std::string& path) : old_(getenv("PATH") ? getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

TEST(RunProgram, PassesEveryArgumentVerbatimWithoutAShell) {
  TempDir dir;
  std::string out = (dir / "args.txt").string();
  // printf writes each argument on its own line, exactly as received.
  const std::vector<std::string> args = {"two words", "$HOME", "`id`", "a;b|c&d", "'q\"", "*", ""};
  // After -c and its script, sh takes the next argument as $0 and the rest as $1 onwards. So the
  // output path becomes the target of the redirection and "$@" holds just the arguments under
  // test.
  std::vector<std::string> argv = {"sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", out};
  argv.insert(argv.end(), args.begin(), args.end());

  EXPECT_EQ(run_program(argv), 0);
  std::string expected;
  // The empty last argument adds a bare newline, so a version that dropped empty arguments would
  // fail the comparison.
  for (const std::string& a : args) expected += a + "\n";
  EXPECT_EQ(read_file(out), expected);
  EXPECT_EQ(error_code(), 0);
}

TEST(RunProgram, ReturnsTheExitStatusAndRunsTheScreenHooksAroundIt) {
  std::vector<std::string> calls;
  ScreenHooks hooks{[&] { calls.push_back("suspend"); }, [&] { calls.push_back("resume"); }};
  EXPECT_EQ(run_program({"sh", "-c", "exit 3"}, hooks), 3);
  // Comparing the whole list checks the order and also that each hook ran exactly once.
  EXPECT_EQ(calls, (std::vector<std::string>{"suspend", "resume"}));
}

TEST(RunProgram, AProgramKilledByASignalIsReported) {
  // The shell kills itself: $$ is its own process id. The status follows the shells' custom of 128
  // plus the signal number, here 143, and unlike a plain non-zero exit it also sets an error.
  EXPECT_EQ(run_program({"sh", "-c", "kill -TERM $$"}), 128 + 15);
  EXPECT_EQ(error_code(), kProgramKilled);
  EXPECT_NE(error_text().find("signal 15"), std::string::npos) << error_text();
}

TEST(RunProgram, AMissingProgramIsError2AndStillResumesTheScreen) {
  int resumed = 0;
  // The suspend hook is left empty, so run_program has to cope with a hook that is not set.
  ScreenHooks hooks{{}, [&] { ++resumed; }};
  EXPECT_EQ(run_program({"ordyle-no-such-program", "x"}, hooks), -1);
  EXPECT_EQ(error_code(), kFileNotFound);
  EXPECT_EQ(error_text(), "PROGRAM NOT FOUND: ordyle-no-such-program");
  EXPECT_EQ(resumed, 1);

  // An empty argument list has no program name to look up and is reported as a program not found.
  EXPECT_EQ(run_program({}), -1);
  EXPECT_EQ(error_code(), kFileNotFound);
}

TEST(RunProgram, AFileThatIsNotExecutableIsRefused) {
  TempDir dir;
  rt_test::write_file(dir / "plain", "echo hi\n");
  // write_file sets no execute permission. The file is found but cannot be run, so the code is 5
  // and not kFileNotFound.
  EXPECT_EQ(run_program({(dir / "plain").string()}), -1);
  EXPECT_EQ(error_code(), 5);
}

TEST(RunCaptured, FeedsStdinAndCollectsStdoutAndStderr) {
  TempDir dir;
  rt_test::write_file(dir / "in.txt", "line one\r\nline two\r\n");
  FILE* in = fopen((dir / "in.txt").c_str(), "rb");
  ASSERT_NE(in, nullptr);
  // The FILE is opened only for its descriptor and nothing is read through it, so cat starts at
  // the first byte. Both output streams land in one string, and their order is fixed because cat
  // has ended before echo runs.
  CapturedRun run = run_captured({"sh", "-c", "cat; echo oops >&2; exit 4"}, fileno(in));
  fclose(in);
  EXPECT_EQ(run.status, 4);
  EXPECT_EQ(run.output, "line one\r\nline two\r\noops\n");

  // With no input descriptor given, cat must meet end of file at once. If it waited on the
  // terminal the test would hang.
  CapturedRun empty = run_captured({"cat"});
  EXPECT_EQ(empty.status, 0);
  EXPECT_EQ(empty.output, "");
}

TEST(FindProgram, SearchesPathInOrderExactNameFirstThenIgnoringCase) {
  TempDir first, second;
  write_script(second / "Reporter.Exe", "exit 0\n");
  write_script(second / "tool", "exit 0\n");
  // This file comes first on the PATH built below but cannot be run, so the search has to go on to
  // the next folder.
  rt_test::write_file(first / "tool", "not executable\n");
  ScopedPath path(first.path().string() + ":" + second.path().string());

  EXPECT_EQ(find_program("Reporter.Exe"), (second / "Reporter.Exe").string());
  EXPECT_EQ(find_program("REPORTER.EXE"), (second / "Reporter.Exe").string());
  EXPECT_EQ(find_program("tool"), (second / "tool").string()) << "skips a non-executable file";
  EXPECT_EQ(find_program("missing"), "");
  EXPECT_EQ(find_program(""), "");
  EXPECT_EQ(find_program((second / "tool").string()), (second / "tool").string());
  // A name with a slash is checked as it stands and not searched for, so the runnable tool in the
  // second folder is not used instead.
  EXPECT_EQ(find_program((first / "tool").string()), "");
}

}  // namespace
}  // namespace rt
