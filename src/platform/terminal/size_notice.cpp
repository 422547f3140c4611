// Wording and line breaking of the terminal-too-small notice.
#include "platform/terminal/size_notice.h"

#include "platform/screen/driver.h"

namespace rt {

// Fills lines greedily, word by word, with each size kept as one word so that it breaks only when
// wider than a line.
std::vector<std::string> size_notice_lines(int cols, int rows) {
  std::vector<std::string> lines;
  // With a width of 0 the cutting loop below would erase nothing and never end.
  if (cols < 1) return lines;
  auto size = [](int c, int r) { return std::to_string(c) + " x " + std::to_string(r); };
  // A size stays on one line.
  const std::vector<std::string> words = {"Ordyle", "needs", "a",     "terminal",
                                          "of",     "at",    "least", size(kCols, kRows) + ";",
                                          "this",   "one",   "is",    size(cols, rows)};
  std::string line;
  const auto width = static_cast<std::size_t>(cols);
  for (const std::string& word : words) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    // The rest of a cut word stays open for the next one: at width 6 "terminal" gives "termin",
    // then "al of".
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace rt
