// Building and finding the benchmarks' file of 1,000,000 contacts.
#include "bench/million_contacts.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "data/con.h"
#include "platform/store/engine.h"
#include "platform/store/pg_engine.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace bench {
namespace {

const char* const kCommon[] = {
    "Johnson",  "Williams",  "Brown",   "Jones",    "Garcia",   "Miller",   "Davis",  "Rodriguez",
    "Martinez", "Hernandez", "Lopez",   "Gonzalez", "Wilson",   "Anderson", "Thomas", "Taylor",
    "Moore",    "Jackson",   "Martin",  "Lee",      "Perez",    "Thompson", "White",  "Harris",
    "Sanchez",  "Clark",     "Ramirez", "Lewis",    "Robinson", "Walker",   "Young",  "Allen",
    "King",     "Wright",    "Scott",   "Torres",   "Nguyen",   "Hill",     "Flores", "Green"};

// The default depends on the working directory, so a run started elsewhere looks for, and builds,
// its own files.
std::filesystem::path data_home() {
  const char* dir = std::getenv("ORDYLE_BENCH_DATA");
  return dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "bench-data";
}

}  // namespace

// Of 1000 draws, 0 to 65 give Smith (odd) or smith (even), 66 to 399 a common name, and the rest,
// 60%, a made-up name of two to four syllables, such as "ka" and "ro" for "Karo". Each draw
// advances the generator, so adding or dropping one changes all contacts after it.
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

// Fills the record buffer without adding it; the caller does that, after setting any further
// fields. About one contact in four has no company and one in five no zip code.
void fill_contact(Rng& rng, int32_t number) {
  CON::FILE.clear();
  CON::LASTNAME = last_name(rng);
  CON::NUMBER = number;
  CON::FIRSTNAME = "Pat";
  CON::COMPANY = rng.below(4) ? "Company " + std::to_string(rng.below(20000)) : std::string();
  CON::ZIP = rng.below(5) ? std::to_string(10000 + rng.below(89999)) : std::string();
}

void use_bench_home(const char* dos_name) {
  // ORDYLE_BENCH_DATABASE (a postgresql:// address) runs the figures on that database instead.
  static const bool on_database = [] {
    const char* address = std::getenv("ORDYLE_BENCH_DATABASE");
    if (address) rt::use_engine(rt::make_pg_engine(address));
    return address != nullptr;
  }();
  (void)on_database;
  // The home comes first because home_path and the file name below depend on it.
  rt::set_home(data_home());
  std::filesystem::create_directories(rt::home_path("DATA"));
  CON::FILE.set_name(dos_name);
}

rt::File& million_contacts() {
  static const bool built = [] {
    use_bench_home("DATA\\CON_BIG");
    // A build cut short leaves a different count and is started over on the next run; a full file
    // is kept even if fill_contact has changed since.
    if (CON::FILE.records() == kContacts && rt::error_code() == 0) return true;
    std::fprintf(stderr, "building %u contacts under %s ...\n", kContacts,
                 data_home().string().c_str());
    CON::FILE.close();
    CON::FILE.create();
    Rng rng;
    CON::FILE.begin_batch(5000);
    for (uint32_t i = 1; i <= kContacts; ++i) {
      fill_contact(rng, static_cast<int32_t>(i));
      CON::FILE.add();
      if (rt::error_code() != 0) {
        std::fprintf(stderr, "add failed: %s\n", rt::error_text().c_str());
        std::exit(1);
      }
    }
    CON::FILE.end_batch();
    return true;
  }();
  (void)built;
  // Other benchmarks point CON::FILE at their own files, so the name is checked on every call, not
  // just on the first.
  if (CON::FILE.name() != "DATA\\CON_BIG") use_bench_home("DATA\\CON_BIG");
  return CON::FILE;
}

const std::vector<uint32_t>& smiths() {
  static const std::vector<uint32_t> v = [] {
    rt::File& file = million_contacts();
    std::vector<uint32_t> out;
    CON::LASTNAME = "SMITH";
    file.set_at(CON::BY_LASTNAME);
    // Reads on in last-name order and stops at the first other name or at an error, such as the
    // end of the file. This relies on the key keeping both spellings together.
    for (file.next();
         rt::error_code() == 0 && (CON::LASTNAME.clip() == "Smith" || CON::LASTNAME.clip() == "smith");
         file.next()) {
      out.push_back(file.pointer());
    }
    return out;
  }();
  return v;
}

}  // namespace bench
