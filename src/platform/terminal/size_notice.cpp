// Wording and line breaking of the terminal-too-small notice.
#include "platform/terminal/size_notice.h"

#include <sstream>

#include "platform/screen/driver.h"

namespace rt {

std::vector<std::string> size_notice_lines(int cols, int rows) {
  std::vector<std::string> lines;
  if (cols < 1) return lines;
  std::string text = "Ordyle needs a terminal of at least " + std::to_string(kCols) + " x " +
                     std::to_string(kRows) + "; this one is " + std::to_string(cols) + " x " +
                     std::to_string(rows);
  std::istringstream words(text);
  std::string word, line;
  const auto width = static_cast<std::size_t>(cols);
  while (words >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace rt
