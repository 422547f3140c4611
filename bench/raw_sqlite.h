// A connection straight to a store file through SQLite, with the store's own settings: the raw
// side of the benchmarks that set a figure of the store beside its floor.
#pragma once

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A connection to a store file with the store's settings, and the statements the store runs.
// Not `ok` when the data lives elsewhere (ORDYLE_BENCH_DATABASE): there is no raw side then.
struct Raw {
  sqlite3* db = nullptr;
  bool ok = false;
  explicit Raw(const std::string& path) {
    ok = std::filesystem::is_regular_file(path) &&
         sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
         sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK &&
         exec("PRAGMA synchronous=FULL; PRAGMA cell_size_check=ON; PRAGMA temp_store=MEMORY;");
  }
  ~Raw() {
    for (sqlite3_stmt* st : statements) sqlite3_finalize(st);
    sqlite3_close(db);
  }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (ok) sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    statements.push_back(st);
    return st;
  }
  bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == 0; }
  // A one-row write's own transaction, begun and committed by statements prepared once, as the
  // store's committed writes are.
  void begin() { run(begin_st ? begin_st : (begin_st = prepare("BEGIN IMMEDIATE"))); }
  void commit() { run(commit_st ? commit_st : (commit_st = prepare("COMMIT"))); }
  static void run(sqlite3_stmt* st) {
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  // Steps `st` to its end, copying each row as the store copies it into a row and its buffer.
  static int drain(sqlite3_stmt* st) {
    static char buffer[476];
    std::string image, data, memo;
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      auto text = [&](int i) {
        const void* p = sqlite3_column_blob(st, i);
        return std::string(p ? static_cast<const char*>(p) : "", sqlite3_column_bytes(st, i));
      };
      image = text(1);
      data = text(2);  // the packed record, which the store then unpacks
      memo = text(3);
      std::memcpy(buffer, data.data(), std::min(data.size(), sizeof buffer));
      ++rows;
    }
    sqlite3_reset(st);
    return rows;
  }
  std::vector<sqlite3_stmt*> statements;
  sqlite3_stmt* begin_st = nullptr;
  sqlite3_stmt* commit_st = nullptr;
};

}  // namespace bench
