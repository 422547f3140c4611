// Reading an exchange file into the contacts file: every line a new, flagged contact.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace exchange {

struct ExchangeCount {
  uint32_t read = 0;   // lines read
  uint32_t added = 0;  // contacts added (exported)
};
// Told every few hundred lines; false stops the run after the current line (Esc).
using ExchangeProgressFn = std::function<bool(const ExchangeCount&)>;

struct ExchangeResult {
  bool ok = false;  // the whole file went through
  ExchangeCount count;
  std::string message;  // what the user is told (code page 437)
};

// "12 Records Added to NAME": the closing message of both directions.
std::string records_added(uint32_t added, const std::string& name);

// Adds every line of `path` to the contacts file (CON::FILE, open) as a new contact numbered one
// above the highest number (from 2 in an empty file), flagged (CON:NFLAG 1). Lines may end in
// CR LF or LF and be code page 437 or UTF-8 (a byte-order mark is passed over); a Ctrl-Z ends the
// file; blank lines are passed over.
//
// The whole file is checked first: a file that cannot be read, is not a regular file, holds a
// byte that no text holds (NUL or another control character but tab) or an amount that is not
// one is refused with the line number ("Line 3 of x.txt is not text") and nothing is added.
// Then the contacts are added in batches. Stopped by `progress` or by a failing write, the
// contacts added so far stay (numbered without gaps), ok is false and the message says how many.
ExchangeResult import_contacts(const std::filesystem::path& path,
                               const ExchangeProgressFn& progress = {});

}  // namespace exchange
