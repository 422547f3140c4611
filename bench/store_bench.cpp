// Keyed-file figures on a file of 1,000,000 contacts: adds, page reads, gets and puts through the
// store, beside the same seeks written directly in SQL, so that the ratio shows what the store
// layer costs. The file is built once and kept under the build folder (bench-data/).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/file.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/record.h"

namespace {

constexpr uint32_t kContacts = 1'000'000;
constexpr int kPage = 11;

// The contact record's layout where the keys look (476 bytes).
struct Contacts {
  rt::Record REC{"CON", 476, 3816};
  rt::GroupField NAMNUM{REC, "NAMNUM", 0, 24};
  rt::StrField LASTNAME{REC, "LASTNAME", 0, 20};
  rt::LongField NUMBER{REC, "NUMBER", 20};
  rt::StrField COMPANY{REC, "COMPANY", 29, 40};
  rt::StrField FIRSTNAME{REC, "FIRSTNAME", 69, 20};
  rt::StrField ZIP{REC, "ZIP", 284, 5};
  rt::KeyDef BY_NUMBER{"CON:BY_NUMBER", {NUMBER}, rt::kUnique | rt::kBlanksLeftOut};
  rt::KeyDef BY_COMPANY{"CON:BY_COMPANY", {COMPANY}, rt::kDuplicates};
  rt::KeyDef BY_LASTNAME{"CON:BY_LASTNAME", {LASTNAME}, rt::kDuplicates};
  rt::KeyDef KNAMNUM{"CON:KNAMNUM", {NAMNUM}, rt::kDuplicates};
  rt::KeyDef KZIP{"CON:KZIP", {ZIP}, rt::kBlanksLeftOut};
  rt::File FILE;

  explicit Contacts(const char* name)
      : FILE({"CONTACTS", name, rt::kCreateWhenMissing | rt::kReuse}, REC,
             {&BY_NUMBER, &BY_COMPANY, &BY_LASTNAME, &KNAMNUM, &KZIP}) {}
};

struct Rng {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<uint32_t>(s >> 11);
  }
  uint32_t below(uint32_t n) { return next() % n; }
};

const char* const kCommon[] = {
    "Johnson",  "Williams",  "Brown",   "Jones",    "Garcia",   "Miller",   "Davis",  "Rodriguez",
    "Martinez", "Hernandez", "Lopez",   "Gonzalez", "Wilson",   "Anderson", "Thomas", "Taylor",
    "Moore",    "Jackson",   "Martin",  "Lee",      "Perez",    "Thompson", "White",  "Harris",
    "Sanchez",  "Clark",     "Ramirez", "Lewis",    "Robinson", "Walker",   "Young",  "Allen",
    "King",     "Wright",    "Scott",   "Torres",   "Nguyen",   "Hill",     "Flores", "Green"};

// About one contact in fifteen is a Smith (65,000 or so), a third have a common name, the rest
// a made-up one of a few syllables.
std::string last_name(Rng& rng) {
  uint32_t r = rng.below(1000);
  if (r < 66) return r % 2 ? "Smith" : "smith";
  if (r < 400) return kCommon[rng.below(std::size(kCommon))];
  static const char* const syl[] = {"ka", "ro",  "bel", "an",  "mi", "ster", "von", "li",
                                    "ta", "ger", "son", "dor", "ha", "wen",  "ul",  "ze"};
  std::string n;
  for (uint32_t i = 0, k = 2 + rng.below(3); i < k; ++i) n += syl[rng.below(std::size(syl))];
  n[0] = static_cast<char>(n[0] - 'a' + 'A');
  return n;
}

void fill(Contacts& c, Rng& rng, int32_t number) {
  c.FILE.clear();
  c.LASTNAME = last_name(rng);
  c.NUMBER = number;
  c.FIRSTNAME = "Pat";
  c.COMPANY = rng.below(4) ? "Company " + std::to_string(rng.below(20000)) : std::string();
  c.ZIP = rng.below(5) ? std::to_string(10000 + rng.below(89999)) : std::string();
}

std::filesystem::path data_home() {
  const char* dir = std::getenv("ORDYLE_BENCH_DATA");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "bench-data";
}

// The million-contact file, built on first use.
Contacts& big() {
  static std::unique_ptr<Contacts> c = [] {
    rt::set_home(data_home());
    auto f = std::make_unique<Contacts>("DATA\\CON_BIG");
    if (f->FILE.records() == kContacts && rt::error_code() == 0) return f;
    std::fprintf(stderr, "building %u contacts under %s ...\n", kContacts,
                 data_home().string().c_str());
    f->FILE.close();
    f->FILE.create();
    Rng rng;
    f->FILE.begin_batch(5000);
    for (uint32_t i = 1; i <= kContacts; ++i) {
      fill(*f, rng, static_cast<int32_t>(i));
      f->FILE.add();
      if (rt::error_code() != 0) {
        std::fprintf(stderr, "add failed: %s\n", rt::error_text().c_str());
        std::exit(1);
      }
    }
    f->FILE.end_batch();
    return f;
  }();
  return *c;
}

// The record numbers of the Smiths in key order, for positioning within them.
const std::vector<uint32_t>& smiths() {
  static std::vector<uint32_t> v = [] {
    Contacts& c = big();
    std::vector<uint32_t> out;
    c.LASTNAME = "SMITH";
    c.FILE.set_at(c.BY_LASTNAME);
    for (c.FILE.next();
         rt::error_code() == 0 && (c.LASTNAME.clip() == "Smith" || c.LASTNAME.clip() == "smith");
         c.FILE.next()) {
      out.push_back(c.FILE.pointer());
    }
    return out;
  }();
  return v;
}

void BM_AddInBatch(benchmark::State& state) {
  rt::set_home(data_home());
  Contacts c("DATA\\CON_ADD");
  c.FILE.create();
  Rng rng;
  int32_t n = 0;
  c.FILE.begin_batch(500);
  for (auto _ : state) {
    fill(c, rng, ++n);
    c.FILE.add();
  }
  c.FILE.end_batch();
  state.SetItemsProcessed(state.iterations());
  c.FILE.remove();
}
BENCHMARK(BM_AddInBatch);

void BM_AddOneByOne(benchmark::State& state) {
  rt::set_home(data_home());
  Contacts c("DATA\\CON_ADD1");
  c.FILE.create();
  Rng rng;
  int32_t n = 0;
  for (auto _ : state) {
    fill(c, rng, ++n);
    c.FILE.add();
  }
  state.SetItemsProcessed(state.iterations());
  c.FILE.remove();
}
BENCHMARK(BM_AddOneByOne);

// A page: position at a key value and read the next 11 records.
void BM_PageAtKeyValue(benchmark::State& state) {
  Contacts& c = big();
  c.FILE.request_cache(c.BY_LASTNAME, 0.25);  // as a browse does
  Rng rng;
  for (auto _ : state) {
    c.FILE.clear();
    c.LASTNAME = last_name(rng);
    c.FILE.set_at(c.BY_LASTNAME);
    for (int i = 0; i < kPage; ++i) c.FILE.next();
  }
  state.SetItemsProcessed(state.iterations());
  c.FILE.release_cache();
}
BENCHMARK(BM_PageAtKeyValue);

// PgDn inside the Smiths: the key value and pointer + 1 of a page's last row, then 11 reads.
void BM_PageDownInSmiths(benchmark::State& state) {
  Contacts& c = big();
  c.FILE.request_cache(c.BY_LASTNAME, 0.25);  // as a browse does
  const std::vector<uint32_t>& s = smiths();
  Rng rng;
  for (auto _ : state) {
    c.FILE.clear();
    c.LASTNAME = "Smith";
    c.FILE.set_at(c.BY_LASTNAME, s[rng.below(s.size())] + 1);
    for (int i = 0; i < kPage; ++i) c.FILE.next();
  }
  state.SetItemsProcessed(state.iterations());
  c.FILE.release_cache();
}
BENCHMARK(BM_PageDownInSmiths);

// PgUp at the last Smith, the worst place for a seek that walks the equal values.
void BM_PageUpAtLastSmith(benchmark::State& state) {
  Contacts& c = big();
  c.FILE.request_cache(c.BY_LASTNAME, 0.25);  // as a browse does
  const std::vector<uint32_t>& s = smiths();
  for (auto _ : state) {
    c.FILE.clear();
    c.LASTNAME = "Smith";
    c.FILE.set_at(c.BY_LASTNAME, s.back() - 1);
    for (int i = 0; i < kPage; ++i) c.FILE.previous();
  }
  state.SetItemsProcessed(state.iterations());
  c.FILE.release_cache();
}
BENCHMARK(BM_PageUpAtLastSmith);

void BM_GetByPointer(benchmark::State& state) {
  Contacts& c = big();
  Rng rng;
  for (auto _ : state) c.FILE.get(1 + rng.below(kContacts));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetByPointer);

void BM_PutCommitted(benchmark::State& state) {
  Contacts& c = big();
  Rng rng;
  for (auto _ : state) {
    c.FILE.get(1 + rng.below(kContacts));
    c.FIRSTNAME = rng.below(2) ? "Pat" : "Sam";
    c.FILE.put();
    if (rt::error_code() != 0) state.SkipWithError(rt::error_text().c_str());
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
    big();
    std::string path = big().FILE.path();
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
  std::string out = s;
  for (char& ch : out) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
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
  const std::vector<uint32_t>& s = smiths();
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
  const std::vector<uint32_t>& s = smiths();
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
