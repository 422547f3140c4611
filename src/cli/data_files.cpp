// The data files of the program home.
#include "cli/data_files.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/store/engine.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace cli {
namespace {

// The six files whose names follow the file set.
std::array<rt::File*, 6> set_files() {
  return {&CON::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE, &FLT::FILE, &CNT::FILE};
}

// The sets the file-set list names (those not being deleted) and the current one.
std::set<int32_t> file_sets() {
  std::set<int32_t> sets;
  FIL::FILE.set_start();
  for (FIL::FILE.next(); rt::error_code() == rt::kNoError; FIL::FILE.next()) {
    if (FIL::FILID.integer() >= 0) sets.insert(static_cast<int32_t>(FIL::FILID.integer()));
  }
  // Record 1 of CFN holds the current set. When it cannot be read, or its number is not above 0,
  // set 1 counts as current, so the result holds at least one set.
  CFN::FILE.get(1);
  sets.insert(rt::error_code() == rt::kNoError && CFN::FILID.integer() > 0
                  ? static_cast<int32_t>(CFN::FILID.integer())
                  : 1);
  // The walk through the list ends on an error code by design and get(1) may leave another;
  // neither is to reach the caller.
  rt::clear_error();
  FIL::FILE.close();
  CFN::FILE.close();
  return sets;
}

}  // namespace

std::vector<DataFile> home_data_files() {
  std::set<std::string> paths;
  const std::array<rt::File*, 6> per_set = set_files();
  for (rt::File* file : data::all_files()) {
    // The six files of a set are held back here, since their paths depend on the set named last;
    // the next loop adds them set by set.
    if (std::find(per_set.begin(), per_set.end(), file) == per_set.end())
      paths.insert(file->path());
  }
  // Naming a set changes the path() of the six files, so their paths are taken before the next set
  // is named. The earlier names are not put back here.
  for (const int32_t set : file_sets()) {
    if (!data::set_file_set_names(set)) continue;
    for (rt::File* file : per_set) paths.insert(file->path());
  }
  std::vector<DataFile> files;
  for (const std::string& path : paths) {
    // A set may be listed without having all its files; paths the engine does not find are left
    // out.
    if (!rt::engine().probe(path).ok()) continue;
    files.push_back({std::filesystem::path(path).lexically_relative(rt::home()).string(), path});
  }
  std::sort(files.begin(), files.end(),
            [](const DataFile& a, const DataFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace cli
