// Forming the SQL shell's command for the current file set: sqlite3 on the SQLite files, psql
// on a database.
#include "data/sql_shell.h"

#include <array>
#include <filesystem>

#include "data/cfn.h"
#include "data/file_sets.h"
#include "data/outdated_files.h"
#include "platform/store/engine.h"
#include "platform/store/pg_engine.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace data {
namespace {

// The schema names the attached files go by, in the order of file_set_names().
constexpr const char* kSchemas[6] = {"contacts",  "codes",   "schedule",
                                     "documents", "filters", "control"};

// An SQL string literal of `text`: its quotes doubled.
std::string literal(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

std::string data_path(const std::string& dos_name) {
  return std::filesystem::absolute(rt::home_path(dos_name + ".DAT")).string();
}

}  // namespace

std::vector<std::string> sql_shell_command(std::string* problem) {
  const std::string home = rt::home().string();
  if (!data::outdated_files().empty()) {
    *problem = "the data files in " + home +
               " were written by an earlier build: start ordyle once to convert them";
    return {};
  }
  int32_t set = 1;
  if (rt::engine().probe(CFN::FILE.path()).ok()) {
    CFN::FILE.get(1);
    if (rt::error_code() == 0 && CFN::FILID.integer() != 0) {
      set = static_cast<int32_t>(CFN::FILID.integer());
    }
    CFN::FILE.close();
  }
  std::array<std::string, 6> names;
  if (!file_set_names(set, names)) {
    *problem = "the configuration file names file set " + std::to_string(set) +
               ", which no file set can be";
    return {};
  }
  // On a database the set's schema holds its tables, found first by their views' names.
  const std::string address = rt::pg_read_only_address(rt::engine(), data_path(names[0]));
  if (!address.empty()) {
    bool any = false;
    for (const std::string& name : names) any = any || rt::engine().probe(data_path(name)).ok();
    if (!any) {
      *problem = "no data of file set " + std::to_string(set) +
                 " yet in the database that ordyle.conf names: start ordyle once first";
      return {};
    }
    return {kDatabaseShell, "--dbname=" + address};
  }
  // Files are made when first used: those not made yet are left out.
  std::vector<size_t> present;
  for (size_t i = 0; i < names.size(); ++i) {
    if (std::filesystem::exists(data_path(names[i]))) present.push_back(i);
  }
  if (present.empty()) {
    *problem = "no data files yet in " + home + ": start ordyle once first";
    return {};
  }
  std::vector<std::string> args = {kSqlShell, "-readonly"};
  for (size_t k = 1; k < present.size(); ++k) {
    args.push_back("-cmd");
    args.push_back("ATTACH " + literal(data_path(names[present[k]])) + " AS " +
                   kSchemas[present[k]]);
  }
  args.push_back(data_path(names[present.front()]));
  return args;
}

}  // namespace data
