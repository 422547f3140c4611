// The sqlite3 shell on the current file set: the command that opens it read-only with the six
// files attached, so that their views (contacts, codes, schedule, documents, filters, control)
// can be queried together.
#pragma once

#include <string>
#include <vector>

namespace data {

// The program that runs SQL on the data files.
inline constexpr char kSqlShell[] = "sqlite3";

// The argument list (the shell first) that opens the current file set's contacts file
// read-only with the other five attached under their view names (a file not made yet, since it
// was never used, is left out; the first that exists is opened instead of the contacts file):
//   sqlite3 -readonly -cmd "ATTACH '/home/me/.local/share/ordyle/DATA/COD_0001.DAT' AS codes" ...
//       /home/me/.local/share/ordyle/DATA/CON_0001.DAT
// The current set is the one the configuration file names (set 1 when it names none). Empty,
// with *problem set, when the set has no data files yet or the home holds files of an earlier
// build.
std::vector<std::string> sql_shell_command(std::string* problem);

}  // namespace data
