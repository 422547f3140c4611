// What a crash, a damaged file, a read-only folder or a failing disk leave behind.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

#include "platform/store/store_fixture.h"
#include "platform/store/test_engine.h"
#include "platform/store/transaction_log.h"
#include "support/child_process.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// SQLite's check of a data file; "ok" on PostgreSQL, whose server keeps its own files whole.
std::string integrity(const std::string& path) {
  if (on_postgresql()) return "ok";
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) out += (const char*)sqlite3_column_text(st, 0);
  } else {
    out = sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

TEST_F(StoreTest, WriterKilledMidwayLosesNoReturnedAdd) {
  people().FILE.close();
  Child writer([](int up, int) {
    People p;
    for (int i = 1; i <= 20000; ++i) {
      p.set("Crash", i, "Co", "12345");
      p.REC.memo = std::string(100, 'm');
      p.FILE.add();
      if (error_code() != 0) {
        tell(up, "error " + error_text());
        return;
      }
      tell(up, std::to_string(i));  // only after the add has returned
    }
  });
  std::set<int> returned;
  while (returned.size() < 2000) {
    std::string line = writer.read_line();
    ASSERT_FALSE(line.empty() || line.rfind("error", 0) == 0) << line;
    returned.insert(std::stoi(line));
  }
  writer.kill_hard();
  for (std::string line = writer.read_line(); !line.empty(); line = writer.read_line()) {
    returned.insert(std::stoi(line));
  }

  People p;
  p.FILE.share();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(integrity(p.FILE.path()), "ok");
  EXPECT_GE(p.FILE.records(), returned.size());
  EXPECT_LE(p.FILE.records(), returned.size() + 1);  // the add under way may have committed
  for (int n : returned) {
    p.set("", n);
    p.FILE.get(p.BY_NUMBER);
    ASSERT_EQ(error_code(), 0) << "add " << n << " lost";
    ASSERT_EQ(p.REC.memo, std::string(100, 'm'));
  }
}

TEST_F(StoreTest, CrashInABatchLosesOnlyTheStepUnderWay) {
  people().FILE.close();
  constexpr int kStep = 50;
  Child writer([](int up, int) {
    People p;
    p.FILE.begin_batch(kStep);
    for (int i = 1; i <= 100000; ++i) {
      p.set("Batch", i);
      p.FILE.add();
      if (i % kStep == 0) tell(up, std::to_string(i));  // this add committed the step
    }
  });
  int committed = 0;
  while (committed < 40 * kStep) committed = std::stoi(writer.read_line());
  writer.kill_hard();
  for (std::string line = writer.read_line(); !line.empty(); line = writer.read_line()) {
    committed = std::stoi(line);
  }
  People p;
  EXPECT_EQ(integrity(p.FILE.path()), "ok");
  EXPECT_GE(p.FILE.records(), static_cast<uint32_t>(committed));
  EXPECT_EQ(p.FILE.records() % kStep, 0u);  // whole steps, never part of one
  p.FILE.set_end(&p.BY_NUMBER);
  p.FILE.previous();
  EXPECT_EQ(p.NUMBER.integer(), p.FILE.records());
}

// A batch that builds its keys in bulk, killed while they are down: the steps it committed stay
// and read right, a station opening the file while it was alive left its keys down, and the
// first open after its death puts them back.
TEST_F(StoreTest, ABulkBatchKilledWithItsKeysDownLosesNoStepAndTheNextOpenMendsThem) {
  ONLY_ON_SQLITE("SQLite's indexes");
  people().FILE.close();
  constexpr int kStep = 50;
  Child writer([](int up, int) {
    People p;
    p.FILE.begin_batch(kStep, 1'000'000);
    for (int i = 1; i <= 1'000'000; ++i) {
      p.set(i % 2 ? "Odd" : "Even", i);
      p.FILE.add();
      if (i % kStep == 0) tell(up, std::to_string(i));  // this add committed the step
    }
  });
  int committed = 0;
  while (committed < 40 * kStep) committed = std::stoi(writer.read_line());
  const auto key_indexes = [](const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_schema WHERE name GLOB 'xk*'", -1, &st,
                       nullptr);
    const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
  };
  {
    People alive;
    alive.FILE.share();
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(key_indexes(alive.FILE.path()), 0) << "keys put back under a live batch";
  }
  writer.kill_hard();
  for (std::string line = writer.read_line(); !line.empty(); line = writer.read_line()) {
    committed = std::stoi(line);
  }
  People p;
  p.FILE.share();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(key_indexes(p.FILE.path()), 7);
  EXPECT_EQ(integrity(p.FILE.path()), "ok");
  const uint32_t records = p.FILE.records();
  EXPECT_GE(records, static_cast<uint32_t>(committed));
  EXPECT_EQ(records % kStep, 0u);  // whole steps, never part of one
  uint32_t evens = 0;
  p.set("Even", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  for (p.FILE.next(); error_code() == 0 && p.last() == "Even"; p.FILE.next()) ++evens;
  EXPECT_EQ(evens, records / 2);
}

// Overwrites page `page` (1-based) of a closed database file with garbage.
void smash_page(const std::string& path, int page) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr);
  sqlite3_step(st);
  long size = sqlite3_column_int(st, 0);
  sqlite3_finalize(st);
  sqlite3_close(db);
  FILE* f = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  std::fseek(f, (page - 1) * size, SEEK_SET);
  std::string junk(size, '\xA5');
  std::fwrite(junk.data(), 1, junk.size(), f);
  std::fclose(f);
}

int root_page(const std::string& path, const std::string& name) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_schema WHERE name = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return page;
}

TEST_F(StoreTest, DamagedKeyGivesRebuildAndBuildRepairs) {
  ONLY_ON_SQLITE("a data file damaged on the disk");
  People& p = people();
  for (int i = 1; i <= 300; ++i) p.add(i % 2 ? "Odd" : "Even", i, "Co");
  p.FILE.get(7);
  p.FILE.erase();  // a free number that must survive the rebuild
  p.FILE.close();
  const std::string path = p.FILE.path();
  smash_page(path, root_page(path, "xk2"));  // the BY_LASTNAME index

  p.FILE.share();
  ASSERT_EQ(error_code(), 0);  // damage shows where the key is used
  p.FILE.set_start(&p.BY_LASTNAME);
  p.FILE.next();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);
  EXPECT_EQ(error_text(), "KEY FILE MUST BE REBUILT");
  p.FILE.close();
  p.FILE.share();  // and is remembered: the file manager rebuilds on its next open
  EXPECT_EQ(error_code(), rt::kRebuildKeys);

  p.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(integrity(path), "ok");
  EXPECT_EQ(p.FILE.records(), 299u);
  int evens = 0;
  p.FILE.set_start(&p.BY_LASTNAME);
  for (p.FILE.next(); error_code() == 0 && p.last() == "Even"; p.FILE.next()) ++evens;
  EXPECT_EQ(evens, 150);
  EXPECT_EQ(p.add("New", 1000), 7u);  // the deleted number is reused
  EXPECT_EQ(p.add("New", 1001), 301u);
}

TEST_F(StoreTest, DamagedRecordsGiveAClearErrorAndKeepTheFile) {
  ONLY_ON_SQLITE("a data file damaged on the disk");
  People& p = people();
  for (int i = 1; i <= 300; ++i) p.add("Rec", i, "Co");
  p.FILE.close();
  const std::string path = p.FILE.path();
  smash_page(path, root_page(path, "rec"));
  const std::string before = read_file(path);
  p.FILE.build();
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_NE(error_text().find(path + ": damaged beyond rebuilding its keys"), std::string::npos)
      << error_text();
  EXPECT_EQ(read_file(path), before);  // never swapped for an empty file
}

TEST_F(StoreTest, NotADataFileIsReportedByName) {
  ONLY_ON_SQLITE("a file that is not a data file");
  People p;
  std::filesystem::create_directories(home_.path() / "DATA");
  write_file(p.FILE.path(), std::string(4096, 'x'));
  p.FILE.share();
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_NE(error_text().find(p.FILE.path() + ": not a data file"), std::string::npos)
      << error_text();
}

TEST_F(StoreTest, FailingWriteChangesNothingAndSaysWhy) {
  TestEngine store;
  People& p = people();
  p.add("One", 1);
  p.add("Two", 2);
  store.fail_write(2, SQLITE_FULL);
  p.add("Three", 3);
  EXPECT_EQ(error_code(), 0);
  p.set("Four", 4);
  p.FILE.add();
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_EQ(error_text(), p.FILE.path() + ": the disk is full (database or disk is full)");
  EXPECT_EQ(p.FILE.records(), 3u);
  p.set("", 4);
  p.FILE.get(p.BY_NUMBER);
  EXPECT_EQ(error_code(), rt::kRecordNotFound);
  EXPECT_EQ(p.add("Four", 4), 4u);  // the failed add took no number

  p.FILE.get(1);
  p.LASTNAME = "Uno";
  store.fail_write(1, SQLITE_IOERR_WRITE);
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_NE(error_text().find("disk I/O error"), std::string::npos) << error_text();
  store.fail_write(1, SQLITE_FULL);
  p.FILE.erase();
  EXPECT_EQ(error_code(), rt::kStoreError);
  p.FILE.get(1);
  EXPECT_EQ(p.last(), "One");
  EXPECT_EQ(p.FILE.records(), 4u);
}

// The message gives the real cause, whichever layer noticed it: SQLite's own result, or the
// system's error beneath a "disk I/O error".
TEST_F(StoreTest, AFailedWriteGivesItsRealCause) {
  struct Case {
    int result;
    int system_errno;
    const char* why;
  };
  const Case cases[] = {
      {SQLITE_FULL, 0, "the disk is full (database or disk is full)"},
      {SQLITE_IOERR_FSYNC, ENOSPC, "the disk is full (disk I/O error: No space left on device)"},
      {SQLITE_IOERR_WRITE, EDQUOT,
       "the disk quota is used up (disk I/O error: Disk quota exceeded)"},
      {SQLITE_IOERR_WRITE, EIO, "disk I/O error: Input/output error"},
      {SQLITE_BUSY, 0, "another station kept the file busy too long (database is locked)"},
      {SQLITE_READONLY_DBMOVED, 0,
       "the file was moved or deleted while in use (attempt to write a readonly database)"},
  };
  TestEngine store;
  People& p = people();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    store.fail_write(1, c.result, c.system_errno);
    p.set("Lost", 2);
    p.FILE.add();
    EXPECT_EQ(error_code(), rt::kStoreError);
    EXPECT_EQ(error_text(), p.FILE.path() + ": " + c.why);
  }
}

// A station that may only read the data (checked as an unprivileged user, since root writes
// anywhere) reads them, and every change it tries is refused with one message naming what it
// cannot write, leaving the files as they were.
TEST_F(StoreTest, DataThatMayOnlyBeReadAreReadAndEveryChangeIsRefused) {
  ONLY_ON_SQLITE("data files and folders that may only be read");
  struct Case {
    const char* what;
    bool folder_read_only;
    bool another_station_open;  // which leaves SQLite's journal and memory files beside the file
  };
  const Case cases[] = {
      {"a read-only folder", true, false},
      {"a read-only folder another station has open", true, true},
      {"read-only files in a folder that may be written", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir home;
    rt::set_home(home.path());
    People p;
    p.FILE.create();
    p.add("Kept", 1);
    if (!c.another_station_open) p.FILE.close();
    const std::string data = (home.path() / "DATA").string();
    const std::string before = read_file(p.FILE.path());
    chmod(home.path().c_str(), 0755);
    for (const char* suffix : {"", ".LCK", "-wal", "-shm"}) {
      chmod((p.FILE.path() + suffix).c_str(), 0444);
    }
    chmod(data.c_str(), c.folder_read_only ? 0555 : 0777);
    Child station([](int up, int) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
        tell(up, "cannot drop privileges");
        return;
      }
      auto told = [&] { tell(up, std::to_string(error_code()) + " " + error_text()); };
      People q;
      q.FILE.get(1);
      tell(up, error_code() == 0 ? q.last() : std::to_string(error_code()) + " " + error_text());
      tell(up, q.FILE.is_read_only() && rt::read_only_data_seen() ? "read-only" : "writable");
      q.LASTNAME = "Changed";
      q.FILE.put();
      told();
      q.FILE.erase();
      told();
      q.set("Lost", 2);
      q.FILE.add();
      told();
      People other("DATA\\OTHER");
      other.FILE.create();
      told();
    });
    const std::string read = station.read_line();
    ASSERT_NE(read, "cannot drop privileges");
    EXPECT_EQ(read, "Kept");
    EXPECT_EQ(station.read_line(), "read-only");
    const std::string refused =
        "91 Changes cannot be saved: " + (c.folder_read_only ? data : p.FILE.path()) +
        " is read-only";
    EXPECT_EQ(station.read_line(), refused) << "put";
    EXPECT_EQ(station.read_line(), refused) << "erase";
    EXPECT_EQ(station.read_line(), refused) << "add";
    const std::string create = station.read_line();
    if (c.folder_read_only) {
      EXPECT_EQ(create, "91 Changes cannot be saved: " + data + " is read-only");
    }
    station.wait();
    chmod(data.c_str(), 0755);
    EXPECT_EQ(read_file(p.FILE.path()), before);
    EXPECT_EQ(p.FILE.records(), 1u);
  }
  rt::set_home(home_.path());
}

TEST_F(StoreTest, TransactionLogUndoesAnUnfinishedUpdate) {
  rt::recover_transaction_log("logout.trn");  // no log: nothing happens
  EXPECT_EQ(error_code(), 0);

  People& p = people();
  p.set("First", 1);
  p.REC.memo = "first notes";
  p.FILE.add();
  p.add("Second", 2);
  {
    rt::TransactionLog log("logout.trn");
    ASSERT_EQ(error_code(), 0);
    log.note(p.FILE, 1);
    p.FILE.get(1);
    p.LASTNAME = "Changed";
    p.REC.memo.clear();
    p.FILE.put();
    log.note(p.FILE, 1);  // a second change of the same record: the first note wins
    p.FILE.put();
    log.note(p.FILE, 2);
    p.FILE.get(2);
    p.FILE.erase();
    log.note(p.FILE, 3);  // the number the next add takes
    p.add("Added", 3);
  }  // the program stops before commit()
  ASSERT_TRUE(std::filesystem::exists(home_.path() / "LOGOUT.TRN"));

  rt::recover_transaction_log("logout.trn");
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_FALSE(std::filesystem::exists(home_.path() / "LOGOUT.TRN"));
  EXPECT_EQ(p.FILE.records(), 2u);
  p.FILE.get(1);
  EXPECT_EQ(p.last(), "First");
  EXPECT_EQ(p.REC.memo, "first notes");
  p.set("second", 0);
  p.FILE.get(p.BY_LASTNAME);  // back in its keys too
  EXPECT_EQ(p.FILE.pointer(), 2u);
  p.FILE.get(3);
  EXPECT_EQ(error_code(), rt::kRecordNotFound);

  rt::TransactionLog done("logout.trn");
  done.note(p.FILE, 1);
  done.commit();
  EXPECT_FALSE(std::filesystem::exists(home_.path() / "LOGOUT.TRN"));

  write_file(home_.path() / "LOGOUT.TRN", "something else\n");
  rt::recover_transaction_log("logout.trn");
  EXPECT_EQ(error_code(), rt::kStoreError);
  EXPECT_NE(error_text().find("not a transaction log"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(home_.path() / "LOGOUT.TRN"));  // kept for a look
}

}  // namespace
}  // namespace rt_test
