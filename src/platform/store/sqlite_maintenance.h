// Backup and check of whole SQLite data files, for the SQLite engine's backup() and check().
#pragma once

#include <string>

#include "platform/store/engine.h"

namespace rt {

// Engine::backup() on SQLite: the online backup API, in one read transaction.
Status sqlite_backup(const std::string& path, const std::string& target);
// Engine::check() on SQLite: SQLite's integrity check (storage, every index against its rows).
Status sqlite_check(const std::string& path);

}  // namespace rt
