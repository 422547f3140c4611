/*
 * Picks the store engine for a test run from the environment and finds the PostgreSQL server
 * through two small text files in its folder. Each home gets a schema prefix computed from its
 * path. The engine and the later clean-up both compute it afresh, so they must be given the same
 * string.
 */
#include "support/engine_under_test.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "platform/store/pg_engine.h"

namespace rt_test {
namespace {

// A missing or empty file gives "", which the callers take as no reason or no server.
std::string first_line(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

bool on_postgresql() {
  const char* store = std::getenv("ORDYLE_TEST_STORE");
  return store && std::string(store) == "postgresql";
}

// The server's folder: this build's (compiled in), or another one named in the environment.
std::string postgresql_dir() {
  const char* dir = std::getenv("ORDYLE_TEST_PG_DIR");
  return dir ? dir : ORDYLE_TEST_PG_DIR;
}

std::string postgresql_unavailable() {
  const std::string why = first_line(postgresql_dir() + "/unavailable");
  if (!why.empty()) return why;
  if (postgresql_conninfo().empty()) return "the private PostgreSQL server is not running";
  return "";
}

std::string postgresql_conninfo() { return first_line(postgresql_dir() + "/conninfo"); }

// std::hash need only agree within one run of a program, so the drop belongs in the process that
// made the engine.
std::string postgresql_schema_prefix(const std::string& home) {
  return "t" + std::to_string(std::hash<std::string>{}(home) % 1000000007u) + "_";
}

std::unique_ptr<rt::Engine> postgresql_engine_for(const std::string& home) {
  return rt::make_pg_engine(postgresql_conninfo(), postgresql_schema_prefix(home));
}

void drop_postgresql_schemas(const std::string& home) {
  PGconn* c = PQconnectdb(postgresql_conninfo().c_str());
  if (PQstatus(c) == CONNECTION_OK) {
    // DROP ... CASCADE raises notices, which libpq would otherwise print to stderr.
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    const std::string sql =
        "DO $$DECLARE s text; BEGIN FOR s IN SELECT nspname FROM pg_namespace WHERE nspname "
        "LIKE '" +
        postgresql_schema_prefix(home) +
        "%' LOOP EXECUTE 'DROP SCHEMA ' || "
        "quote_ident(s) || ' CASCADE'; END LOOP; END$$";
    PQclear(PQexec(c, sql.c_str()));
  }
  // Needed after a failed connection too, since PQconnectdb still allocates the object.
  PQfinish(c);
}

}  // namespace rt_test
