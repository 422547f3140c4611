// Finding and converting the data files an earlier build stored.
#include "data/outdated_files.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <set>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "platform/store/pg_engine.h"
#include "platform/system/home.h"
#include "platform/value/error.h"

namespace data {
namespace {

// The six files of a file set, in the order of file_set_names().
std::array<rt::File*, 6> file_set_files() {
  // The order matters: outdated_files() pairs these files with the names of file_set_names() by
  // index.
  return {&CON::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE, &FLT::FILE, &CNT::FILE};
}

bool is_file_set_file(const rt::File* file) {
  for (const rt::File* f : file_set_files()) {
    if (f == file) return true;
  }
  return false;
}

// The set numbers of the data files in DATA named like a file set's ("CON_0007.DAT"), and of
// the sets a database holds.
std::set<int32_t> file_sets_on_disk() {
  const std::vector<int32_t> in_database = rt::pg_file_sets(rt::engine());
  std::set<int32_t> sets(in_database.begin(), in_database.end());
  // With an error code given, a DATA directory that cannot be opened yields an empty listing
  // instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(rt::home_path("DATA"), ec)) {
    const std::string name = entry.path().filename().string();
    // Twelve characters are three letters, "_", four digits and a four-character extension. The
    // letters and extension are not compared, so another name of this shape only adds a set number
    // to look at.
    if (name.size() != 12 || name[3] != '_') continue;
    int32_t set = 0;
    bool digits = true;
    for (size_t i = 4; i < 8; ++i) {
      digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
      // "0007" builds up to 7. With a non-digit the sum is meaningless, but `digits` then keeps it
      // out of the set.
      set = set * 10 + (name[i] - '0');
    }
    if (digits) sets.insert(set);
  }
  return sets;
}

}  // namespace

std::vector<OutdatedFile> outdated_files() {
  std::vector<OutdatedFile> found;
  auto consider = [&](const std::string& dos_name, rt::File* declared) {
    // The probe shares the declared file's layout, buffer and keys but takes its own name, so the
    // declared file keeps the name it has.
    rt::File probe(declared->def(), declared->buffer(), declared->keys());
    probe.set_name(dos_name);
    if (probe.outdated()) found.push_back({dos_name, declared});
  };
  // File set files are left out here because their names come from the sets found below.
  for (rt::File* f : all_files()) {
    if (!is_file_set_file(f)) consider(f->name(), f);
  }
  // The std::set gives each number once, in ascending order, however many of a set's six files
  // were found.
  for (int32_t set : file_sets_on_disk()) {
    std::array<std::string, 6> names;
    if (!file_set_names(set, names)) continue;
    for (size_t i = 0; i < names.size(); ++i) consider(names[i], file_set_files()[i]);
  }
  return found;
}

bool convert_files(const std::vector<OutdatedFile>& files, const ConversionProgress& progress) {
  for (size_t i = 0; i < files.size(); ++i) {
    const OutdatedFile& f = files[i];
    rt::File converter(f.declared->def(), f.declared->buffer(), f.declared->keys());
    converter.set_name(f.dos_name);
    // The callback adds the file's place in the list to the record counts that build() reports.
    converter.build([&](uint32_t done, uint32_t total) {
      if (progress) progress(i, f.dos_name, done, total);
    });
    if (rt::error_code() != 0) {
      // The old code and text are read as arguments before set_error replaces them. Files
      // converted earlier in the loop stay converted.
      rt::set_error(rt::error_code(), "Converting " + f.dos_name + ": " + rt::error_text());
      return false;
    }
  }
  return true;
}

}  // namespace data
