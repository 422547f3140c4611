// The data files of the program home.
#include "cli/data_files.h"

#include <algorithm>
#include <filesystem>

#include "platform/system/home.h"

namespace cli {

std::vector<std::string> home_data_files() {
  std::vector<std::string> names;
  for (const char* folder : {"", "DATA"}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(rt::home() / folder, ec)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file(ec) || entry.is_symlink(ec) || name.size() < 5) continue;
      std::string extension = name.substr(name.size() - 4);
      for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (extension != ".DAT") continue;
      names.push_back(*folder ? std::string(folder) + "/" + name : name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace cli
