// Keyed-file figures on a file of 1,000,000 contacts: adds, page reads, gets and puts through the
// store, beside the same seeks written directly in SQL, so that the ratio shows what the store
// layer costs. The file is the benchmarks' million-contact file (bench/million_contacts.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/million_contacts.h"
#include "data/con.h"
#include "platform/store/file.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/record.h"
#include "platform/value/text.h"

namespace {

using bench::kContacts;
using bench::last_name;
using bench::Rng;

constexpr int kPage = 11;

// Ends the benchmark when the last store call failed, so that a failure is not timed as a read.
bool store_failed(benchmark::State& state) {
  if (rt::error_code() == 0) return false;
  state.SkipWithError(rt::error_text().c_str());
  return true;
}

void BM_AddInBatch(benchmark::State& state) {
  bench::use_bench_home("DATA\\CON_ADD");
  rt::File& file = CON::FILE;
  file.create();
  Rng rng;
  int32_t n = 0;
  file.begin_batch(500);
  for (auto _ : state) {
    bench::fill_contact(rng, ++n);
    file.add();
    if (store_failed(state)) break;
  }
  file.end_batch();
  state.SetItemsProcessed(state.iterations());
  file.remove();
}
BENCHMARK(BM_AddInBatch);

void BM_AddOneByOne(benchmark::State& state) {
  bench::use_bench_home("DATA\\CON_ADD1");
  rt::File& file = CON::FILE;
  file.create();
  Rng rng;
  int32_t n = 0;
  for (auto _ : state) {
    bench::fill_contact(rng, ++n);
    file.add();
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
  file.remove();
}
BENCHMARK(BM_AddOneByOne);

// A page: position at a key value and read the next 11 records.
void BM_PageAtKeyValue(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  file.request_cache(CON::BY_LASTNAME, 0.25);  // as a browse does
  Rng rng;
  for (auto _ : state) {
    file.clear();
    CON::LASTNAME = last_name(rng);
    file.set_at(CON::BY_LASTNAME);
    for (int i = 0; i < kPage; ++i) file.next();
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
  file.release_cache();
}
BENCHMARK(BM_PageAtKeyValue);

// PgDn inside the Smiths: the key value and pointer + 1 of a page's last row, then 11 reads.
void BM_PageDownInSmiths(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  file.request_cache(CON::BY_LASTNAME, 0.25);  // as a browse does
  const std::vector<uint32_t>& s = bench::smiths();
  Rng rng;
  for (auto _ : state) {
    file.clear();
    CON::LASTNAME = "Smith";
    file.set_at(CON::BY_LASTNAME, s[rng.below(s.size())] + 1);
    for (int i = 0; i < kPage; ++i) file.next();
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
  file.release_cache();
}
BENCHMARK(BM_PageDownInSmiths);

// PgUp at the last Smith, the worst place for a seek that walks the equal values.
void BM_PageUpAtLastSmith(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  file.request_cache(CON::BY_LASTNAME, 0.25);  // as a browse does
  const std::vector<uint32_t>& s = bench::smiths();
  for (auto _ : state) {
    file.clear();
    CON::LASTNAME = "Smith";
    file.set_at(CON::BY_LASTNAME, s.back() - 1);
    for (int i = 0; i < kPage; ++i) file.previous();
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
  file.release_cache();
}
BENCHMARK(BM_PageUpAtLastSmith);

void BM_GetByPointer(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Rng rng;
  for (auto _ : state) {
    file.get(1 + rng.below(kContacts));
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetByPointer);

void BM_PutCommitted(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Rng rng;
  for (auto _ : state) {
    file.get(1 + rng.below(kContacts));
    CON::FIRSTNAME = rng.below(2) ? "Pat" : "Sam";
    file.put();
    if (store_failed(state)) break;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PutCommitted);

// The same seeks straight through SQLite on the same file (k2 is the BY_LASTNAME image, n
// the record number beside it), the floor the store is measured against.
struct Raw {
  sqlite3* db = nullptr;
  sqlite3_stmt* page_at = nullptr;
  sqlite3_stmt* page_after = nullptr;
  sqlite3_stmt* page_before = nullptr;
  sqlite3_stmt* by_number = nullptr;
  Raw() {
    std::string path = bench::million_contacts().path();
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT recno, data, memo FROM rec WHERE k2 >= ?1 ORDER BY k2, n LIMIT 11",
                       -1, &page_at, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT recno, data, memo FROM rec WHERE (k2, n) >= (?1, ?2) "
                       "ORDER BY k2, n LIMIT 11",
                       -1, &page_after, nullptr);
    sqlite3_prepare_v2(db,
                       "SELECT recno, data, memo FROM rec WHERE (k2, n) <= (?1, ?2) "
                       "ORDER BY k2 DESC, n DESC LIMIT 11",
                       -1, &page_before, nullptr);
    sqlite3_prepare_v2(db, "SELECT recno, data, memo FROM rec WHERE recno = ?1", -1, &by_number,
                       nullptr);
  }
  // Steps a page, copying each row as the store copies it into its buffer.
  static void drain(sqlite3_stmt* st, char* buffer, std::string& memo) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::memcpy(buffer, sqlite3_column_blob(st, 1), sqlite3_column_bytes(st, 1));
      const void* m = sqlite3_column_blob(st, 2);
      memo.assign(m ? static_cast<const char*>(m) : "", sqlite3_column_bytes(st, 2));
    }
    sqlite3_reset(st);
  }
};

Raw& raw() {
  static Raw r;
  return r;
}

std::string padded_upper(const std::string& s, size_t n) {
  std::string out = rt::upper(s);
  out.resize(n, ' ');
  return out;
}

void BM_RawPageAtKeyValue(benchmark::State& state) {
  Raw& r = raw();
  Rng rng;
  char buffer[476];
  std::string memo;
  for (auto _ : state) {
    std::string image = padded_upper(last_name(rng), 20);
    sqlite3_bind_blob(r.page_at, 1, image.data(), 20, SQLITE_TRANSIENT);
    Raw::drain(r.page_at, buffer, memo);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPageAtKeyValue);

void BM_RawPageDownInSmiths(benchmark::State& state) {
  Raw& r = raw();
  const std::vector<uint32_t>& s = bench::smiths();
  Rng rng;
  char buffer[476];
  std::string memo;
  std::string image = padded_upper("Smith", 20);
  for (auto _ : state) {
    sqlite3_bind_blob(r.page_after, 1, image.data(), 20, SQLITE_TRANSIENT);
    sqlite3_bind_int64(r.page_after, 2, s[rng.below(s.size())] + 1);
    Raw::drain(r.page_after, buffer, memo);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPageDownInSmiths);

void BM_RawPageUpAtLastSmith(benchmark::State& state) {
  Raw& r = raw();
  const std::vector<uint32_t>& s = bench::smiths();
  char buffer[476];
  std::string memo;
  std::string image = padded_upper("Smith", 20);
  for (auto _ : state) {
    sqlite3_bind_blob(r.page_before, 1, image.data(), 20, SQLITE_TRANSIENT);
    sqlite3_bind_int64(r.page_before, 2, s.back() - 1);
    Raw::drain(r.page_before, buffer, memo);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPageUpAtLastSmith);

void BM_RawGetByPointer(benchmark::State& state) {
  Raw& r = raw();
  Rng rng;
  char buffer[476];
  std::string memo;
  for (auto _ : state) {
    sqlite3_bind_int64(r.by_number, 1, 1 + rng.below(kContacts));
    Raw::drain(r.by_number, buffer, memo);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawGetByPointer);

}  // namespace
