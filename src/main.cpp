// The ordyle program: reads the command line, settles the program home and runs the start-up
// procedure PC, or hands the command line to a subcommand.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/copy_command.h"
#include "app/menus/app_procedures.h"
#include "app/sql_option.h"
#include "app/start.h"
#include "cli/cli.h"
#include "platform/system/home.h"

namespace {

// Reads the command line from left to right, then starts one of three things: a database copy, the
// sqlite3 shell or the full-screen program. Help, version and subcommands leave from inside the
// loop, before a home is resolved here; the other options only set variables that are used after
// it. The home must be settled before any of the three starts. Errors in the command line, and a
// home that cannot be found, go to stderr and return 2.
const char kUsage[] =
    "Usage: ordyle [--home DIR] [--sql | --copy-to ADDRESS | --copy-from ADDRESS]\n"
    "       ordyle SUBCOMMAND [OPTIONS] ...   (ordyle SUBCOMMAND --help tells more)\n"
    "Contact manager and activity scheduler for a terminal of at least 80 x 25.\n"
    "\n"
    "  --home DIR   keep the data in DIR (default: $ORDYLE_HOME, else\n"
    "               $XDG_DATA_HOME/ordyle, else ~/.local/share/ordyle)\n"
    "  --sql        open the sqlite3 shell, read-only, on the current file set:\n"
    "               the views contacts, codes, schedule, documents, filters and\n"
    "               control hold its records\n"
    "  --copy-to ADDRESS\n"
    "               copy the home's file sets into the PostgreSQL database at\n"
    "               ADDRESS (postgresql://...) for stations on several machines\n"
    "  --copy-from ADDRESS\n"
    "               copy the database's file sets back into a new home\n"
    "  --help       show this text and exit\n"
    "  --help-procedures\n"
    "               list the procedures called by name, with their help\n"
    "               identifiers and what they do, and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Subcommands (for scripts: no full screen):\n";

}  // namespace

int main(int argc, char** argv) {
  std::string home, copy_address;
  bool copy_into_database = false;
  bool sql = false;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--sql") == 0) {
      sql = true;
      continue;
    }
    // Acts as soon as it is reached: an unknown option before it is still an error, while anything
    // after it is not looked at.
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      std::fputs(kUsage, stdout);
      std::fputs(cli::subcommand_summary().c_str(), stdout);
      return 0;
    }
    if (std::strcmp(arg, "--help-procedures") == 0) {
      app::register_all_procedures();
      std::fputs(app::procedure_listing().c_str(), stdout);
      return 0;
    }
    if (std::strcmp(arg, "--version") == 0) {
      std::printf("ordyle %s\n", ORDYLE_VERSION);
      return 0;
    }
    // The subcommand gets all the arguments after its name unread, plus the home found so far. In
    // "--home D SUB --home E", D is passed as the home and "--home E" is left among the
    // subcommand's own arguments.
    if (cli::is_subcommand(arg)) {
      return cli::run_subcommand(arg, std::vector<std::string>(argv + i + 1, argv + argc), home);
    }
    const char* value;
    if (std::strcmp(arg, "--copy-to") == 0 || std::strcmp(arg, "--copy-from") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "ordyle: option '%s' needs a database address\n", arg);
        return 2;
      }
      // The direction is noted before ++i moves on to the address. When copy options are repeated,
      // the last one decides both direction and address.
      copy_into_database = std::strcmp(arg, "--copy-to") == 0;
      copy_address = argv[++i];
      continue;
    }
    if (std::strcmp(arg, "--home") == 0) {
      // A "--home" at the end of the line yields an empty value, so it meets the same error below
      // as "--home=" with nothing after it.
      value = i + 1 < argc ? argv[++i] : "";
    } else if (std::strncmp(arg, "--home=", 7) == 0) {
      // 7 is the length of "--home=", so the value starts right after the equals sign.
      value = arg + 7;
    } else {
      std::fprintf(stderr, "ordyle: unknown option '%s'\nTry 'ordyle --help'.\n", arg);
      return 2;
    }
    if (*value == '\0') {
      std::fputs("ordyle: option '--home' needs a directory\nTry 'ordyle --help'.\n", stderr);
      return 2;
    }
    home = value;
  }
  // `home` is still empty when no --home was given, which leaves the choice of a default to
  // rt::resolve_home.
  const std::filesystem::path resolved = rt::resolve_home(home);
  if (resolved.empty()) {
    std::fputs(
        "ordyle: no program home: HOME is not set; give one with --home DIR or ORDYLE_HOME\n",
        stderr);
    return 2;
  }
  rt::set_home(resolved);
  // A copy is tested first, so it wins when --sql is given as well.
  if (!copy_address.empty()) return run_copy(copy_into_database, copy_address);
  return sql ? run_sql_shell() : run_on_terminal();
}
