// The report writer: the sqlite3 shell on the current file set with the terminal handed over, or
// a message saying why it cannot be opened.
#include "reports/extrptw.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "support/engine_under_test.h"
#include "support/screen_text.h"
#include "support/temp_home.h"

namespace {

// A sqlite3 on PATH that writes the arguments it was given, one a line, to `record`.
class FakeShell {
 public:
  FakeShell() : old_(getenv("PATH") ? getenv("PATH") : "") {
    rt_test::write_file(dir_.path() / "sqlite3",
                        "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " + record() + "\n");
    std::filesystem::permissions(dir_.path() / "sqlite3", std::filesystem::perms::owner_all);
    setenv("PATH", (dir_.path().string() + ":" + old_).c_str(), 1);
  }
  ~FakeShell() { setenv("PATH", old_.c_str(), 1); }
  std::string record() const { return (dir_.path() / "args").string(); }

 private:
  rt_test::TempDir dir_;
  std::string old_;
};

TEST_F(TempHome, TheReportWriterOpensTheShellOnTheCurrentSetOrSaysWhyNot) {
  ONLY_ON_SQLITE("the sqlite3 shell opens the data files");
  FakeShell shell;
  rt::HeadlessScreen screen;
  screen.driver().key(rt::key::kEnter);  // answers the message box
  reports::EXTRPTW();
  EXPECT_TRUE(rt_test::ever_seen(screen.driver(), "no data files yet"));
  EXPECT_FALSE(std::filesystem::exists(shell.record())) << "no shell without data files";

  CON::FILE.create();
  close_all();
  reports::EXTRPTW();
  const std::string args = rt_test::read_file(shell.record());
  EXPECT_EQ(args, "-readonly\n" + (dir() / "DATA" / "CON_0001.DAT").string() + "\n");
}

}  // namespace
