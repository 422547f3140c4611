// Where a data file of the home lives in a shared database: file set n's files in schema
// "set_nnnn", the files every set shares in schema "common", each file a table of its own.
#pragma once

#include <string>

namespace rt {

struct DatabaseName {
  std::string schema;  // [a-z0-9_] only, so that it needs no quoting beyond the double quotes
  std::string table;
  std::string qualified() const { return "\"" + schema + "\".\"" + table + "\""; }
};

// The schema and table of the data file at `path` (a path below `home`, else its file name
// alone): "DATA/CON_0001.DAT" -> set_0001.con, "DATA/zip.DAT" -> common.zip. `prefix` goes in
// front of the schema (tests keep their data apart with it).
DatabaseName database_name(const std::string& home, const std::string& path,
                           const std::string& prefix = "");

}  // namespace rt
