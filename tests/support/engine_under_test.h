// The store engine the store tests run on: SQLite, or PostgreSQL when ORDYLE_TEST_STORE is
// "postgresql" (the second run of the store suite). The PostgreSQL server is the private one
// the test run starts (scripts/pg-test-server) in the folder ORDYLE_TEST_PG_DIR.
#pragma once

#include <memory>
#include <string>

#include "platform/store/engine.h"

namespace rt_test {

// True in the run of the suite on PostgreSQL.
bool on_postgresql();

// Skips a test of what only the SQLite engine has (its files on the disk) in the runs on
// PostgreSQL, saying what; for tests using GoogleTest.
#define ONLY_ON_SQLITE(what)                                                  \
  do {                                                                        \
    if (::rt_test::on_postgresql()) GTEST_SKIP() << "SQLite's own: " << what; \
  } while (0)

// Why PostgreSQL cannot be used here ("" when it can): no server started, or it did not start.
std::string postgresql_unavailable();

// The connection string of the private server, its folder, and the schema prefix of `home`.
std::string postgresql_conninfo();
std::string postgresql_dir();
std::string postgresql_schema_prefix(const std::string& home);

// A PostgreSQL engine whose schemas belong to the home `home` alone, so that tests running at
// once never meet; drop_postgresql_schemas(home) removes them.
std::unique_ptr<rt::Engine> postgresql_engine_for(const std::string& home);
void drop_postgresql_schemas(const std::string& home);

}  // namespace rt_test
