// Writing the flagged contacts to an exchange file.
#pragma once

#include <filesystem>

#include "exchange/ascii_import.h"
#include "exchange/export_encoding.h"

namespace exchange {

// Reads the contacts file (CON::FILE, open) with reports::next_in_order, in the order CONORDP
// started (or forward from where it is positioned), and writes a line for every flagged contact
// (CON:NFLAG not 0) to `path`, in `encoding`. A read that fails stops the program with the file
// error; the export is then not ok. `append`
// adds to the end of an existing file; otherwise the file is created or emptied first. A symbolic
// link at `path` is refused. A write that fails ends the run with ok false and the message says
// how many contacts the file holds; stopped by `progress`, the lines written so far stay.
ExchangeResult export_contacts(const std::filesystem::path& path, bool append,
                               const ExchangeProgressFn& progress = {},
                               ExportEncoding encoding = ExportEncoding::kCp437);

}  // namespace exchange
