// The schedule tables on 1,000,000 contacts and 2,000,000 items, run on the headless screen as a
// user drives them: opening "1st Date" (SCHTU through its menu entry), PgDn in it, and opening
// the schedule of a contact (SCHCONTU, as the contact list's action menu does with the contact in
// the buffer), and opening the Update Schedule view; an opening lasts until the first page shows
// (the Show menu's "All" chosen). Each figure is the best of its runs; PgDn is a run with its keys
// less a run without them, divided by the keys. The History figures do the same on a file whose
// view ranges are full of history items, which the lists under "All" never show: in "1st Date"
// and Update Schedule, and in the "2nd Date", Person and Task tables, which list the whole file
// in their order. Last, the committed writes of one item, which every key of the file costs.
//
// The files are the benchmarks' million-contact and schedule files (bench/million_contacts.h,
// bench/million_schedule.h), built on first use and kept for later runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "bench/million_contacts.h"
#include "bench/million_schedule.h"
#include "data/cfm.h"
#include "data/con.h"
#include "data/sch.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "scheduler/schedule_tables.h"
#include "ui/calendar/view_range.h"

namespace {

namespace k = rt::key;

constexpr int kKeysPerRun = 100;

// Both files pointed at the big ones (built when missing) and closed, so that the tables open
// them through the file manager.
void use_big_files() {
  bench::million_schedule().close();
  bench::million_contacts().close();
}

void use_history_file() {
  bench::history_schedule().close();
  bench::million_contacts().close();
}

// Seconds of one run of `table` with `script`; Ctrl-Esc leaves.
double run_table(void (*table)(), const std::function<void(rt::HeadlessDriver&)>& script) {
  rt::HeadlessScreen screen;  // today is the day the items are dated around
  script(screen.driver());
  screen.driver().key(k::kCtrlEsc);
  cfm_reset();
  VIEW_FROM = VIEW_TO = 0;
  const auto start = std::chrono::steady_clock::now();
  table();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void into_list(rt::HeadlessDriver& d) { d.key(k::kEnter); }  // the Show menu's "All"

// A contact with an item dated today, whose schedule the list's action menu would open (an empty
// schedule would open the form for a first item instead).
int64_t contact_with_items() {
  static const int64_t number = [] {
    rt::File& items = bench::million_schedule();
    items.clear();
    SCH::DATE1 = rt::Value(bench::schedule_today());
    items.set_at(SCH::KDATE1);
    items.next();
    return SCH::NUMBER.integer();
  }();
  return number;
}

void contact_table() {
  CON::NUMBER = contact_with_items();
  SCHTUN();
}

// Opening a table until its first page shows: the Show menu's "All" builds the page.
void opening(benchmark::State& state, void (*table)(), void (*files)() = use_big_files) {
  files();
  for (auto _ : state) state.SetIterationTime(run_table(table, into_list));
}

void BM_OpenFirstDate(benchmark::State& state) { opening(state, SCHTUNS); }
BENCHMARK(BM_OpenFirstDate)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// Update Schedule mode: the range of the last 90 days, where the history lies thickest.
void BM_OpenUpdateSchedule(benchmark::State& state) { opening(state, SCHUPN); }
BENCHMARK(BM_OpenUpdateSchedule)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenContactSchedule(benchmark::State& state) {
  contact_with_items();
  opening(state, contact_table);
}
BENCHMARK(BM_OpenContactSchedule)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

// PgDn in `table` ("1st Date" unless told) on the files `files` chooses.
void paging(benchmark::State& state, void (*files)(), void (*table)() = SCHTUNS) {
  files();
  double base = 1e9;
  for (int i = 0; i < 5; ++i) base = std::min(base, run_table(table, into_list));
  for (auto _ : state) {
    const double t = run_table(table, [](rt::HeadlessDriver& d) {
      into_list(d);
      for (int i = 0; i < kKeysPerRun; ++i) d.key(k::kPgDn);
    });
    state.SetIterationTime(std::max(0.0, t - base) / kKeysPerRun);
  }
}

void BM_FirstDatePgDn(benchmark::State& state) { paging(state, use_big_files); }
BENCHMARK(BM_FirstDatePgDn)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// 300,000 history items in the last 90 days, one open item a day.
void BM_HistoryOpenFirstDate(benchmark::State& state) { opening(state, SCHTUNS, use_history_file); }
BENCHMARK(BM_HistoryOpenFirstDate)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryOpenUpdateSchedule(benchmark::State& state) {
  opening(state, SCHUPN, use_history_file);
}
BENCHMARK(BM_HistoryOpenUpdateSchedule)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_HistoryFirstDatePgDn(benchmark::State& state) { paging(state, use_history_file); }
BENCHMARK(BM_HistoryFirstDatePgDn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryOpenSecondDate(benchmark::State& state) {
  opening(state, SCHDEDTN, use_history_file);
}
BENCHMARK(BM_HistoryOpenSecondDate)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryOpenPerson(benchmark::State& state) { opening(state, SCHPERTN, use_history_file); }
BENCHMARK(BM_HistoryOpenPerson)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryOpenTask(benchmark::State& state) { opening(state, SCHACTTN, use_history_file); }
BENCHMARK(BM_HistoryOpenTask)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistorySecondDatePgDn(benchmark::State& state) {
  paging(state, use_history_file, SCHDEDTN);
}
BENCHMARK(BM_HistorySecondDatePgDn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryPersonPgDn(benchmark::State& state) { paging(state, use_history_file, SCHPERTN); }
BENCHMARK(BM_HistoryPersonPgDn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HistoryTaskPgDn(benchmark::State& state) { paging(state, use_history_file, SCHACTTN); }
BENCHMARK(BM_HistoryTaskPgDn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Seconds of `write`, one committed write to the big schedule file.
double timed(const std::function<void()>& write) {
  const auto start = std::chrono::steady_clock::now();
  write();
  const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (rt::error_code() != 0) std::fprintf(stderr, "write failed: %s\n", rt::error_text().c_str());
  return t;
}

// A new open item with a person, a task and a deadline added and committed on its own; it is
// deleted afterwards (untimed), so that the file keeps its count.
void BM_AddItemCommitted(benchmark::State& state) {
  rt::File& items = bench::million_schedule();
  const int32_t today = bench::schedule_today();
  for (auto _ : state) {
    items.clear();
    SCH::NUMBER = int64_t{1};
    SCH::DATE1 = rt::Value(today);
    SCH::DATE2 = rt::Value(today + 7);
    SCH::PERSON = "ANN";
    SCH::ACTION = "CALL";
    SCH::SUBCOM = "New item";
    state.SetIterationTime(timed([&] { items.add(); }));
    items.erase();
  }
}
BENCHMARK(BM_AddItemCommitted)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// An item sent to history and committed on its own, the write that moves it out of the keys the
// tables read under "All"; put back afterwards (untimed).
void BM_PutToHistoryCommitted(benchmark::State& state) {
  rt::File& items = bench::million_schedule();
  uint32_t n = 0;
  for (auto _ : state) {
    n = (n + 7919) % bench::kScheduleItems + 1;  // a prime stride over the file
    items.get(n);
    const int64_t flags = SCH::FLAGS.integer();
    SCH::FLAGS = rt::Value(flags ^ 64);
    state.SetIterationTime(timed([&] { items.put(); }));
    SCH::FLAGS = rt::Value(flags);
    items.put();
  }
}
BENCHMARK(BM_PutToHistoryCommitted)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A comment changed and committed on its own: no key moves.
void BM_PutCommentCommitted(benchmark::State& state) {
  rt::File& items = bench::million_schedule();
  uint32_t n = 0;
  for (auto _ : state) {
    n = (n + 7919) % bench::kScheduleItems + 1;
    items.get(n);
    SCH::SUBCOM = SCH::SUBCOM.clip() == "Changed" ? "Changed again" : "Changed";
    state.SetIterationTime(timed([&] { items.put(); }));
  }
}
BENCHMARK(BM_PutCommentCommitted)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
