// Data files as the first builds stored them: each record one BLOB of its bytes and one of its
// memo, the keys' images left to a rebuild. For the tests of the conversion.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace rt_test {

struct FirstFormatRecord {
  std::string data;
  std::string memo;
};

// Writes `records` (numbered from 1) as a file of the first format at `path`, with `keys` key
// columns; fails the test when SQLite does.
inline void write_first_format(const std::string& path, uint32_t record_size, size_t keys,
                               const std::vector<FirstFormatRecord>& records) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql =
      "PRAGMA journal_mode=WAL; BEGIN;"
      "CREATE TABLE meta(k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
      "CREATE TABLE free(recno INTEGER PRIMARY KEY);"
      "CREATE TABLE rec(recno INTEGER PRIMARY KEY, n INTEGER NOT NULL, data BLOB NOT NULL";
  for (size_t i = 0; i < keys; ++i) sql += ", k" + std::to_string(i) + " BLOB";
  sql += ", memo BLOB);";
  sql += "INSERT INTO meta VALUES('keys', ''), ('format', 1), ('record_size', " +
         std::to_string(record_size) + "), ('next', " + std::to_string(records.size() + 1) +
         "), ('count', " + std::to_string(records.size()) + "), ('damaged', 0);";
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO rec(recno, n, data, memo) VALUES(?1, ?1, ?2, ?3)",
                               -1, &st, nullptr),
            SQLITE_OK);
  for (size_t i = 0; i < records.size(); ++i) {
    sqlite3_bind_int64(st, 1, static_cast<int64_t>(i + 1));
    sqlite3_bind_blob(st, 2, records[i].data.data(), static_cast<int>(records[i].data.size()),
                      SQLITE_STATIC);
    if (records[i].memo.empty()) {
      sqlite3_bind_null(st, 3);
    } else {
      sqlite3_bind_blob(st, 3, records[i].memo.data(), static_cast<int>(records[i].memo.size()),
                        SQLITE_STATIC);
    }
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

}  // namespace rt_test
