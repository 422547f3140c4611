// The data files of a program home: the files every file set shares and the six of each file set
// the home names (its file-set list and its current set), those the store engine in use has.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct DataFile {
  std::string name;  // relative to the home, "DATA/CON_0001.DAT"
  std::string path;  // as the store engine knows it
};

// In name order.
std::vector<DataFile> home_data_files();

}  // namespace cli
