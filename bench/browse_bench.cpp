// Browse figures on the file of 1,000,000 contacts by last name, through the engine on the
// headless screen: opening, the time one key costs (Down at the page end, PgDn, PgUp, Ctrl-PgDn,
// Ctrl-PgUp, locating "SM", tagging a row at either end), tagging every contact, and the peak
// resident memory of a browsing process.
//
// The file is the benchmarks' million-contact file (bench/million_contacts.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/million_contacts.h"
#include "data/con.h"
#include "data/context.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "ui/browse/browse.h"
#include "ui/browse/tag_set.h"

namespace {

namespace k = rt::key;

constexpr int kKeysPerRun = 100;

// The million-contact file as CON::FILE, closed so that the browse opens it through the file
// manager.
bool big_file() {
  bench::million_contacts().close();
  return true;
}

// The name list's layout: 11 rows of 49 columns, the tag and flag columns, locate on the last
// name (20), no form.
ui::BrowseDesc name_list() {
  // clang-format off
  return {
      .name = "CONTU",
      .file = &CON::FILE, .key = &CON::BY_LASTNAME,
      .locate = &CON::LASTNAME, .locate_length = 20, .locate_row = 6, .locate_col = 21,
      .rows = 11, .width = 49, .table_row = 8, .table_col = 3,
      .window = {.rows = 20, .cols = 52, .row = 2, .col = 29, .colour = 0x78, .help = "Contu",
                 .fields = {rt::text(3, 16, "Contacts by Last Name"),
                            rt::text(6, 13, "LOCATE:"),
                            rt::colour_area(3, 3, 16, 49, 0x47)}},
      .columns = {{5, 45}},
      .build_row = [] {
        return std::vector<std::string>{CON::LASTNAME.clip() + ", " + CON::FIRSTNAME.clip() +
                                        ": " + CON::COMPANY.clip()};
      },
      .tag_col = 3, .flag_col = 4, .flag = &CON::NFLAG,
  };
  // clang-format on
}

// Seconds one browse of `d` takes from opening to the end of its script.
double run_browse(const std::function<void(rt::HeadlessDriver&)>& script, uint8_t request = 0,
                  const char* at = "", const ui::BrowseDesc& d = name_list()) {
  rt::HeadlessScreen screen;
  script(screen.driver());
  screen.driver().key(k::kEsc);
  ctx::REQUEST = request;
  CON::FILE.clear();
  CON::LASTNAME = at;
  const auto start = std::chrono::steady_clock::now();
  ui::browse(d);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void none(rt::HeadlessDriver&) {}

// The best of five browses running `script` alone: the base a timed key is measured above.
double open_time(uint8_t request, const char* at,
                 const std::function<void(rt::HeadlessDriver&)>& script = none) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) best = std::min(best, run_browse(script, request, at));
  return best;
}

// The time of one browse opening (and closing at once).
void BM_BrowseOpen(benchmark::State& state) {
  if (!big_file()) return state.SkipWithError("no contacts file");
  for (auto _ : state) state.SetIterationTime(run_browse([](auto&) {}));
}
BENCHMARK(BM_BrowseOpen)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The time of one key: a browse with `prefix` and kKeysPerRun of them, less a browse with the
// prefix alone.
void per_key(benchmark::State& state, const std::function<void(rt::HeadlessDriver&)>& prefix,
             int key, uint8_t request = 0, const char* at = "") {
  if (!big_file()) return state.SkipWithError("no contacts file");
  const double base = open_time(request, at, prefix);
  for (auto _ : state) {
    const double t = run_browse(
        [&](rt::HeadlessDriver& d) {
          prefix(d);
          for (int i = 0; i < kKeysPerRun; ++i) d.key(key);
        },
        request, at);
    state.SetIterationTime(std::max(0.0, t - base) / kKeysPerRun);
  }
}

void BM_KeyDownAtPageEnd(benchmark::State& state) {
  per_key(
      state, [](auto& d) { d.key(k::kEnd); }, k::kDown);
}
BENCHMARK(BM_KeyDownAtPageEnd)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_KeyPgDn(benchmark::State& state) { per_key(state, none, k::kPgDn); }
BENCHMARK(BM_KeyPgDn)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// PgUp from the middle of the file (the browse opens on "M" in select mode).
void BM_KeyPgUp(benchmark::State& state) { per_key(state, none, k::kPgUp, ctx::kSelect, "M"); }
BENCHMARK(BM_KeyPgUp)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl-PgDn and Ctrl-PgUp in turn, each building its end's page.
void BM_KeyCtrlPgDnCtrlPgUp(benchmark::State& state) {
  if (!big_file()) return state.SkipWithError("no contacts file");
  const double base = open_time(0, "");
  for (auto _ : state) {
    const double t = run_browse([](rt::HeadlessDriver& d) {
      for (int i = 0; i < kKeysPerRun / 2; ++i) d.keys({k::kCtrlPgDn, k::kCtrlPgUp});
    });
    state.SetIterationTime(std::max(0.0, t - base) / kKeysPerRun);
  }
}
BENCHMARK(BM_KeyCtrlPgDnCtrlPgUp)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// Typing "S", "M" quickly and pausing: one search for "SM", then the page among the Smiths.
void BM_LocateSM(benchmark::State& state) {
  if (!big_file()) return state.SkipWithError("no contacts file");
  const double base = open_time(0, "");
  for (auto _ : state) {
    const double t = run_browse([](rt::HeadlessDriver& d) { d.type("SM").no_key_for(60); });
    state.SetIterationTime(std::max(0.0, t - base));
  }
}
BENCHMARK(BM_LocateSM)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// Grey + held on the rows near the end of the file (Ctrl-PgDn, ten pages up): each key tags
// one more row, so a tag must not cost more there than at the top.
void BM_TagRowNearEnd(benchmark::State& state) {
  per_key(
      state,
      [](auto& d) {
        d.key(k::kCtrlPgDn);
        for (int i = 0; i < 10; ++i) d.key(k::kPgUp);
      },
      k::kGreyPlus);
  state.counters["tagged"] = static_cast<double>(ctx::TAG_SET.count());
}
BENCHMARK(BM_TagRowNearEnd)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same on the first rows of the file.
void BM_TagRowAtStart(benchmark::State& state) { per_key(state, none, k::kGreyPlus); }
BENCHMARK(BM_TagRowAtStart)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Alt-T over the whole file: every contact tagged. Without a filter the pass reads only the
// key's index; with one in force (here one that passes everybody) it reads every contact.
void BM_TagAllContacts(benchmark::State& state) {
  if (!big_file()) return state.SkipWithError("no contacts file");
  ui::BrowseDesc list = name_list();
  if (state.range(0)) list.filter = [] { return true; };
  const double base = open_time(0, "");
  for (auto _ : state) {
    const double t = run_browse([](rt::HeadlessDriver& d) { d.key(k::alt('T')); }, 0, "", list);
    state.SetIterationTime(std::max(0.0, t - base));
  }
  state.counters["tagged"] = static_cast<double>(ctx::TAG_SET.count());
}
BENCHMARK(BM_TagAllContacts)
    ->ArgName("filtered")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Peak resident memory (VmHWM) after browsing: paging, going to both ends, locating. Run alone
// (--benchmark_filter=BrowsePeakMemory) it is the peak of a process that only browses.
void BM_BrowsePeakMemory(benchmark::State& state) {
  if (!big_file()) return state.SkipWithError("no contacts file");
  for (auto _ : state) {
    run_browse([](rt::HeadlessDriver& d) {
      for (int i = 0; i < 200; ++i) d.key(k::kPgDn);
      d.keys({k::kCtrlPgDn, k::kCtrlPgUp});
      d.type("SM").no_key_for(60);
      for (int i = 0; i < 200; ++i) d.key(k::kPgUp);
    });
  }
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      state.counters["VmHWM_kB"] = std::stod(line.substr(6));
    }
  }
}
BENCHMARK(BM_BrowsePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
