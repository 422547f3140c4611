// The ordyle command line, run as a plain process: help, the procedure list, version and refused
// options.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/process.h"
#include "e2e/temp_home.h"
#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// Each test takes a fresh temporary home, runs the program to its end and judges it by exit
// status, by the exact or partial text of its two output streams, and by what was left on disk.
// Starts that need a home in the environment go through run_ordyle, which drops the three
// variables that could point at the user's real home and then adds the entries of the temporary
// one. The expected statuses are 0 for an answered question, 2 for a bad command line or no home,
// and 1 when the settings or the lack of a terminal stop the start.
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
    // With a start position of 0, rfind can match only at the very beginning, so a result of 0
    // means that nothing was printed before the usage text.
    EXPECT_EQ(result.out.rfind("Usage: ordyle", 0), 0u) << option << " printed:\n" << result.out;
    EXPECT_NE(result.out.find("--home DIR"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("--version"), std::string::npos) << result.out;
    EXPECT_EQ(result.err, "") << option;
  }
  EXPECT_FALSE(std::filesystem::exists(home.ordyle_home())) << "help must not set up a home";
}

TEST(CommandLineTest, HelpProceduresListsEveryProcedureSortedWithHelpAndDescription) {
  TempHome home;
  ProcessResult result = run_ordyle({"--help-procedures"}, home);
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(std::filesystem::exists(home.ordyle_home())) << "the list must not set up a home";

  std::istringstream lines(result.out);
  std::string heading;
  // The heading is taken off first, so that the loop below collects procedure rows only.
  std::getline(lines, heading);
  EXPECT_EQ(heading, "PROCEDURE     HELP          DESCRIPTION");
  std::vector<std::string> rows;
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  // Rows of the frame's, the screen layer's, the file sets' and the contacts' tables, a help
  // identifier of none shown as "-".
  for (const char* expected : {
           "CFM_MONITOR   CFM_MONITOR   file status viewer (F8): files and running procedures",
           "CONTU         Contu         name list: contacts by last name",
           "FIL_STP       -             file-set set-up: the current set's file names and control "
           "record",
           "MAIN          Main          main menu: the lists, the subsystem menus, the current "
           "file set",
       }) {
    // Whole rows are compared, which also fixes the layout: name and help identifier are each
    // padded to 14 columns, so "CONTU" is followed by nine blanks.
    EXPECT_NE(std::find(rows.begin(), rows.end(), expected), rows.end()) << expected;
  }
  std::vector<std::string> names;
  for (const std::string& row : rows) {
    names.push_back(row.substr(0, row.find(' ')));
    // The two 14-column fields fill 28 characters, so a row has a description only if it is longer
    // than that.
    EXPECT_GT(row.size(), 28u) << "no description: " << row;
  }
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << result.out;
  // is_sorted accepts equal neighbours, so a name listed twice needs its own check; in a sorted
  // list duplicates stand side by side, where adjacent_find sees them.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << result.out;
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
  // A plain word and a value attached to an option that takes none are refused like a misspelt
  // option, and the message quotes the whole argument, "--help=yes" included.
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

TEST(CommandLineTest, AnUnknownDatabaseInTheSettingsStopsTheStartBeforeTheHomeIsFilled) {
  TempHome home;
  std::filesystem::create_directories(home.ordyle_home());
  std::ofstream(home.ordyle_home() / "ordyle.conf") << "# shared office\nDATABASE = ORACLE\n";
  ProcessResult result = run_ordyle({}, home);
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.err,
            "ordyle: ordyle.conf line 2: unknown database \"ORACLE\" (use SQLITE, or a "
            "postgresql:// address)\n");
  EXPECT_FALSE(std::filesystem::exists(home.ordyle_home() / "DATA"));
}

TEST(CommandLineTest, WithNoHomeToBeFoundItSaysSoAndExitsTwo) {
  TempHome folder;  // the current folder, where nothing may appear
  std::vector<std::string> env = current_environment({"HOME", "ORDYLE_HOME", "XDG_DATA_HOME"});
  // An empty ORDYLE_HOME must count as none; with the other two variables left out, no source for
  // a home remains.
  env.push_back("ORDYLE_HOME=");
  // env -C changes to the empty folder before starting the program, so a home wrongly made
  // relative to the current folder would show up there.
  ProcessResult result = run_process({"env", "-C", folder.path().string(), ordyle_binary()}, env);
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.err.find("ordyle: no program home"), std::string::npos) << result.err;
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(CommandLineTest, AStartWithoutATerminalCreatesNoHome) {
  TempHome home;
  // The first run names a folder that does not exist yet, the second takes the home from the
  // environment; neither may leave anything behind.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--home", (home.path() / "typo").string()},
        std::vector<std::string>{}}) {
    ProcessResult result = run_ordyle(args, home);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "ordyle: Ordyle must be run in a terminal\n");
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "a home was set up";
  }
}

TEST(CommandLineTest, AnEmptyHomeOptionIsRefused) {
  TempHome home;
  // Both spellings are tried: an empty argument after the option, and nothing after the equals
  // sign.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--home", ""}, std::vector<std::string>{"--home="}}) {
    ProcessResult result = run_ordyle(args, home);
    EXPECT_EQ(result.exit_status, 2) << args.back();
    EXPECT_NE(result.err.find("option '--home' needs a directory"), std::string::npos)
        << result.err;
  }
}

}  // namespace
}  // namespace e2e
