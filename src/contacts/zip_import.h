// Filling the zip code file from a postal code list: a text file of zip code, city, state and
// country per line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace contacts {

// One entry of a list, as stored (code page 437, upper-case zip code).
struct ZipEntry {
  std::string zip, city, state, country;
  bool operator==(const ZipEntry&) const = default;
};

// What one line of a list holds. Accepted lines:
//   - comma-separated: zip, city, state[, country], fields optionally in double quotes (a quote
//     inside a quoted field doubled);
//   - tab-separated: zip, city, state[, country];
//   - tab-separated in the layout of the GeoNames postal code files (12 columns: country code,
//     postal code, place name, admin name 1, admin code 1, ...): the postal code, the place,
//     admin code 1 as the state and the country code as the country.
// Texts are UTF-8, blanks around fields are dropped; cities and countries longer than the file
// keeps are cut (25 characters).
struct ZipLine {
  enum Kind { kEntry, kBlank, kHeader, kBad } kind = kBlank;
  ZipEntry entry;      // kEntry
  std::string reason;  // kBad: why the line cannot be used
};
// `first` marks the file's first line, which may be a header ("zip,city,state,country").
ZipLine parse_zip_line(std::string_view line, bool first);

struct ZipImport {
  bool ok = false;
  uint32_t added = 0;
  uint32_t skipped = 0;  // zip codes already in the file, or given twice in the list
  std::string message;   // what the user is told, success or failure (code page 437)
};

// The longest line a list may hold, in bytes without its line end.
inline constexpr size_t kMaxZipLineBytes = 1000;

// Where an import stands: first the whole list is read and checked (`done` bytes of `total`),
// then its zip codes are added (`done` lines of the `total` that hold one).
struct ZipProgress {
  enum Phase { kReading, kAdding } phase = kReading;
  uint64_t done = 0;
  uint64_t total = 0;
};
// Told at the start of each phase and every few hundred lines; false stops the import, and
// nothing is added ("Import stopped: nothing added").
using ZipProgressFn = std::function<bool(const ZipProgress&)>;

// Reads the list `path` and adds its zip codes to the zip code file, all or nothing: a line that
// cannot be used ("Line 12: ..."), a line longer than kMaxZipLineBytes or holding a NUL byte, a
// file that cannot be read or is not a regular file (a folder, a device, a pipe) adds nothing. A
// zip code that the file holds already, or that the list gives again, keeps its first place and
// counts as skipped. The adds run as one transaction, taken back whole when a write fails or
// `progress` stops the import.
ZipImport import_zip_codes(const std::filesystem::path& path, const ZipProgressFn& progress = {});

}  // namespace contacts
