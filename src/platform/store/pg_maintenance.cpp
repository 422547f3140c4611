/*
 * Dumps a table through pg_dump, or compares its rows with the count and damage mark in its __meta
 * table. Both entry points open their own connection and pass reach_table() first, so an
 * unreachable server or missing table ends the call early. The backup then leaves the reading to
 * pg_dump, which connects by itself from the same conninfo. The check only reports what it finds
 * and repairs nothing.
 */
#include "platform/store/pg_maintenance.h"

#include <unistd.h>

#include <cstdio>

#include "platform/store/file.h"
#include "platform/store/pg_connection.h"
#include "platform/store/pg_engine.h"
#include "platform/system/process.h"
#include "platform/value/error.h"

namespace rt {
namespace {

std::string shown(const DatabaseName& name) { return name.schema + "." + name.table; }

// Connects `c` and makes sure the table exists (2 when it does not).
Status reach_table(PgConnection& c, const DatabaseName& name) {
  std::string why;
  if (!c.connect(&why)) {
    return {kStoreError, shown(name) + ": the database cannot be reached (" + why + ")"};
  }
  // to_regclass gives NULL for an unknown name instead of an error, so a failed query here is a
  // real server error.
  PgResult r = c.run("SELECT to_regclass($1) IS NOT NULL", {PgParam::text(name.qualified())});
  if (!r.ok()) return pg_status(shown(name), r.state(), r.message());
  if (!r.boolean(0, 0)) return {kFileNotFound, standard_error_text(kFileNotFound)};
  return {};
}

}  // namespace

Status pg_backup(const std::string& conninfo, const DatabaseName& name, const std::string& target) {
  PgConnection c(conninfo);
  Status s = reach_table(c, name);
  if (!s.ok()) return s;
  // The table with its settings and deleted numbers, one snapshot; never written through a link
  // at the name the dump is made under.
  const std::string part = target + ".part";
  ::unlink(part.c_str());
  // The closing quote is left off for each pattern to add after its suffix: schema s and table t
  // give "s"."t", "s"."t__meta" and "s"."t__free".
  const std::string table = "\"" + name.schema + "\".\"" + name.table;
  const CapturedRun run =
      run_captured({"pg_dump", "--dbname=" + conninfo, "--format=custom", "--file=" + part,
                    "--table=" + table + "\"", "--table=" + table + "__meta\"",
                    "--table=" + table + "__free\""});
  if (run.status != 0) {
    ::unlink(part.c_str());
    std::string said = run.output;
    while (!said.empty() && (said.back() == '\n' || said.back() == ' ')) said.pop_back();
    return {kStoreError,
            shown(name) + ": pg_dump failed (" + (run.status < 0 ? error_text() : said) + ")"};
  }
  // Both names lie in one folder, so the rename replaces an earlier backup in one step.
  if (std::rename(part.c_str(), target.c_str()) != 0) {
    ::unlink(part.c_str());
    return {kStoreError, "Cannot write " + target};
  }
  return {};
}

Status pg_check(const std::string& conninfo, const DatabaseName& name) {
  PgConnection c(conninfo);
  Status s = reach_table(c, name);
  if (!s.ok()) return s;
  const std::string meta = "\"" + name.schema + "\".\"" + name.table + "__meta\"";
  // One snapshot for the rows and the count kept beside them.
  c.exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
  // Scalar subqueries keep this to one row: a missing meta key reads as NULL.
  PgResult r = c.run("SELECT (SELECT count(*) FROM " + name.qualified() + "), " +
                     "(SELECT v::bigint FROM " + meta + " WHERE k = 'count'), " +
                     "(SELECT v::bigint FROM " + meta + " WHERE k = 'damaged')");
  c.exec("COMMIT");
  if (!r.ok()) return pg_status(shown(name), r.state(), r.message());
  if (!r.null(0, 2) && r.int8(0, 2) > 0) return {kRebuildKeys, standard_error_text(kRebuildKeys)};
  const int64_t rows = r.int8(0, 0);
  // No count(*) is -1, so a missing count fails even for an empty table.
  const int64_t counted = r.null(0, 1) ? -1 : r.int8(0, 1);
  if (rows != counted) {
    return {kStoreError, shown(name) + ": holds " + std::to_string(rows) +
                             " records where its count says " + std::to_string(counted)};
  }
  return {};
}

}  // namespace rt
