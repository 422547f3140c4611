// The texts of the supplied files (share/data/*.txt), compiled into the program.
#pragma once

#include <string_view>

namespace data {

// The text of the share/data file `name` ("variables.txt", "printers.txt", "ports.txt",
// "report-config.txt"); empty when there is none. The text lives for the whole run.
std::string_view supplied_text(std::string_view name);

}  // namespace data
