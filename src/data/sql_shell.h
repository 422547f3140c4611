// The SQL shell on the current file set: the command that opens it read-only on the set's
// tables, so that their views (contacts, codes, schedule, documents, filters, control) can be
// queried together. sqlite3 with the six files attached, or psql on a database.
#pragma once

#include <string>
#include <vector>

namespace data {

// The programs that run SQL on the data files and on a database.
inline constexpr char kSqlShell[] = "sqlite3";
inline constexpr char kDatabaseShell[] = "psql";

// The argument list (the shell first) that opens the current file set's contacts file
// read-only with the other five attached under their view names (a file not made yet, since it
// was never used, is left out; the first that exists is opened instead of the contacts file):
//   sqlite3 -readonly -cmd "ATTACH '/home/me/.local/share/ordyle/DATA/COD_0001.DAT' AS codes" ...
//       /home/me/.local/share/ordyle/DATA/CON_0001.DAT
// On a database (DATABASE in ordyle.conf) psql instead, in a session that only reads, with the
// set's schema and then the common one on its search path (pg_read_only_address):
//   psql "--dbname=host='/srv' dbname='ordyle' options='-c default_transaction_read_only=on
//       -c search_path=set_0001,common'"
// The current set is the one the configuration file names (set 1 when it names none). Empty,
// with *problem set, when the set has no data files yet or the home holds files of an earlier
// build.
std::vector<std::string> sql_shell_command(std::string* problem);

}  // namespace data
