#include "platform/store/database_names.h"

#include <cctype>

namespace rt {
namespace {

// Lower case letters, digits and '_' for everything else.
std::string identifier(const std::string& text) {
  std::string out;
  for (unsigned char c : text) out += std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_';
  return out.empty() ? "_" : out;
}

}  // namespace

DatabaseName database_name(const std::string& home, const std::string& path,
                           const std::string& prefix) {
  std::string relative;
  if (!home.empty() && path.compare(0, home.size(), home) == 0) {
    relative = path.substr(home.size());
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
  } else {
    relative = path.substr(path.find_last_of('/') + 1);
  }
  // The name within the home's folders, without the ".DAT" every data file has.
  std::string name = relative;
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && name.find('/', dot) == std::string::npos) {
    std::string ext = identifier(name.substr(dot + 1));
    if (ext == "dat") name.erase(dot);
  }
  const size_t slash = name.find_last_of('/');
  std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
  std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
  // A file set's file: STEM_nnnn in the data folder.
  const size_t under = file.find_last_of('_');
  const bool in_data = identifier(folder) == "data";
  if (in_data && under != std::string::npos && file.size() - under == 5) {
    const std::string number = file.substr(under + 1);
    bool digits = true;
    for (char c : number) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) return {prefix + "set_" + number, identifier(file.substr(0, under))};
  }
  // Files outside the data folder keep their folder in the table's name.
  std::string table = in_data || folder.empty() ? file : folder + "/" + file;
  return {prefix + "common", identifier(table)};
}

}  // namespace rt
