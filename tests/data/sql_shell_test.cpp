// The sqlite3 shell's command for the current file set: the files made so far, attached under
// their view names, read-only, with paths quoted for SQL; none while a file waits for conversion.
#include "data/sql_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/store/first_format.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "support/engine_under_test.h"
#include "support/temp_home.h"

namespace {

using Args = std::vector<std::string>;

TEST_F(TempHome, TheShellOpensTheCurrentSetReadOnlyWithTheFilesItHasAttached) {
  ONLY_ON_SQLITE("the sqlite3 shell opens the data files");
  const std::filesystem::path home = dir() / "it's here";
  std::filesystem::create_directories(home / "DATA");
  rt::set_home(home);
  std::string problem;
  EXPECT_EQ(data::sql_shell_command(&problem), Args{});
  EXPECT_EQ(problem, "no data files yet in " + home.string() + ": start ordyle once first");

  CFN::FILE.create();
  CFN::FILE.clear();
  CFN::FILID = 3;
  CFN::FILE.add();
  ASSERT_TRUE(data::set_file_set_names(3));
  CON::FILE.create();
  CNT::FILE.create();
  close_all();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  const std::string data = (home / "DATA").string();
  const std::string quoted = (dir() / "it''s here" / "DATA").string();
  EXPECT_EQ(data::sql_shell_command(&problem),
            (Args{"sqlite3", "-readonly", "-cmd", "ATTACH '" + quoted + "/CTL_0003.DAT' AS control",
                  data + "/CON_0003.DAT"}));

  rt_test::write_first_format(data + "/COD_0003.DAT", COD::REC.size(), 2, {});
  EXPECT_EQ(data::sql_shell_command(&problem), Args{});
  EXPECT_EQ(problem, "the data files in " + home.string() +
                         " were written by an earlier build: start ordyle once to convert them");
}

}  // namespace
