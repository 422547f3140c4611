// The SQL shell's command for the current file set: the files made so far, attached under their
// view names, read-only, with paths quoted for SQL; none while a file waits for conversion; on a
// database psql, in a session that only reads.
#include "data/sql_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/store/first_format.h"
#include "platform/system/process.h"
#include "platform/value/cp437.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "support/engine_under_test.h"
#include "support/temp_home.h"

namespace {

using Args = std::vector<std::string>;

// The home's folder name holds an apostrophe, which has to survive both as a plain argument and
// inside an SQL literal. The command is asked for at three stages: before any data file exists,
// with some files made, and with one file still in the first format. In the first and last stage
// the answer is an empty argument list, and the reason stands in `problem`.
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
  // After the switch to set 3 just these two files are created, so the expected command names one
  // main file and one ATTACH. A view for a file that was never made would show up as an extra
  // argument.
  CON::FILE.create();
  CNT::FILE.create();
  close_all();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  const std::string data = (home / "DATA").string();
  // Only the path inside the ATTACH literal doubles its apostrophe. The last argument goes to
  // sqlite3 as it is, so `data` keeps the single one.
  const std::string quoted = (dir() / "it''s here" / "DATA").string();
  EXPECT_EQ(data::sql_shell_command(&problem),
            (Args{"sqlite3", "-readonly", "-cmd", "ATTACH '" + quoted + "/CTL_0003.DAT' AS control",
                  data + "/CON_0003.DAT"}));

  // One file in the first format is enough to refuse the whole command, although the other files
  // of the set could be opened as before.
  rt_test::write_first_format(data + "/COD_0003.DAT", COD::REC.size(), 2, {});
  EXPECT_EQ(data::sql_shell_command(&problem), Args{});
  EXPECT_EQ(problem, "the data files in " + home.string() +
                         " were written by an earlier build: start ordyle once to convert them");
}

TEST_F(TempHome, OnADatabasePsqlReadsTheContactsTypedInTheProgramAndRefusesEveryWrite) {
  if (!rt_test::on_postgresql()) GTEST_SKIP() << "the database's own: psql";
  std::string problem;
  // With no table made yet the command is empty, just as for a home without files, but the message
  // names the file set and the configuration.
  EXPECT_EQ(data::sql_shell_command(&problem), Args{});
  EXPECT_EQ(problem,
            "no data of file set 1 yet in the database that ordyle.conf names: start ordyle "
            "once first");
  struct Contact {
    const char *first, *last, *company;
    double amount;
  };
  CON::FILE.create();
  // The rows cover letters outside ASCII, an apostrophe, an empty company and a negative amount.
  // 12.5 has one decimal here and is read back below as 12.50.
  for (const Contact& c : {Contact{"Zoë", "Ångström", "Café Ltd", -99999.99},
                           Contact{"Al", "O'Brien", "", 12.5}}) {
    CON::FILE.clear();
    CON::FIRSTNAME = rt::utf8_to_cp437(c.first);
    CON::LASTNAME = rt::utf8_to_cp437(c.last);
    CON::COMPANY = rt::utf8_to_cp437(c.company);
    CON::AMOUNT1 = c.amount;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // ZIP is created but gets no record, so its count below must print 0 rather than fail on a table
  // that does not exist.
  ZIP::FILE.create();
  close_all();
  const Args shell = data::sql_shell_command(&problem);
  ASSERT_EQ(shell.size(), 2u) << problem;
  EXPECT_EQ(shell[0], "psql");
  // Each call works on a copy of `shell`, so the options of one run do not pile up in the next.
  // Leaving out psqlrc keeps a user's own settings from changing the output, and unaligned rows
  // without headers can be compared as exact text. The SQL must come last, directly after
  // --command.
  auto psql = [&](const std::string& sql) {
    Args args = shell;
    for (const char* a : {"--no-psqlrc", "--no-align", "--tuples-only", "--command"}) {
      args.push_back(a);
    }
    args.push_back(sql);
    return rt::run_captured(args);
  };
  const rt::CapturedRun read = psql(
      "SELECT firstname, lastname, company, amount1 FROM contacts ORDER BY recno; "
      "SELECT count(*) FROM zip");
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.output, "Zoë|Ångström|Café Ltd|-99999.99\nAl|O'Brien||12.50\n0\n")
      << "the set's view, then a table every set shares";
  // The statements try a view, a table and a new object, and all must fail for the same reason:
  // the session itself is read-only, whatever the kind of write.
  for (const char* write : {"UPDATE contacts SET lastname = 'Changed'", "DELETE FROM con",
                            "CREATE TABLE mine(x int)"}) {
    SCOPED_TRACE(write);
    const rt::CapturedRun refused = psql(write);
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.output.find("read-only transaction"), std::string::npos) << refused.output;
  }
  // Read back through the program, record 1 still has its old name in spite of the refused UPDATE
  // and DELETE. The bytes 8F and 94 are Å and ö in code page 437.
  CON::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CON::LASTNAME.clip(), "\x8Fngstr\x94m");
}

}  // namespace
