#include "data/copy_home.h"

#include <algorithm>
#include <array>
#include <vector>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/value/error.h"

namespace data {
namespace {

// The six files whose names follow the file set.
bool of_a_file_set(const rt::File* f) {
  const rt::File* set_files[] = {&CON::FILE, &COD::FILE, &SCH::FILE,
                                 &NTC::FILE, &FLT::FILE, &CNT::FILE};
  return std::find(std::begin(set_files), std::end(set_files), f) != std::end(set_files);
}

// The file set numbers in FIL, read through the engine in use; false with the reason when FIL
// cannot be read to its end.
bool file_set_numbers(std::vector<int32_t>* sets, std::string* problem) {
  FIL::FILE.set_start(&FIL::KFILID);
  for (FIL::FILE.next(); rt::error_code() == 0; FIL::FILE.next()) {
    sets->push_back(static_cast<int32_t>(FIL::FILID.integer()));
  }
  const bool read = rt::error_code() == rt::kRecordNotAvailable;
  if (!read) *problem = FIL::FILE.name() + ": " + rt::error_text();
  FIL::FILE.close();
  return read;
}

}  // namespace

bool copy_home(rt::Engine& from, rt::Engine& to,
               const std::function<void(const std::string&)>& progress, std::string* problem) {
  {
    rt::ScopedEngine target(to);
    FIL::FILE.share();
    const bool occupied = rt::error_code() == 0;
    FIL::FILE.close();
    if (occupied) {
      *problem = "the destination already holds file sets; nothing was copied";
      return false;
    }
  }
  rt::ScopedEngine source(from);
  std::vector<int32_t> sets;
  if (!file_set_numbers(&sets, problem)) return false;
  auto copy = [&](rt::File& f) {
    f.copy_into(to);
    if (rt::error_code() == rt::kFileNotFound) return true;  // never made in this home
    if (rt::error_code() != 0) {
      *problem = f.name() + ": " + rt::error_text();
      return false;
    }
    rt::ScopedEngine target(to);
    progress(f.name() + ": " + std::to_string(f.records()) + " records");
    f.close();
    return true;
  };
  // The list of file sets goes last: a copy stopped halfway is not taken for a whole one.
  for (rt::File* f : all_files()) {
    if (!of_a_file_set(f) && f != &FIL::FILE && !copy(*f)) return false;
  }
  for (int32_t set : sets) {
    set_file_set_names(set);
    for (rt::File* f : all_files()) {
      if (of_a_file_set(f) && !copy(*f)) return false;
    }
  }
  return copy(FIL::FILE);
}

}  // namespace data
