// `ordyle --copy-to ADDRESS` and `--copy-from ADDRESS`: the home's file sets into a PostgreSQL
// database, or the database's back into a new home, for offices that move to a database server.
#pragma once

#include <string>

// Copies every data file of rt::home() into the database at `address` (`into_database`), or
// the database's into the home, telling each file on stdout and any problem on stderr. Returns
// the exit status: 0 copied, 1 refused or failed, 2 a wrong address.
int run_copy(bool into_database, const std::string& address);
