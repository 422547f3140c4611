// The name listing and a three-across label run over 100,000 flagged contacts (all of them
// tagged for the listing), written into the report work file; the routing is left out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/million_contacts.h"
#include "data/cfm.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/supplied_files.h"
#include "platform/screen/headless_screen.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "reports/labels.h"
#include "reports/listings.h"
#include "reports/print_order.h"
#include "reports/print_setup.h"
#include "ui/browse/tag_set.h"
#include "ui/registry/registry.h"

namespace {

constexpr uint32_t kFlagged = 100'000;

// The contacts file of 100,000 flagged contacts (DATA\CON_LBL), built once and kept.
void flagged_contacts() {
  // The initialiser runs once per process, so the second benchmark to call this pays just for the
  // close and the error reset below.
  static const bool built = [] {
    bench::use_bench_home("DATA\\CON_LBL");
    if (!data::install_supplied_files()) std::exit(1);
    // The record count is the sole test of a kept file's contents: after a change to fill_contact,
    // a file of 100,000 old contacts still passes and must be deleted to be built anew.
    if (CON::FILE.records() == kFlagged && rt::error_code() == 0) return true;
    CON::FILE.close();
    CON::FILE.create();
    bench::Rng rng;
    CON::FILE.begin_batch(5000);
    for (uint32_t i = 1; i <= kFlagged; ++i) {
      bench::fill_contact(rng, static_cast<int32_t>(i));
      // Set after fill_contact, which clears the record first and would wipe the flag.
      CON::NFLAG = 1;
      CON::FILE.add();
    }
    CON::FILE.end_batch();
    return true;
  }();
  (void)built;
  CON::FILE.close();
  rt::clear_error();
}

// Milliseconds of one run; `bytes` gets the size of the work file handed to the routing.
template <class Run>
double run_ms(Run run, double& bytes) {
  rt::HeadlessScreen screen;
  screen.driver().no_key_for(1);
  // Takes the size of the file that the first argument of ROUTE_FILE names under the home
  // directory; a run that never makes that call leaves bytes at the caller's 0.
  ui::ScopedCallObserver no_routing([&bytes](const std::string& name, ui::Arguments& args) {
    if (name == "ROUTE_FILE")
      bytes = static_cast<double>(std::filesystem::file_size(rt::home_path(args.at(0))));
    return 0;
  });
  cfm_reset();
  reports::RPT_FILE = "RPBENCH.TMP";
  // The clock starts here so that the screen, the observer and the reset stay out of the figure.
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_NameListing100k(benchmark::State& state) {
  flagged_contacts();
  for (auto _ : state) {
    ctx::TAG_SET.free();
    // Adding 1000000 gives every key seven digits, so text order matches number order: 2 and 10
    // become "1000002" and "1000010", while plain "10" would sort before "2". The tagging is not
    // timed.
    for (uint32_t p = 1; p <= kFlagged; ++p)
      ctx::TAG_SET.add(ctx::TagEntry{p, std::to_string(1000000 + p)});
    double bytes = 0;
    // run_ms gives milliseconds but SetIterationTime takes seconds: 250 ms is passed as 0.25.
    state.SetIterationTime(run_ms(CONNAMR, bytes) / 1000.0);
    state.counters["pages"] = reports::RPT_LASTPAGE;
    state.counters["bytes"] = bytes;
  }
}
BENCHMARK(BM_NameListing100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LabelsThreeAcross100k(benchmark::State& state) {
  flagged_contacts();
  for (auto _ : state) {
    double bytes = 0;
    state.SetIterationTime(run_ms(
                               [] {
                                 // CFM_CHECK and CFM_EXIT both need the level returned here. The
                                 // whole lambda is timed, this setup included.
                                 const int level = CFM_INIT("CONLABP");
                                 CFM_CHECK(CON::FILE, "CONTACTS", level, "CONLABP");
                                 COD::REC.clear();
                                 COD::DESCRIPTION = "06 00 00 01 03 32 01";
                                 reports::LBL_SINGLE = 0;
                                 reports::start_order(reports::PrintOrder::kLastName);
                                 CONLABR();
                                 CFM_EXIT("CONLABP", level);
                               },
                               bytes) /
                           1000.0);
    state.counters["bytes"] = bytes;
  }
}
BENCHMARK(BM_LabelsThreeAcross100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
