// The data files of a program home: every .DAT file in the home and in its DATA folder, each
// file set's files included, named relative to the home ("DATA/CON_0001.DAT").
#pragma once

#include <string>
#include <vector>

namespace cli {

// In name order; only regular files (never followed through a symbolic link).
std::vector<std::string> home_data_files();

}  // namespace cli
