// Which store engine the program uses: the DATABASE line of the settings file ordyle.conf in the
// program home.
//
//   DATABASE = SQLITE     one SQLite database file per data file, under the home (the default)
//   DATABASE = postgresql://server/ordyle
//                         the data files as tables of a PostgreSQL database, for stations on
//                         several machines (a libpq address; the password comes from
//                         ~/.pgpass or PGPASSWORD and is refused here)
//
// The name is case-insensitive; a home without the line, or without the file, uses SQLite.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/engine.h"

namespace rt {

inline constexpr char kDatabaseSetting[] = "DATABASE";

// A new engine of the kind `name` names (any letter case), or nullptr when there is none.
std::unique_ptr<Engine> make_engine(std::string_view name);

// Installs (use_engine) the engine that the last DATABASE line of `settings` names, SQLite when
// no line does. An engine this program does not have gives false with a message naming the
// line, such as `ordyle.conf line 2: unknown database "ORACLE" (use SQLITE, or a postgresql://
// address)`, and installs nothing: the data must not be looked for in the wrong place. So does
// an address that holds a password or that libpq cannot read.
bool choose_engine_from(std::string_view settings, std::string* problem);
// The same with the settings file of `home`; one that cannot be read gives false too.
bool choose_engine(const std::filesystem::path& home, std::string* problem);

}  // namespace rt
