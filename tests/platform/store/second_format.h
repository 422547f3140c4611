// Data files as the second format stored them: a column per field, with the memo, its length and
// the packed record the last columns of the row. For the tests of the conversion.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace rt_test {

// The texts of the first column of every row of `sql` on `db`.
inline std::vector<std::string> texts_of(sqlite3* db, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  }
  sqlite3_finalize(st);
  return out;
}

// Rewrites the closed data file at `path`, written by this build, as the second format stored
// it: the same rows, indexes, trigger and view as this build's, the columns in that format's
// order.
inline void rewrite_as_second_format(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::vector<std::string> columns, definitions, tail = {"memo", "memo_size", "record"};
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info('rec')", -1, &st,
                               nullptr),
            SQLITE_OK);
  std::vector<std::string> tail_definitions(tail.size());
  while (sqlite3_step(st) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string definition = "\"" + name + "\" " +
                             reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) +
                             (sqlite3_column_int(st, 2) ? " PRIMARY KEY" : "");
    size_t at = 0;
    while (at < tail.size() && tail[at] != name) ++at;
    if (at < tail.size()) {
      tail_definitions[at] = definition;
    } else {
      columns.push_back("\"" + name + "\"");
      definitions.push_back(definition);
    }
  }
  sqlite3_finalize(st);
  for (size_t i = 0; i < tail.size(); ++i) {
    columns.push_back(tail[i]);
    definitions.push_back(tail_definitions[i]);
  }
  std::string list, defined;
  for (size_t i = 0; i < columns.size(); ++i) {
    list += (i ? ", " : "") + columns[i];
    defined += (i ? ", " : "") + definitions[i];
  }
  // The schema objects on the table, made again on the rewritten one.
  const std::vector<std::string> made =
      texts_of(db,
               "SELECT sql FROM sqlite_schema WHERE type IN ('index', 'trigger', 'view') AND sql "
               "IS NOT NULL ORDER BY type = 'view'");
  std::string sql = "BEGIN;";
  for (const std::string kind : {"view", "trigger"}) {
    for (const std::string& name :
         texts_of(db, "SELECT name FROM sqlite_schema WHERE type = '" + kind + "'")) {
      sql += "DROP " + kind + " \"" + name + "\";";
    }
  }
  sql += "ALTER TABLE rec RENAME TO older; CREATE TABLE rec(" + defined + "); INSERT INTO rec(" +
         list + ") SELECT " + list + " FROM older; DROP TABLE older;";
  for (const std::string& s : made) sql += s + ";";
  sql += "UPDATE meta SET v = 2 WHERE k = 'format'; COMMIT;";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace rt_test
