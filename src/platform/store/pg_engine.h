// The PostgreSQL engine: the data files of a home as tables of one database, shared by stations
// on several machines, and how the server's errors read as the run-time's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/engine.h"

namespace rt {

// An engine on the database `conninfo` names (a libpq connection string or postgresql:// URI;
// passwords come from ~/.pgpass or PGPASSWORD). `schema_prefix` goes in front of every schema
// it uses (tests keep their data apart with it). Connections are made when a file is opened.
std::unique_ptr<Engine> make_pg_engine(const std::string& conninfo,
                                       const std::string& schema_prefix = "");

// A libpq connection string for `engine`'s database (a PostgreSQL engine's, else "" is given)
// whose sessions only read (default_transaction_read_only) and find first the tables of the
// schema that holds the data file at `path`, then those every file set shares: what psql is
// opened with on a file set.
std::string pg_read_only_address(const Engine& engine, const std::string& path);

// The numbers of the file sets whose schemas `engine`'s database holds (none when it is no
// PostgreSQL engine or the database cannot be reached), in order.
std::vector<int32_t> pg_file_sets(const Engine& engine);

// True for a DATABASE setting that names a PostgreSQL database.
bool names_pg_database(const std::string& setting);
// What is wrong with the database address `address` as a setting, "" when nothing: one libpq
// cannot read, or one holding a password (which belongs in ~/.pgpass or PGPASSWORD, never in a
// settings file that every station reads).
std::string pg_address_problem(const std::string& address);

// The status for a server error with SQLSTATE `state` and message `message` on `table`.
Status pg_status(const std::string& table, const std::string& state, const std::string& message);

}  // namespace rt
