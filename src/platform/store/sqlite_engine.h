// The SQLite engine, and how SQLite's results read as the run-time's errors.
#pragma once

#include <memory>
#include <string>

#include "platform/store/engine.h"

namespace rt {

std::unique_ptr<Engine> make_sqlite_engine();

// The status the engine gives for SQLite result `result` (an extended result code) on the data
// file at `path`. `system_errno` is the system's error beneath it (sqlite3_system_errno), 0 for
// none; `message` is SQLite's own message for it, "" for the standard text of `result`.
Status sqlite_status(const std::string& path, int result, int system_errno = 0,
                     const std::string& message = "");

}  // namespace rt
