// The pages of the help file the help key shows (Ordyle.HLP in the program home).
//
// The file is UTF-8 text. A page starts with a line "[IDENTIFIER] Title": the identifier is the
// help identifier of the screen it explains (compared without regard to case), the title is shown
// in the window's frame. The page's lines follow up to the next such line; blank lines at its end
// do not count. Lines before the first page are notes for whoever edits the file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace help {

struct HelpPage {
  std::string id;                  // as written
  std::string title;               // code page 437
  std::vector<std::string> lines;  // code page 437, trailing blanks removed
};

std::vector<HelpPage> parse_pages(std::string_view text);

// The page for `id` (case ignored), or nullptr. A blank id finds no page.
const HelpPage* find_page(const std::vector<HelpPage>& pages, std::string_view id);

}  // namespace help
