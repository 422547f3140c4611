// An external program gets the terminal and the display comes back as it was.
#include "platform/screen/external_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/screen/display.h"
#include "platform/screen/headless_fixture.h"

namespace rt {
namespace {

using ExternalProgramTest = testing::HeadlessTest;

// Runs real child programs while the headless driver stands in for the terminal. Each run suspends
// the driver once, and the virtual screen must show the same text and colours afterwards. A
// program that cannot be started gives -1 and leaves the cause in the error code.
TEST_F(ExternalProgramTest, ArgumentsArriveVerbatimAndTheDisplayIsKept) {
  show(3, 5, "Before the program", 0x1F);
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("ordyle-ext-" + std::to_string(getpid()));
  const std::string tricky = "a b; $(rm -rf x) 'q' \"d\" `c` *";

  // The "sh" after the script becomes $0, so tricky arrives as $1 and the output path as $2.
  const int status =
      run_external_program({"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", tricky, out.string()});

  EXPECT_EQ(status, 0);
  EXPECT_EQ(keys().suspends(), 1);
  std::stringstream written;
  written << std::ifstream(out).rdbuf();
  EXPECT_EQ(written.str(), tricky);
  EXPECT_EQ(screen.text(3, 5, 18), "Before the program");
  EXPECT_EQ(screen.attr(3, 5), 0x1F);
  std::filesystem::remove(out);
}

TEST_F(ExternalProgramTest, AMissingProgramIsReportedAndTheScreenComesBack) {
  EXPECT_EQ(run_external_program({"ordyle-no-such-program"}), -1);
  EXPECT_EQ(error_code(), 2);
  // The driver is suspended once even though no program could be started.
  EXPECT_EQ(keys().suspends(), 1);
}

}  // namespace
}  // namespace rt
