// The notice shown instead of the display while the terminal is smaller than 80 x 25.
#pragma once

#include <string>
#include <vector>

namespace rt {

// "Ordyle needs a terminal of at least 80 x 25; this one is C x R", broken at blanks into lines
// of at most `cols` characters (a word longer than a line is cut). Empty when `cols` < 1.
std::vector<std::string> size_notice_lines(int cols, int rows);

}  // namespace rt
