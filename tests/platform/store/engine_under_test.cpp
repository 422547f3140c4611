#include "platform/store/engine_under_test.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/store/pg_engine.h"

namespace rt_test {
namespace {

// The server's folder: this build's (compiled in), or another one named in the environment.
std::string pg_dir() {
  const char* dir = std::getenv("ORDYLE_TEST_PG_DIR");
  return dir ? dir : ORDYLE_TEST_PG_DIR;
}

std::string first_line(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::string prefix_for(const std::string& home) {
  return "t" + std::to_string(std::hash<std::string>{}(home) % 1000000007u) + "_";
}

}  // namespace

bool on_postgresql() {
  const char* store = std::getenv("ORDYLE_TEST_STORE");
  return store && std::string(store) == "postgresql";
}

std::string postgresql_unavailable() {
  const std::string why = first_line(pg_dir() + "/unavailable");
  if (!why.empty()) return why;
  if (postgresql_conninfo().empty()) return "the private PostgreSQL server is not running";
  return "";
}

std::string postgresql_conninfo() { return first_line(pg_dir() + "/conninfo"); }

std::unique_ptr<rt::Engine> postgresql_engine_for(const std::string& home) {
  return rt::make_pg_engine(postgresql_conninfo(), prefix_for(home));
}

void drop_postgresql_schemas(const std::string& home) {
  PGconn* c = PQconnectdb(postgresql_conninfo().c_str());
  if (PQstatus(c) == CONNECTION_OK) {
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    const std::string sql =
        "DO $$DECLARE s text; BEGIN FOR s IN SELECT nspname FROM pg_namespace WHERE nspname "
        "LIKE '" + prefix_for(home) + "%' LOOP EXECUTE 'DROP SCHEMA ' || quote_ident(s) || "
        "' CASCADE'; END LOOP; END$$";
    PQclear(PQexec(c, sql.c_str()));
  }
  PQfinish(c);
}

}  // namespace rt_test
