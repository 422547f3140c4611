// Keyed-file figures on a file of 1,000,000 contacts: adds, page reads, gets and puts through the
// store, beside the same seeks written directly in SQL, so that the ratio shows what the store
// layer costs. The file is the benchmarks' million-contact file (bench/million_contacts.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/million_contacts.h"
#include "data/con.h"
#include "platform/store/file.h"
#include "platform/store/key.h"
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

// The floor of BM_PutCommitted: the record's data rewritten in a one-row commit straight through
// SQLite, with the store's synchronous setting, on the same file.
void BM_RawPutCommitted(benchmark::State& state) {
  const std::string path = bench::million_contacts().path();
  bench::million_contacts().close();
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  sqlite3_prepare_v2(db, "SELECT data FROM rec WHERE recno = ?1", -1, &read, nullptr);
  sqlite3_prepare_v2(db, "UPDATE rec SET data = ?2 WHERE recno = ?1", -1, &write, nullptr);
  Rng rng;
  std::string data;
  for (auto _ : state) {
    const int64_t recno = 1 + rng.below(kContacts);
    sqlite3_bind_int64(read, 1, recno);
    if (sqlite3_step(read) == SQLITE_ROW) {
      data.assign(static_cast<const char*>(sqlite3_column_blob(read, 0)),
                  sqlite3_column_bytes(read, 0));
    }
    sqlite3_reset(read);
    data[0] = rng.below(2) ? 'P' : 'S';
    sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    sqlite3_bind_int64(write, 1, recno);
    sqlite3_bind_blob(write, 2, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    sqlite3_step(write);
    sqlite3_reset(write);
    if (sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
  }
  sqlite3_finalize(read);
  sqlite3_finalize(write);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RawPutCommitted);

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

// Writing 100,000 contacts in batches of 5,000 into a new file: through the store, and the
// floor of the same rows (record, key images) inserted straight into the same indexed table
// with the same commits and settings. Each run builds its file anew.
constexpr int kImported = 100000;
constexpr uint32_t kImportStep = 5000;

void BM_AddBatch100k(benchmark::State& state) {
  for (auto _ : state) {
    bench::use_bench_home("DATA\\CON_B100");
    rt::File& file = CON::FILE;
    file.create();
    if (store_failed(state)) break;
    Rng rng;
    const auto start = std::chrono::steady_clock::now();
    file.begin_batch(kImportStep);
    for (int32_t n = 1; n <= kImported; ++n) {
      bench::fill_contact(rng, n);
      file.add();
      if (store_failed(state)) break;
    }
    file.end_batch();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    file.remove();
  }
  state.SetItemsProcessed(state.iterations() * kImported);
}
BENCHMARK(BM_AddBatch100k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

struct RawRow {
  std::string data, memo;
  std::vector<std::optional<std::string>> images;
};

void BM_RawAddBatch100k(benchmark::State& state) {
  const rt::KeyDef* keys[] = {&CON::BY_NUMBER, &CON::BY_COMPANY, &CON::BY_LASTNAME, &CON::KNAMNUM,
                              &CON::KZIP};
  std::vector<RawRow> rows;
  Rng rng;
  for (int32_t n = 1; n <= kImported; ++n) {
    bench::fill_contact(rng, n);
    const rt::Record& r = CON::FILE.buffer();
    RawRow row{std::string(r.data(), r.size()), r.memo, {}};
    for (const rt::KeyDef* k : keys) row.images.push_back(rt::key_image(*k, r.data()));
    rows.push_back(std::move(row));
  }
  for (auto _ : state) {
    bench::use_bench_home("DATA\\CON_R100");
    CON::FILE.create();  // the store's own schema, then closed and written raw
    if (store_failed(state)) break;
    const std::string path = CON::FILE.path();
    CON::FILE.close();
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The store's settings in a batch.
    sqlite3_exec(db,
                 "PRAGMA synchronous=FULL; PRAGMA temp_store=MEMORY; PRAGMA cache_size=-131072;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO rec(recno, n, data, memo, k0, k1, k2, k3, k4) "
                       "VALUES(?1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                       -1, &insert, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
      const RawRow& row = rows[i];
      sqlite3_bind_int64(insert, 1, static_cast<int64_t>(i + 1));
      sqlite3_bind_blob(insert, 2, row.data.data(), static_cast<int>(row.data.size()),
                        SQLITE_STATIC);
      if (row.memo.empty()) {
        sqlite3_bind_null(insert, 3);
      } else {
        sqlite3_bind_blob(insert, 3, row.memo.data(), static_cast<int>(row.memo.size()),
                          SQLITE_STATIC);
      }
      for (size_t k = 0; k < row.images.size(); ++k) {
        const int at = 4 + static_cast<int>(k);
        if (row.images[k]) {
          sqlite3_bind_blob(insert, at, row.images[k]->data(),
                            static_cast<int>(row.images[k]->size()), SQLITE_STATIC);
        } else {
          sqlite3_bind_null(insert, at);
        }
      }
      if (sqlite3_step(insert) != SQLITE_DONE) {
        state.SkipWithError(sqlite3_errmsg(db));
        break;
      }
      sqlite3_reset(insert);
      if ((i + 1) % kImportStep == 0) {
        sqlite3_exec(db, "COMMIT; BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
      }
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    sqlite3_finalize(insert);
    sqlite3_close(db);
    CON::FILE.remove();
  }
  state.SetItemsProcessed(state.iterations() * kImported);
}
BENCHMARK(BM_RawAddBatch100k)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
