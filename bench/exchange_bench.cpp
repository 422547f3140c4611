// ASCII import and export of 100,000 and 1,000,000 contacts: the 22-value file of the benchmark
// contacts is written once beside the contacts file (its first 100,000 lines for the smaller
// run), imported into a fresh contacts file, and the imported (so flagged) contacts exported
// again. The sqlite3 shell importing the same file into one table of 22 columns is the yardstick,
// twice: with one index (on the last name), and with six over the columns the contacts' keys are
// made of, as many as the contacts file has. The counters give import / shell for both and
// export / import.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/million_contacts.h"
#include "data/con.h"
#include "exchange/ascii_export.h"
#include "exchange/ascii_format.h"
#include "exchange/ascii_import.h"
#include "exchange/exchange_fields.h"
#include "platform/system/home.h"
#include "platform/system/process.h"
#include "platform/value/error.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The exchange file of the first `lines` benchmark contacts, written once.
std::filesystem::path exchange_file(uint32_t lines) {
  bench::use_bench_home("DATA\\CON_IMP");
  const std::filesystem::path path = rt::home_path("contacts-" + std::to_string(lines) + ".txt");
  if (std::filesystem::exists(path)) return path;
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary);
    bench::Rng rng;
    for (uint32_t i = 1; i <= lines; ++i) {
      bench::fill_contact(rng, static_cast<int32_t>(i));
      CON::AMOUNT1 = static_cast<double>(rng.below(2'000'000)) / 100 - 10'000;
      out << exchange::format_line(exchange::contact_line());
    }
  }
  std::filesystem::rename(part, path);
  return path;
}

// One index, and six over the key columns: company (c8), last name (c4), last name and first
// name (c4, c2) for the name key, zip (c12), and company and zip each with the last name.
constexpr const char* kOneIndex = "CREATE INDEX t_last ON t(c4);";
constexpr const char* kSixIndexes =
    "CREATE INDEX t_company ON t(c8); CREATE INDEX t_last ON t(c4);"
    "CREATE INDEX t_name ON t(c4, c2); CREATE INDEX t_zip ON t(c12);"
    "CREATE INDEX t_company_last ON t(c8, c4); CREATE INDEX t_zip_last ON t(c12, c4);";

// Seconds the sqlite3 shell takes to import `file` into a new table with `indexes`.
double shell_import_seconds(const std::filesystem::path& file, const char* indexes) {
  const std::filesystem::path db = rt::home_path("shell_import.db");
  std::filesystem::remove(db);
  std::string columns;
  for (int i = 1; i <= 22; ++i) columns += (i > 1 ? ",c" : "c") + std::to_string(i);
  const auto start = Clock::now();
  const rt::CapturedRun run =
      rt::run_captured({"sqlite3", db.string(), "CREATE TABLE t(" + columns + "); " + indexes,
                        ".import --csv " + file.string() + " t"});
  const double s = seconds_since(start);
  std::filesystem::remove(db);
  return run.status == 0 ? s : -1;
}

void BM_AsciiImportAndExport(benchmark::State& state) {
  const std::filesystem::path in = exchange_file(static_cast<uint32_t>(state.range(0)));
  const std::filesystem::path out = rt::home_path("exported.txt");
  for (auto _ : state) {
    bench::use_bench_home("DATA\\CON_IMP");
    CON::FILE.close();
    CON::FILE.create();
    CON::FILE.share();
    auto start = Clock::now();
    const exchange::ExchangeResult imported = exchange::import_contacts(in);
    const double import_s = seconds_since(start);
    if (!imported.ok) state.SkipWithError(imported.message.c_str());

    CON::FILE.clear();
    CON::FILE.set_start(&CON::BY_LASTNAME);
    start = Clock::now();
    const exchange::ExchangeResult exported = exchange::export_contacts(out, false);
    const double export_s = seconds_since(start);
    if (!exported.ok) state.SkipWithError(exported.message.c_str());

    const double shell_s = shell_import_seconds(in, kOneIndex);
    const double shell6_s = shell_import_seconds(in, kSixIndexes);
    state.SetIterationTime(import_s);
    state.counters["import_s"] = import_s;
    state.counters["export_s"] = export_s;
    state.counters["shell_s"] = shell_s;
    state.counters["shell6_s"] = shell6_s;
    state.counters["import_per_shell"] = shell_s > 0 ? import_s / shell_s : -1;
    state.counters["import_per_shell6"] = shell6_s > 0 ? import_s / shell6_s : -1;
    state.counters["export_per_import"] = export_s / import_s;
    CON::FILE.remove();
  }
  std::filesystem::remove(out);
}
BENCHMARK(BM_AsciiImportAndExport)
    ->Arg(100'000)
    ->Arg(bench::kContacts)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
