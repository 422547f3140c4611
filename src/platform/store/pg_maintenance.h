// Backup and check of whole tables of a PostgreSQL database, for the PostgreSQL engine's
// backup() and check().
#pragma once

#include <string>

#include "platform/store/database_names.h"
#include "platform/store/engine.h"

namespace rt {

// Engine::backup() on PostgreSQL: the server's own dump of the table (pg_dump, its custom format,
// which pg_restore reads), taken in one snapshot while stations work; written beside `target` and
// renamed into place when complete.
Status pg_backup(const std::string& conninfo, const DatabaseName& name, const std::string& target);
// Engine::check() on PostgreSQL: every row read, the count against the table's own count, and
// the keys' mark of damage.
Status pg_check(const std::string& conninfo, const DatabaseName& name);

}  // namespace rt
