// The data files of the home stored by an earlier build, and their conversion to this build's
// form, done once at start-up before any procedure opens a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {
class File;
}

namespace data {

// A data file on disk in an earlier build's form: where it lies (DOS name) and the declared file
// whose layout and keys it has.
struct OutdatedFile {
  std::string dos_name;
  rt::File* declared = nullptr;
};

// Every data file of the home in an earlier build's form: the shared files, then the six files
// of each file set found in DATA or in the database (every set, not only the current one), in a
// fixed order.
std::vector<OutdatedFile> outdated_files();

// Told, while `files` are converted, which file (its place among them, from 0) is under way and
// how many of its records are done.
using ConversionProgress =
    std::function<void(size_t file, const std::string& dos_name, uint32_t done, uint32_t total)>;

// Converts each of `files` in turn (File::build): each file stays as it was until its converted
// form is complete and checked, so that a crash loses nothing and the next start goes on with
// the files left. False at the first failure, with the run-time error naming the file.
bool convert_files(const std::vector<OutdatedFile>& files, const ConversionProgress& progress);

}  // namespace data
