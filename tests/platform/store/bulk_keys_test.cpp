// Batches that build their keys in bulk: which batches take the key indexes down, what the file
// reads like meanwhile, on this station and on others, and that every way out puts them back.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/store/store_fixture.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// One query's rows on a connection of its own, each row's columns joined by '|', rows by ' '.
std::string query(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) out = sqlite3_errmsg(db);
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    if (!out.empty()) out += ' ';
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      const auto* t = sqlite3_column_text(st, i);
      out += (i ? "|" : "") + std::string(t ? reinterpret_cast<const char*>(t) : "");
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

// The indexes of the records, and whether meta notes key indexes as down.
std::string indexes(const std::string& path) {
  return query(path,
               "SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'rec' AND "
               "sql IS NOT NULL ORDER BY name");
}
bool noted_down(const std::string& path) {
  return !query(path, "SELECT 1 FROM meta WHERE k = 'keys_down'").empty();
}
constexpr const char* kAllIndexes = "uk0 xk0 xk1 xk2 xk3 xk4 xk5 xk6";

// The last names as `p` reads them in the order of its last-name key.
std::vector<std::string> by_lastname(People& p) {
  std::vector<std::string> names;
  p.FILE.request_cache(p.BY_LASTNAME, 0);
  p.FILE.set_start(&p.BY_LASTNAME);
  for (p.FILE.next(); error_code() == 0; p.FILE.next()) names.push_back(p.last());
  p.FILE.release_cache();
  return names;
}

// Adds `count` records numbered from `first`, their last names drawn from a few.
void add_many(People& p, int first, int count) {
  static const char* const kNames[] = {"Smith", "adams", "Jones", "Baker", "smith"};
  for (int n = first; n < first + count; ++n) {
    p.set(kNames[n % 5], n, "Co" + std::to_string(n % 7), std::to_string(10000 + n % 11));
    p.FILE.add();
    ASSERT_EQ(error_code(), 0) << n << ": " << error_text();
  }
}

struct BulkCase {
  uint32_t held;      // records in the file before the batch
  uint32_t expected;  // the batch's hint
  bool down;          // whether the batch takes the key indexes down
};

void PrintTo(const BulkCase& c, std::ostream* os) {
  *os << c.held << " held, " << c.expected << " expected";
}

class BulkKeys : public StoreTest, public ::testing::WithParamInterface<BulkCase> {};

TEST_P(BulkKeys, OnlyABatchAddingAtLeastWhatTheFileHoldsTakesItsKeysDown) {
  ONLY_ON_SQLITE("SQLite's indexes");
  const BulkCase& c = GetParam();
  People& p = people();
  p.FILE.begin_batch(1000);
  add_many(p, 1, static_cast<int>(c.held));
  p.FILE.end_batch();
  p.FILE.begin_batch(500, c.expected);
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(indexes(p.FILE.path()), c.down ? "uk0" : kAllIndexes);
  EXPECT_EQ(noted_down(p.FILE.path()), c.down);
  add_many(p, static_cast<int>(c.held) + 1, 10);
  p.FILE.end_batch();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(indexes(p.FILE.path()), kAllIndexes);
  EXPECT_FALSE(noted_down(p.FILE.path()));
}

INSTANTIATE_TEST_SUITE_P(Hints, BulkKeys,
                         ::testing::Values(BulkCase{0, 1000, true},      //
                                           BulkCase{0, 999, false},      // too few to pay
                                           BulkCase{1000, 1000, true},   // doubles the file
                                           BulkCase{1500, 1200, false},  // adds less than held
                                           BulkCase{1500, 0, false}));   // no hint

TEST_F(StoreTest, KeysDownReadRightOnEveryStationAndComeBackAtTheBatchEnd) {
  ONLY_ON_SQLITE("SQLite's indexes");
  People& p = people();
  p.add("Zed", 1);
  p.add("Able", 2);
  p.FILE.begin_batch(500, 5000);
  add_many(p, 10, 1200);
  p.set("Dup", 10);  // a unique key is still refused, and the batch goes on
  p.FILE.add();
  EXPECT_EQ(error_code(), rt::kDuplicateKey);
  ASSERT_EQ(indexes(p.FILE.path()), "uk0");

  People other;  // opening while this station's batch is alive leaves its keys down
  other.FILE.share();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(indexes(p.FILE.path()), "uk0");
  EXPECT_EQ(other.FILE.records(), 1002u);  // the steps committed
  std::vector<std::string> seen = by_lastname(other);
  ASSERT_EQ(seen.size(), 1002u);
  EXPECT_EQ(seen.front(), "Able");
  EXPECT_EQ(seen.back(), "Zed");
  const auto upper = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
  };
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(),
                             [&](const auto& a, const auto& b) { return upper(a) < upper(b); }));
  EXPECT_EQ(by_lastname(p).size(), 1202u);  // this station sees its batch's own writes

  p.FILE.end_batch();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(indexes(p.FILE.path()), kAllIndexes);
  EXPECT_FALSE(noted_down(p.FILE.path()));
  EXPECT_EQ(query(p.FILE.path(), "PRAGMA integrity_check"), "ok");
  seen = by_lastname(other);
  EXPECT_EQ(seen.size(), 1202u);
  other.set("", 1209);
  other.FILE.get(other.BY_NUMBER);
  EXPECT_EQ(error_code(), 0) << error_text();
}

TEST_F(StoreTest, ACancelledBulkBatchKeepsItsCommittedStepsAndPutsTheKeysBack) {
  ONLY_ON_SQLITE("SQLite's indexes");
  People& p = people();
  p.FILE.begin_batch(1000, 5000);
  add_many(p, 1, 1500);
  p.FILE.cancel_batch();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(p.FILE.records(), 1000u);
  EXPECT_EQ(indexes(p.FILE.path()), kAllIndexes);
  EXPECT_FALSE(noted_down(p.FILE.path()));
  EXPECT_EQ(by_lastname(p).size(), 1000u);
}

}  // namespace
}  // namespace rt_test
