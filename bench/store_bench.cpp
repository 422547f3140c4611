// Keyed-file figures on the file of 1,000,000 contacts: page reads, gets, and committed adds,
// changes and deletes through the store, each beside its raw floor run in the same benchmark
// straight through SQLite with the store's own statements and settings; store_us, raw_us and
// store_per_raw give what the store layer costs. Batch writes of 100,000 and 1,000,000 contacts
// into a new file are measured the same way. The file is the benchmarks' million-contact file
// (bench/million_contacts.h); the writes that change the number of records work on a copy of it.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/million_contacts.h"
#include "bench/raw_sqlite.h"
#include "data/con.h"
#include "platform/store/columns.h"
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
using Clock = std::chrono::steady_clock;

constexpr int kPage = 11;
// The rows a browse's first read after a positioning fetches (File's first read-ahead).
constexpr int kFirstReadAhead = 12;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Ends the benchmark when the last store call failed, so that a failure is not timed as a read.
bool store_failed(benchmark::State& state) {
  if (rt::error_code() == 0) return false;
  state.SkipWithError(rt::error_text().c_str());
  return true;
}

// The keys of the contacts file in the order of its image columns k0 ... k4.
const rt::KeyDef* const kKeys[] = {&CON::BY_NUMBER, &CON::BY_COMPANY, &CON::BY_LASTNAME,
                                   &CON::KNAMNUM, &CON::KZIP};

using bench::Raw;

// Runs `store` and then `raw_fn` (when `raw` is ok) once per iteration: the iteration's time is
// the store's, and the counters give both means (microseconds) and their ratio. `store` returns
// false on a failure.
template <typename Store, typename RawFn>
void side_by_side(benchmark::State& state, const Raw& raw, Store store, RawFn raw_fn) {
  double store_s = 0, raw_s = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    const bool ok = store();
    const double s = seconds_since(start);
    if (!ok || store_failed(state)) break;
    start = Clock::now();
    if (raw.ok) raw_fn();
    raw_s += seconds_since(start);
    store_s += s;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["store_us"] = store_s / n * 1e6;
  if (!raw.ok) return;
  state.counters["raw_us"] = raw_s / n * 1e6;
  state.counters["store_per_raw"] = store_s / raw_s;
}

std::string padded_upper(const std::string& s, size_t n) {
  std::string out = rt::upper(s);
  out.resize(n, ' ');
  return out;
}

// The store's page statements on BY_LASTNAME (image column k2, record number n beside it).
constexpr const char* kPageForward =
    "SELECT recno, k2, record, memo, memo_size FROM rec WHERE (k2, n) >= (?1, ?2) "
    "ORDER BY k2, n LIMIT ?3";
constexpr const char* kPageBackward =
    "SELECT recno, k2, record, memo, memo_size FROM rec WHERE (k2, n) <= (?1, ?2) "
    "ORDER BY k2 DESC, n DESC LIMIT ?3";

void bind_page(sqlite3_stmt* st, const std::string& image, int64_t recno) {
  sqlite3_bind_blob(st, 1, image.data(), static_cast<int>(image.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(st, 2, recno);
  sqlite3_bind_int(st, 3, kFirstReadAhead);
}

// A page: position at a key value and read the next 11 records.
void BM_PageAtKeyValue(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Raw raw(file.path());
  sqlite3_stmt* page = raw.prepare(kPageForward);
  file.request_cache(CON::BY_LASTNAME, 0.25);  // as a browse does
  Rng store_rng, raw_rng;
  side_by_side(
      state, raw,
      [&] {
        file.clear();
        CON::LASTNAME = last_name(store_rng);
        file.set_at(CON::BY_LASTNAME);
        for (int i = 0; i < kPage; ++i) file.next();
        return true;
      },
      [&] {
        bind_page(page, padded_upper(last_name(raw_rng), 20), 0);
        Raw::drain(page);
      });
  file.release_cache();
}
BENCHMARK(BM_PageAtKeyValue)->UseManualTime();

// PgDn inside the Smiths: the key value and pointer + 1 of a page's last row, then 11 reads.
void BM_PageDownInSmiths(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Raw raw(file.path());
  sqlite3_stmt* page = raw.prepare(kPageForward);
  file.request_cache(CON::BY_LASTNAME, 0.25);
  const std::vector<uint32_t>& s = bench::smiths();
  const std::string smith = padded_upper("Smith", 20);
  Rng store_rng, raw_rng;
  side_by_side(
      state, raw,
      [&] {
        file.clear();
        CON::LASTNAME = "Smith";
        file.set_at(CON::BY_LASTNAME, s[store_rng.below(s.size())] + 1);
        for (int i = 0; i < kPage; ++i) file.next();
        return true;
      },
      [&] {
        bind_page(page, smith, s[raw_rng.below(s.size())] + 1);
        Raw::drain(page);
      });
  file.release_cache();
}
BENCHMARK(BM_PageDownInSmiths)->UseManualTime();

// PgUp at the last Smith, the worst place for a seek that walks the equal values.
void BM_PageUpAtLastSmith(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Raw raw(file.path());
  sqlite3_stmt* page = raw.prepare(kPageBackward);
  file.request_cache(CON::BY_LASTNAME, 0.25);
  const std::vector<uint32_t>& s = bench::smiths();
  const std::string smith = padded_upper("Smith", 20);
  side_by_side(
      state, raw,
      [&] {
        file.clear();
        CON::LASTNAME = "Smith";
        file.set_at(CON::BY_LASTNAME, s.back() - 1);
        for (int i = 0; i < kPage; ++i) file.previous();
        return true;
      },
      [&] {
        bind_page(page, smith, s.back() - 1);
        Raw::drain(page);
      });
  file.release_cache();
}
BENCHMARK(BM_PageUpAtLastSmith)->UseManualTime();

void BM_GetByPointer(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Raw raw(file.path());
  sqlite3_stmt* get =
      raw.prepare("SELECT recno, NULL, record, memo, memo_size FROM rec WHERE recno = ?1");
  Rng store_rng, raw_rng;
  side_by_side(
      state, raw,
      [&] {
        file.get(1 + store_rng.below(kContacts));
        return true;
      },
      [&] {
        sqlite3_bind_int64(get, 1, 1 + raw_rng.below(kContacts));
        Raw::drain(get);
      });
}
BENCHMARK(BM_GetByPointer)->UseManualTime();

// The first name a put writes: the other one of the two, so that every put changes the record
// (a put of the same bytes would measure a write that changes nothing).
const char* other_first_name(std::string_view first) { return first == "Pat" ? "Sam" : "Pat"; }

// A change of the first name (no key) committed, beside its floor: the same durable work, one
// row rewritten (its first-name column and the packed record; no index entry) in a one-row
// commit with the store's settings, after the same read of the record.
void BM_PutCommitted(benchmark::State& state) {
  rt::File& file = bench::million_contacts();
  Raw raw(file.path());
  sqlite3_stmt* read = raw.prepare("SELECT record FROM rec WHERE recno = ?1");
  sqlite3_stmt* write = raw.prepare("UPDATE rec SET record = ?2, firstname = ?3 WHERE recno = ?1");
  Rng store_rng, raw_rng;
  std::string data;
  constexpr size_t kFirstAt = 69, kFirstSize = 20;  // CON:FIRSTNAME
  side_by_side(
      state, raw,
      [&] {
        file.get(1 + store_rng.below(kContacts));
        CON::FIRSTNAME = other_first_name(CON::FIRSTNAME.clip());
        file.put();
        return true;
      },
      [&] {
        const int64_t recno = 1 + raw_rng.below(kContacts);
        sqlite3_bind_int64(read, 1, recno);
        data.clear();
        if (sqlite3_step(read) == SQLITE_ROW) {
          rt::unpack_record({static_cast<const char*>(sqlite3_column_blob(read, 0)),
                             static_cast<size_t>(sqlite3_column_bytes(read, 0))},
                            CON::REC.size(), &data);
        }
        sqlite3_reset(read);
        if (data.size() != CON::REC.size()) {
          return state.SkipWithError("a record without its packed bytes: rebuild the file");
        }
        std::string_view was(data.data() + kFirstAt, kFirstSize);
        const std::string first = other_first_name(was.substr(0, was.find_last_not_of(' ') + 1));
        std::string padded = first;
        padded.resize(kFirstSize, ' ');
        data.replace(kFirstAt, kFirstSize, padded);
        const std::string packed = rt::pack_record(data);
        raw.begin();
        sqlite3_bind_int64(write, 1, recno);
        sqlite3_bind_blob(write, 2, packed.data(), static_cast<int>(packed.size()), SQLITE_STATIC);
        sqlite3_bind_text(write, 3, first.data(), static_cast<int>(first.size()), SQLITE_STATIC);
        sqlite3_step(write);
        sqlite3_reset(write);
        raw.commit();
      });
}
BENCHMARK(BM_PutCommitted)->UseManualTime();

// CON::FILE on a copy of the million-contact file (DATA\CON_WRT), made afresh for each
// benchmark that adds or deletes, so that the shared file keeps its million; nullptr when the
// data lives in a database.
rt::File* million_copy() {
  const std::string from = bench::million_contacts().path();
  bench::million_contacts().close();  // its journal goes into the file
  if (!std::filesystem::is_regular_file(from)) return nullptr;
  bench::use_bench_home("DATA\\CON_WRT");
  CON::FILE.close();
  std::filesystem::copy_file(from, CON::FILE.path(),
                             std::filesystem::copy_options::overwrite_existing);
  return &CON::FILE;
}

// The insert of a contact as the store writes it: ?1 number, ?2... its field columns, the memo,
// its length and the packed record (bind_contact), then the five key images (bind_images).
std::string insert_contact_sql() {
  const std::vector<rt::Column> columns = rt::record_columns(CON::REC.fields(), CON::REC.size());
  std::string names, values = "?1, ?1";
  for (const rt::Column& c : columns) names += "\"" + c.name + "\", ";
  for (size_t i = 0; i < columns.size() + 3 + std::size(kKeys); ++i) {
    values += ", ?" + std::to_string(2 + i);
  }
  return "INSERT INTO rec(recno, n, " + names + "memo, memo_size, record, k0, k1, k2, k3, k4) " +
         "VALUES(" + values + ")";
}

// Binds the columns of the contact in the buffer from parameter 2 on, as the store converts
// them; the parameter after them.
int bind_contact(sqlite3_stmt* st) {
  static const std::vector<rt::Column> columns =
      rt::record_columns(CON::REC.fields(), CON::REC.size());
  static std::vector<rt::ColumnValue> values;  // bound without copies: kept until the step
  values.clear();
  for (const rt::Column& c : columns) values.push_back(rt::column_value(c, CON::REC.data()));
  values.emplace_back();
  values.emplace_back();
  rt::memo_values(CON::REC.memo, &values[columns.size()], &values[columns.size() + 1]);
  values.push_back(rt::ColumnValue::of_bytes(rt::pack_record({CON::REC.data(), CON::REC.size()})));
  int at = 2;
  for (const rt::ColumnValue& v : values) {
    const int n = static_cast<int>(v.text.size());
    switch (v.kind) {
      case rt::ColumnValue::Integer:
        sqlite3_bind_int64(st, at, v.integer);
        break;
      case rt::ColumnValue::Real:
        sqlite3_bind_double(st, at, v.real);
        break;
      case rt::ColumnValue::Text:
        sqlite3_bind_text(st, at, v.text.data(), n, SQLITE_STATIC);
        break;
      case rt::ColumnValue::Bytes:
        sqlite3_bind_blob(st, at, v.text.data(), n, SQLITE_STATIC);
        break;
      default:
        sqlite3_bind_null(st, at);
    }
    ++at;
  }
  return at;
}

// Binds the images of the contact in the buffer from parameter `first` on.
void bind_images(sqlite3_stmt* st, int first) {
  for (size_t k = 0; k < std::size(kKeys); ++k) {
    const std::optional<std::string> image = rt::key_image(*kKeys[k], CON::REC.data());
    const int at = first + static_cast<int>(k);
    if (image) {
      sqlite3_bind_blob(st, at, image->data(), static_cast<int>(image->size()), SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_null(st, at);
    }
  }
}

// A new contact added and committed on its own to the million-contact file, beside the floor of
// the same row and keys inserted in a one-row commit.
void BM_AddCommitted(benchmark::State& state) {
  if (!million_copy()) return state.SkipWithError("the copy needs the data as SQLite files");
  rt::File& file = CON::FILE;
  Raw raw(file.path());
  sqlite3_stmt* insert = raw.prepare(insert_contact_sql().c_str());
  Rng store_rng, raw_rng;
  int32_t number = kContacts;
  int64_t raw_recno = 2 * int64_t{kContacts};  // far above the store's numbers
  side_by_side(
      state, raw,
      [&] {
        bench::fill_contact(store_rng, ++number);
        file.add();
        return true;
      },
      [&] {
        bench::fill_contact(raw_rng, ++number);
        raw.begin();
        sqlite3_bind_int64(insert, 1, ++raw_recno);
        bind_images(insert, bind_contact(insert));
        sqlite3_step(insert);
        sqlite3_reset(insert);
        raw.commit();
      });
  file.remove();
}
BENCHMARK(BM_AddCommitted)->UseManualTime()->Iterations(500);

// A contact deleted and committed on its own from the million-contact file, beside the floor of
// the same row deleted in a one-row commit. Store and raw take turns along the record numbers.
void BM_DeleteCommitted(benchmark::State& state) {
  if (!million_copy()) return state.SkipWithError("the copy needs the data as SQLite files");
  rt::File& file = CON::FILE;
  Raw raw(file.path());
  sqlite3_stmt* erase = raw.prepare("DELETE FROM rec WHERE recno = ?1");
  const uint32_t stride = kContacts / 5000;
  uint32_t recno = 1;
  side_by_side(
      state, raw,
      [&] {
        file.get(recno);
        file.erase();
        return true;
      },
      [&] {
        raw.begin();
        sqlite3_bind_int64(erase, 1, recno + stride / 2);
        sqlite3_step(erase);
        sqlite3_reset(erase);
        raw.commit();
        recno += stride;
      });
  file.remove();
}
BENCHMARK(BM_DeleteCommitted)->UseManualTime()->Iterations(500);

// Writing `contacts` contacts in batches of `step` into a new file: through the store, and the
// floor of the same rows (record, key images) inserted straight into the same indexed table
// with the same commits and settings. With `told` 1 the store's batch is told how many it will
// add, as an import tells it (and so builds its keys in bulk); the floor stays the row-by-row
// insert. Each run builds its files anew.
void BM_AddBatch(benchmark::State& state) {
  const auto contacts = static_cast<int32_t>(state.range(0));
  const auto step = static_cast<uint32_t>(state.range(1));
  const bool told = state.range(2) != 0;
  double store_s = 0, raw_s = 0;
  for (auto _ : state) {
    bench::use_bench_home("DATA\\CON_BATCH");
    rt::File& file = CON::FILE;
    file.create();
    if (store_failed(state)) break;
    Rng rng;
    auto start = Clock::now();
    file.begin_batch(step, told ? static_cast<uint32_t>(contacts) : 0);
    for (int32_t n = 1; n <= contacts; ++n) {
      bench::fill_contact(rng, n);
      file.add();
      if (store_failed(state)) break;
    }
    file.end_batch();
    store_s = seconds_since(start);
    file.remove();

    bench::use_bench_home("DATA\\CON_RAW");
    CON::FILE.create();  // the store's own schema, then closed and written raw
    const std::string path = CON::FILE.path();
    CON::FILE.close();
    {
      Raw raw(path);
      if (raw.ok) {
        raw.exec("PRAGMA cache_size=-131072;");  // the store's page cache in a batch
        sqlite3_stmt* insert = raw.prepare(insert_contact_sql().c_str());
        Rng raw_rng;
        start = Clock::now();
        raw.exec("BEGIN IMMEDIATE;");
        for (int32_t n = 1; n <= contacts; ++n) {
          bench::fill_contact(raw_rng, n);
          sqlite3_bind_int64(insert, 1, n);
          bind_images(insert, bind_contact(insert));
          if (sqlite3_step(insert) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(raw.db));
            break;
          }
          sqlite3_reset(insert);
          if (n % step == 0) raw.exec("COMMIT; BEGIN IMMEDIATE;");
        }
        raw.exec("COMMIT;");
        raw_s = seconds_since(start);
      }
    }
    CON::FILE.remove();
    state.SetIterationTime(store_s);
  }
  state.counters["store_s"] = store_s;
  state.counters["raw_s"] = raw_s;
  state.counters["store_per_raw"] = raw_s > 0 ? store_s / raw_s : -1;
}
BENCHMARK(BM_AddBatch)
    ->ArgNames({"contacts", "step", "told"})
    ->Args({100'000, 5'000, 0})
    ->Args({100'000, 5'000, 1})
    ->Args({bench::kContacts, 100'000, 0})
    ->Args({bench::kContacts, 100'000, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
