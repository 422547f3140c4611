// The program home and the file set a subcommand works on: the same home, store engine and
// current file set the full-screen program would use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cli/subcommand.h"
#include "platform/store/file.h"

namespace cli {

// The set number of a --set value (0 to 9999), nullopt when it is none.
std::optional<int32_t> parse_set(const std::string& text);

// Settles the home (`home`, else the program's defaults), chooses the store engine from its
// settings, prepares or checks the home as `use` says, and gives the six file-set files the names
// of set `set` (else the current set of the home). A fatal file error from here on ends the run
// with its message and status 1. Returns 0 when ready, else the exit status after the message.
int open_session(HomeUse use, const std::string& home, std::optional<int32_t> set);

// The set open_session() chose.
int32_t session_set();

// Opens `file` shared; false with the message "file set 3 has no contacts file" or the store's
// error told on stderr. `create` makes a missing file first (for imports).
bool open_shared(rt::File& file, const char* what, bool create = false);

}  // namespace cli
