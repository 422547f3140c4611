// Filling the zip code file from a postal code list: a text file of zip code, city, state and
// country per line.
#pragma once

#include <cstdint>
#include <filesystem>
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

// Reads the list `path` and adds its zip codes to the zip code file, all or nothing: a line that
// cannot be used ("Line 12: ...") or a file that cannot be read adds nothing. A zip code that
// the file holds already, or that the list gives again, keeps its first place and counts as
// skipped. The adds run as one batch; a write that fails takes back the records added so far.
ZipImport import_zip_codes(const std::filesystem::path& path);

}  // namespace contacts
