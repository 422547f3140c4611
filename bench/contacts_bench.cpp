// The name list on 1,000,000 contacts, run on the headless screen as a user would drive it:
// opening it, PgDn, Down at the page end, Ctrl-PgDn and locating "SM". Each figure is the time of
// one run with its keys, less the time of opening and leaving, divided by the keys it measures.
//
// The contacts are the benchmarks' million-contact file (bench/million_contacts.h), built on
// first use and kept for later runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "contacts/contu.h"
#include "data/cfm.h"
#include "bench/million_contacts.h"
#include "data/con.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace {

namespace k = rt::key;

// The contacts file pointed at the million-contact file (built when missing), closed so that the
// list opens it through the file manager.
bool use_big_file(benchmark::State&) {
  bench::million_contacts().close();
  return true;
}

// Milliseconds of one run of the name list with `script` (Enter into the table first, Esc twice
// at the end).
double run_ms(const std::function<void(rt::HeadlessDriver&)>& script) {
  rt::HeadlessScreen screen;
  screen.driver().key(k::kEnter);
  script(screen.driver());
  screen.driver().keys({k::kEsc, k::kEsc});
  cfm_reset();
  const auto start = std::chrono::steady_clock::now();
  CONTU();
  const auto end = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

// Times runs with `keys` measured keys, less a run without them; reports ms per key.
void per_key(benchmark::State& state, int keys,
             const std::function<void(rt::HeadlessDriver&)>& script) {
  if (!use_big_file(state)) return;
  double open_ms = 0, keys_ms = 0;
  for (auto _ : state) {
    const double bare = run_ms([](rt::HeadlessDriver&) {});
    const double with_keys = run_ms(script);
    open_ms += bare;
    keys_ms += with_keys - bare;
    state.SetIterationTime((with_keys - bare) / 1000.0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["open_ms"] = open_ms / n;
  state.counters["ms_per_key"] = keys_ms / n / keys;
}

constexpr int kPages = 100;

void BM_ContuOpen(benchmark::State& state) {
  if (!use_big_file(state)) return;
  double total = 0;
  for (auto _ : state) {
    const double ms = run_ms([](rt::HeadlessDriver&) {});
    total += ms;
    state.SetIterationTime(ms / 1000.0);
  }
  state.counters["ms_open_and_leave"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ContuOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ContuPgDn(benchmark::State& state) {
  per_key(state, kPages, [](rt::HeadlessDriver& d) {
    for (int i = 0; i < kPages; ++i) d.key(k::kPgDn);
  });
}
BENCHMARK(BM_ContuPgDn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ContuDownAtPageEnd(benchmark::State& state) {
  per_key(state, kPages, [](rt::HeadlessDriver& d) {
    d.key(k::kEnd);  // the bar to the last row: every Down reads one record and scrolls
    for (int i = 0; i < kPages; ++i) d.key(k::kDown);
  });
}
BENCHMARK(BM_ContuDownAtPageEnd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Ctrl-PgDn builds the last page; Ctrl-PgUp (also measured) the first one again.
void BM_ContuCtrlPgDnAndUp(benchmark::State& state) {
  constexpr int kPairs = 20;
  per_key(state, 2 * kPairs, [](rt::HeadlessDriver& d) {
    for (int i = 0; i < kPairs; ++i) d.keys({k::kCtrlPgDn, k::kCtrlPgUp});
  });
}
BENCHMARK(BM_ContuCtrlPgDnAndUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Typing S and M, the pause that starts the search, and Home, which ends the typing: the figure
// is per search.
void BM_ContuLocateSM(benchmark::State& state) {
  constexpr int kSearches = 20;
  per_key(state, kSearches, [](rt::HeadlessDriver& d) {
    for (int i = 0; i < kSearches; ++i) d.keys({'S', 'M'}).no_key_for(60).key(k::kHome);
  });
}
BENCHMARK(BM_ContuLocateSM)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
