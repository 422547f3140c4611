// The benchmarks' file of 1,000,000 contacts (the contacts file's layout and keys), built once
// under the bench data folder ($ORDYLE_BENCH_DATA, else ./bench-data) and kept for later runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/file.h"

namespace bench {

constexpr uint32_t kContacts = 1'000'000;

// A small, fast generator whose sequence is the same on every run.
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

// About one contact in fifteen is a Smith (spelt "Smith" or "smith"), a third have a common name,
// the rest a made-up one of a few syllables.
std::string last_name(Rng& rng);

// Fills CON::REC as contact `number` with a drawn name, company and zip.
void fill_contact(Rng& rng, int32_t number);

// Sets the program home to the bench data folder and CON::FILE to `dos_name` there.
void use_bench_home(const char* dos_name);

// CON::FILE on the million-contact file (DATA\CON_BIG), open, built first when it is missing or
// incomplete. Ends the program with a message when it cannot be built.
rt::File& million_contacts();

// The record numbers of the Smiths in key order, for positioning within them.
const std::vector<uint32_t>& smiths();

}  // namespace bench
