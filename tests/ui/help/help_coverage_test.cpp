// Every screen reached by name has its page in the help file we ship: F1 on it never says that
// there is no help for this screen.
#include <gtest/gtest.h>

#include "app/menus/app_procedures.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_texts.h"
#include "ui/registry/registry.h"

namespace help {
namespace {

TEST(HelpCoverageTest, EveryRegisteredHelpIdentifierHasAPage) {
  app::register_all_procedures();
  const std::vector<HelpPage> pages = parse_pages(shipped_text("Ordyle.HLP"));
  for (const ui::Procedure* procedure : ui::registered_procedures()) {
    if (procedure->help.empty()) continue;
    const HelpPage* page = find_page(pages, procedure->help);
    EXPECT_NE(page, nullptr) << procedure->name << " has no page " << procedure->help;
    if (page != nullptr) {
      EXPECT_FALSE(page->title.empty()) << page->id;
      EXPECT_FALSE(page->lines.empty()) << page->id;
    }
  }
  ui::clear_procedures();
}

}  // namespace
}  // namespace help
