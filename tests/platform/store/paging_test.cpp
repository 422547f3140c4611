// Paging through many equal key values, and the query plan of every statement the store runs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <vector>

#include "platform/store/store_fixture.h"
#include "platform/store/test_engine.h"

namespace rt_test {
namespace {

using rt::error_code;

constexpr int kRows = 11;

struct Row {
  uint32_t pointer;
  std::string name;
};

// One page forward from after `last`, as a browse pages down: the key value of the last row and
// its pointer plus one.
std::vector<Row> page_down(People& p, const Row& last) {
  p.set(last.name, 0);
  p.FILE.set_at(p.BY_LASTNAME, last.pointer + 1);
  std::vector<Row> page;
  for (int i = 0; i < kRows; ++i) {
    p.FILE.next();
    if (error_code() != 0) break;
    page.push_back({p.FILE.pointer(), p.last()});
  }
  return page;
}

std::vector<Row> page_up(People& p, const Row& first) {
  p.set(first.name, 0);
  p.FILE.set_at(p.BY_LASTNAME, first.pointer - 1);
  std::vector<Row> page;
  for (int i = 0; i < kRows; ++i) {
    p.FILE.previous();
    if (error_code() != 0) break;
    page.insert(page.begin(), {p.FILE.pointer(), p.last()});
  }
  return page;
}

class PagingTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PagingTest, AcrossManyEqualValuesNeitherRepeatsNorSkips) {
  People& p = people();
  if (GetParam()) p.FILE.request_cache(p.BY_LASTNAME, 0.25);
  p.FILE.begin_batch(1000);
  // Smiths interleaved in record numbers with other names, so that pointer order within the
  // value differs from insertion order of the neighbours.
  std::vector<Row> expected_smiths;
  for (int i = 0; i < 3000; ++i) {
    bool smith = i % 3 != 1;
    uint32_t n = p.add(smith ? (i % 2 ? "smith" : "SMITH") : (i % 5 ? "Adams" : "Young"), i + 1);
    if (smith) expected_smiths.push_back({n, ""});
  }
  p.FILE.end_batch();
  ASSERT_EQ(error_code(), 0);

  // Forward from the first Smith to the end, page by page.
  p.set("Smith", 0);
  p.FILE.set_at(p.BY_LASTNAME);
  p.FILE.next();
  std::vector<Row> all{{p.FILE.pointer(), p.last()}};
  for (;;) {
    std::vector<Row> page = page_down(p, all.back());
    if (page.empty()) break;
    all.insert(all.end(), page.begin(), page.end());
  }
  std::vector<uint32_t> smiths;
  for (const Row& r : all) {
    if (r.name == "smith" || r.name == "SMITH") smiths.push_back(r.pointer);
  }
  ASSERT_EQ(smiths.size(), expected_smiths.size());
  for (size_t i = 0; i < smiths.size(); ++i) ASSERT_EQ(smiths[i], expected_smiths[i].pointer);
  EXPECT_EQ(all.size(), smiths.size() + 3000 / 15);  // then the Youngs

  // Backward from the last row to the start of the file: the part from the first Smith on is
  // the same rows, and the Adamses before it are all there.
  std::vector<Row> back{all.back()};
  for (;;) {
    std::vector<Row> page = page_up(p, back.front());
    if (page.empty()) break;
    back.insert(back.begin(), page.begin(), page.end());
  }
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  ASSERT_EQ(back.size(), 3000u);
  const size_t adams = 3000 - all.size();
  for (size_t i = 0; i < adams; ++i) ASSERT_EQ(back[i].name, "Adams") << i;
  for (size_t i = 0; i < all.size(); ++i) ASSERT_EQ(back[adams + i].pointer, all[i].pointer) << i;
}

INSTANTIATE_TEST_SUITE_P(ReadAhead, PagingTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Cached" : "Uncached"; });

TEST_F(StoreTest, ReadAheadSeesChangesFromTheNextPositioning) {
  People& p = people();
  for (const char* n : {"A", "B", "C", "D"}) p.add(n, 0);
  People other;
  p.FILE.request_cache(p.BY_LASTNAME, 0.25);
  p.FILE.set_start(&p.BY_LASTNAME);
  p.FILE.next();
  EXPECT_EQ(p.last(), "A");
  other.FILE.get(2);
  other.LASTNAME = "Bee";
  other.FILE.put();
  p.FILE.next();  // from the batch read with A
  EXPECT_EQ(p.last(), "B");
  p.FILE.set_at(p.BY_LASTNAME, 2);  // positioning searches afresh
  p.FILE.next();
  EXPECT_EQ(p.last(), "Bee");
  // A write of this file drops what was read ahead.
  p.FILE.set_start(&p.BY_LASTNAME);
  p.FILE.next();
  p.FILE.get(4);
  p.FILE.erase();
  p.FILE.next();
  p.FILE.next();
  EXPECT_EQ(p.last(), "C");
  p.FILE.next();
  EXPECT_EQ(error_code(), rt::kRecordNotAvailable);
  // Turning direction reads the other way from the record read.
  p.FILE.previous();
  EXPECT_EQ(p.last(), "Bee");
  p.FILE.release_cache();
}

// Every statement the store runs while a file is used every way: each that reads or writes rows
// must search an index (or the record numbers), never scan a table nor sort in a temporary
// b-tree.
TEST_F(StoreTest, EveryStatementSearchesAnIndex) {
  ONLY_ON_SQLITE("SQLite's query plans");
  std::set<std::string> statements;
  TestEngine store;
  store.observe_statements([&](const std::string& sql) {
    for (const char* verb : {"SELECT", "INSERT", "UPDATE", "DELETE"}) {
      if (sql.rfind(verb, 0) == 0) statements.insert(sql);
    }
  });
  People& p = people();
  for (int i = 1; i <= 20; ++i) p.add(i % 2 ? "Smith" : "Jones", i, "Co", i % 3 ? "12345" : "");
  for (bool cached : {false, true}) {
    if (cached) p.FILE.request_cache(p.BY_LASTNAME, 0.25);
    for (const rt::KeyDef* key : p.FILE.keys()) {
      p.FILE.set_start(key);
      p.FILE.next();
      p.FILE.key_position();
      p.FILE.previous();
      p.FILE.bof();
      p.FILE.set_end(key);
      p.FILE.previous();
      p.FILE.key_position();
      p.FILE.next();
      p.FILE.eof();
      p.FILE.set_at(*key);
      p.FILE.next();
      p.FILE.set_at(*key, p.FILE.pointer());
      p.FILE.previous();
      p.FILE.skip(2);
      p.FILE.skip(-1);
      p.FILE.get(*key);
      p.FILE.duplicate(*key);
      p.FILE.get(3);
      p.FILE.key_position();
      p.FILE.set_start(key);
      for (int i = 0; i < 15; ++i) p.FILE.next();
      p.FILE.set_end(key);
      for (int i = 0; i < 15; ++i) p.FILE.previous();
      std::vector<rt::KeyEntry> entries;
      p.FILE.set_start(key);
      p.FILE.next_entries(5, &entries);
      p.FILE.next_entries(5, &entries);
    }
  }
  for (const rt::KeyDef* key : {static_cast<const rt::KeyDef*>(nullptr)}) {
    p.FILE.set_start(key);
    p.FILE.next();
    p.FILE.set_end(key);
    p.FILE.previous();
    p.FILE.key_position();
    p.FILE.set_at_pointer(5);
    p.FILE.next();
    p.FILE.bof();
  }
  p.FILE.get(4);
  p.FILE.put();
  p.FILE.erase();
  p.add("Reuse", 99);
  p.FILE.records();
  store.observe_statements(nullptr);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(p.FILE.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  ASSERT_GT(statements.size(), 20u);
  for (const std::string& sql : statements) {
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr),
              SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(db);
    std::string plan;
    while (sqlite3_step(st) == SQLITE_ROW) {
      plan += reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
      plan += "; ";
    }
    sqlite3_finalize(st);
    if (getenv("SHOW_PLANS")) printf("%s\n   %s\n", sql.c_str(), plan.c_str());
    EXPECT_EQ(plan.find("SCAN"), std::string::npos) << sql << "\n  " << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << sql << "\n  " << plan;
    // A read of numbers and images alone takes them from the key's index.
    const bool data_less =
        sql.rfind("SELECT recno, k", 0) == 0 && sql.find("record") == std::string::npos;
    if (data_less) {
      EXPECT_NE(plan.find("COVERING INDEX"), std::string::npos) << sql << "\n  " << plan;
    }
  }
  sqlite3_close(db);
}

}  // namespace
}  // namespace rt_test
