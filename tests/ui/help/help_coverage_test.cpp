// Every screen reached by name has its page in the help file we ship (F1 on it never says that
// there is no help for this screen), and its three help lines at every field and menu item.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app_fixture.h"
#include "app/menus/app_procedures.h"
#include "data/context.h"
#include "platform/value/text.h"
#include "ui/help/help_message.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_texts.h"
#include "ui/help/shipped_messages.h"
#include "ui/registry/registry.h"
#include "ui/shared/help_label_probe.h"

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

// The screens are enumerated by calling every registered procedure with an empty key script while
// a probe stands in for the form, browse and menu engines: each screen a procedure opens hands
// over its labels (a form's data fields and delete, a browse's header fields and list, a menu's
// items) without running; a browse with a form also hands over the form's, as for a delete. A
// procedure that asks something first gets Esc, so a screen it opens only after another answer
// is seen when it is registered by name itself. Browses are called as the menus call them
// (neither look-up nor view), so the list's label is "Update".
class HelpLinesCoverageTest : public AppTest {};

TEST_F(HelpLinesCoverageTest, EveryScreenFieldAndMenuItemHasItsHelpLines) {
  std::vector<ShippedMessage> messages;
  std::string error;
  ASSERT_TRUE(parse_messages(shipped_text("messages.txt"), &messages, &error)) << error;
  std::set<std::string> keys;
  for (const ShippedMessage& m : messages) keys.insert(rt::upper(help_key(m.proc, m.label)));

  std::set<std::pair<std::string, std::string>> screens;
  {
    ui::ScopedHelpLabelProbe probe(
        [&](std::string_view procedure, const std::vector<std::string>& labels) {
          for (const std::string& label : labels) screens.emplace(procedure, label);
        });
    for (const ui::Procedure* procedure : ui::registered_procedures()) {
      ctx::REQUEST = 0;
      ui::Arguments args;
      try {
        ui::call_procedure(procedure->name, args);
      } catch (const std::exception& e) {
        ADD_FAILURE() << procedure->name << " did not return under the probe: " << e.what();
      }
    }
  }
  ASSERT_FALSE(screens.empty());
  for (const auto& [procedure, label] : screens)
    EXPECT_TRUE(keys.contains(rt::upper(help_key(procedure, label))))
        << "no help lines [" << procedure << "/" << label << "]";
}

}  // namespace
}  // namespace help
