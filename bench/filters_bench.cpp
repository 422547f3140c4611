// The filter batches and the Filtered name list on 1,000,000 contacts: "Flag Contacts" (and
// "Unflag", which puts the file back as it was) on a filter that passes about 1% of the contacts,
// and PgDn in the Filtered list when about 1 contact in 1,000 passes. The filters are zip ranges
// over the million-contact file, whose zip codes are drawn evenly from 10000 to 99998 for four
// contacts in five.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/million_contacts.h"
#include "bench/raw_sqlite.h"
#include "contacts/contu.h"
#include "contacts/flag_batches.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/flt.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/store/columns.h"
#include "platform/value/text.h"

namespace {

namespace k = rt::key;

// A contact filter passing the zip codes from 10000 to `last`.
void zip_filter(const char* last) {
  FLT::REC.clear();
  FLT::FILECODE = "C";
  FLT::CODE = "BENCH";
  FLT::FLAGGED = "A";
  FLT::ZIPB = "10000";
  FLT::ZIPE = last;
}

// Milliseconds of one call of `procedure` on the headless screen with `script`; `counted` gets
// the second counter of a batch window as the user saw it at the last key.
double run_ms(void (*procedure)(), const std::function<void(rt::HeadlessDriver&)>& script,
              std::string* counted = nullptr) {
  bench::million_contacts().close();
  rt::HeadlessScreen screen;
  script(screen.driver());
  cfm_reset();
  const auto start = std::chrono::steady_clock::now();
  procedure();
  const auto end = std::chrono::steady_clock::now();
  if (counted && !screen.driver().seen().empty()) {
    *counted = rt::clip(rt::HeadlessDriver::text_of(screen.driver().seen().back(), 14, 57, 8));
    std::erase(*counted, ',');  // the counter groups its digits
  }
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// The floor of a flag batch: the same pass straight through SQLite with the store's settings and
// its batch page cache. Every contact is read in number order, a thousand a search as the
// batch reads ahead; each one whose zip code lies from 10000 to `last` and whose flag is not yet
// as wanted is rewritten (its packed record and flag column), committed every 100 as the batch
// commits. Milliseconds, or -1 when the file has no raw side or a statement fails.
double raw_flag_ms(const std::string& path, const char* last, bool flag) {
  constexpr size_t kFlagAt = 24, kZipAt = 284, kZipSize = 5;  // CON:NFLAG, CON:ZIP
  constexpr int kReadAhead = 1000, kCommitStep = 100;
  bench::Raw raw(path);
  if (!raw.ok || !raw.exec("PRAGMA cache_size=-131072;")) return -1;
  sqlite3_stmt* read =
      raw.prepare("SELECT recno, record FROM rec WHERE recno > ?1 ORDER BY recno LIMIT ?2");
  sqlite3_stmt* write = raw.prepare("UPDATE rec SET record = ?2, nflag = ?3 WHERE recno = ?1");
  if (!read || !write) return -1;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<int64_t, std::string>> rows;
  std::string data;
  int64_t after = 0;
  int pending = 0;
  bool ok = raw.exec("BEGIN IMMEDIATE;");
  while (ok) {
    rows.clear();
    sqlite3_bind_int64(read, 1, after);
    sqlite3_bind_int(read, 2, kReadAhead);
    while (sqlite3_step(read) == SQLITE_ROW) {
      rows.emplace_back(sqlite3_column_int64(read, 0),
                        std::string(static_cast<const char*>(sqlite3_column_blob(read, 1)),
                                    static_cast<size_t>(sqlite3_column_bytes(read, 1))));
    }
    sqlite3_reset(read);
    if (rows.empty()) break;
    after = rows.back().first;
    for (const auto& [recno, packed] : rows) {
      if (!rt::unpack_record(packed, CON::REC.size(), &data)) return -1;
      const std::string_view zip(data.data() + kZipAt, kZipSize);
      if ((data[kFlagAt] != 0) == flag || zip < "10000" || zip > last) continue;
      data[kFlagAt] = flag ? 1 : 0;
      const std::string repacked = rt::pack_record(data);
      sqlite3_bind_int64(write, 1, recno);
      sqlite3_bind_blob(write, 2, repacked.data(), static_cast<int>(repacked.size()),
                        SQLITE_STATIC);
      sqlite3_bind_int(write, 3, flag ? 1 : 0);
      ok = sqlite3_step(write) == SQLITE_DONE;
      sqlite3_reset(write);
      if (ok && ++pending == kCommitStep) {
        ok = raw.exec("COMMIT; BEGIN IMMEDIATE;");
        pending = 0;
      }
      if (!ok) break;
    }
  }
  ok = raw.exec("COMMIT;") && ok;
  const auto end = std::chrono::steady_clock::now();
  return ok ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
}

// 10000..11124 is 1,125 of the 89,999 zip codes, held by 4/5 of the contacts: about 1%.
void BM_FlagContactsOnePercent(benchmark::State& state) {
  double flag_ms = 0, unflag_ms = 0;
  std::string flagged, unflagged;
  const auto end_key = [](rt::HeadlessDriver& d) { d.key(k::kEnter); };
  for (auto _ : state) {
    zip_filter("11124");
    const double ms = run_ms(CONFLTMK, end_key, &flagged);
    unflag_ms += run_ms(CONFLTUM, end_key, &unflagged);
    flag_ms += ms;
    state.SetIterationTime(ms / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["flag_ms"] = flag_ms / n;
  state.counters["unflag_ms"] = unflag_ms / n;
  // The floor on the same file, flagging and then clearing what it flagged.
  const std::string path = bench::million_contacts().path();
  bench::million_contacts().close();
  const double raw_ms = raw_flag_ms(path, "11124", true);
  const double raw_unflag_ms = raw_flag_ms(path, "11124", false);
  if (raw_ms > 0 && raw_unflag_ms > 0) {
    state.counters["raw_flag_ms"] = raw_ms;
    state.counters["flag_per_raw"] = flag_ms / n / raw_ms;
    state.counters["raw_unflag_ms"] = raw_unflag_ms;
    state.counters["unflag_per_raw"] = unflag_ms / n / raw_unflag_ms;
  }
  state.counters["flagged"] = std::stod(flagged.empty() ? "0" : flagged);
  state.counters["unflagged"] = std::stod(unflagged.empty() ? "0" : unflagged);
}
BENCHMARK(BM_FlagContactsOnePercent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

// 10000..10111 is 112 zip codes: about 1 contact in 1,000. Each PgDn goes on from the page's
// last row, reading about 11,000 contacts for 11 rows.
void BM_FilteredContuPgDn(benchmark::State& state) {
  constexpr int kPages = 20;
  double open_ms = 0, keys_ms = 0;
  for (auto _ : state) {
    zip_filter("10111");
    const double bare = run_ms(CONTU, [](rt::HeadlessDriver& d) {
      d.keys({'F', k::kEsc, k::kEsc});
    });
    zip_filter("10111");
    const double with_keys = run_ms(CONTU, [](rt::HeadlessDriver& d) {
      d.key('F');
      for (int i = 0; i < kPages; ++i) d.key(k::kPgDn);
      d.keys({k::kEsc, k::kEsc});
    });
    open_ms += bare;
    keys_ms += with_keys - bare;
    state.SetIterationTime((with_keys - bare) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["filtered_open_ms"] = open_ms / n;
  state.counters["ms_per_pgdn"] = keys_ms / n / kPages;
}
BENCHMARK(BM_FilteredContuPgDn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
