/*
 * Checks the address, opens the home's SQLite engine and the PostgreSQL engine, and lets
 * data::copy_home move the data between them. Both directions share one path: only the choice of
 * source and target differs, and the closing hint about ordyle.conf.
 */
#include "app/copy_command.h"

#include <cstdio>

#include "data/copy_home.h"
#include "platform/store/pg_engine.h"
#include "platform/store/sqlite_engine.h"

int run_copy(bool into_database, const std::string& address) {
  // An address of another kind gets its own message, so pg_address_problem sees only PostgreSQL
  // ones.
  std::string problem = rt::names_pg_database(address)
                            ? rt::pg_address_problem(address)
                            : "\"" + address + "\" is not a postgresql:// address";
  if (!problem.empty()) {
    std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
    return 2;
  }
  auto home = rt::make_sqlite_engine();
  auto database = rt::make_pg_engine(address);
  // Swapping these two references is all that reverses the copy.
  rt::Engine& from = into_database ? *home : *database;
  rt::Engine& to = into_database ? *database : *home;
  const auto tell = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  if (!data::copy_home(from, to, tell, &problem)) {
    std::fprintf(stderr, "ordyle: %s\n", problem.c_str());
    return 1;
  }
  if (into_database) {
    std::printf(
        "Copied. Stations use the database with this line in ordyle.conf:\n"
        "DATABASE = %s\n",
        address.c_str());
  } else {
    std::printf("Copied. Stations use the home's files once ordyle.conf has no DATABASE line.\n");
  }
  return 0;
}
