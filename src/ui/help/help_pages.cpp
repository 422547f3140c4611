// Reading the help key's pages.
#include "ui/help/help_pages.h"

#include "platform/value/cp437.h"
#include "platform/value/text.h"

namespace help {
namespace {

// Splits the help text into pages and finds one by identifier. parse_pages goes line by line: a
// heading starts a new page, and other lines join the latest page or are dropped when there is
// none yet. find_page returns a pointer into the caller's vector, valid only while that vector is
// unchanged.
std::string trim_right(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\r' || s[end - 1] == '\t')) --end;
  return std::string(s.substr(0, end));
}

std::string trim(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : trim_right(s.substr(first));
}

}  // namespace

std::vector<HelpPage> parse_pages(std::string_view text) {
  std::vector<HelpPage> pages;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = trim_right(text.substr(pos, end - pos));
    pos = end + 1;
    const size_t close = line.find(']');
    // A heading needs the bracket in the first column and something inside it: "[MENU] Main" has
    // close at 5 and gives the id "MENU", while "[]" or an indented bracket stays text.
    if (!line.empty() && line[0] == '[' && close != std::string::npos && close > 1) {
      HelpPage page;
      page.id = trim(line.substr(1, close - 1));
      page.title = rt::utf8_to_cp437(trim(line.substr(close + 1)));
      pages.push_back(std::move(page));
      continue;
    }
    if (!pages.empty()) pages.back().lines.push_back(rt::utf8_to_cp437(line));
  }
  for (HelpPage& page : pages)
    while (!page.lines.empty() && page.lines.back().empty()) page.lines.pop_back();
  return pages;
}

const HelpPage* find_page(const std::vector<HelpPage>& pages, std::string_view id) {
  const std::string wanted = rt::upper(trim(id));
  if (wanted.empty()) return nullptr;
  for (const HelpPage& page : pages)
    if (rt::upper(page.id) == wanted) return &page;
  return nullptr;
}

}  // namespace help
