// The help key's window: the page for the screen's help identifier, scrolling, the pages that
// stand in when there is none, and the screen restored afterwards.
#include "ui/help/help_display.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/screen/field_loop.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/help/help_fixture.h"

namespace help {
namespace {

using testing::HelpTest;
namespace key = rt::key;

class HelpDisplayTest : public HelpTest {
 protected:
  void write_help_file(const std::string& text) {
    std::ofstream out(rt::home_path("Ordyle.HLP"), std::ios::binary);
    out << text;
  }
  // A page of 30 numbered lines for "LONG", and a short one for "Main".
  void write_pages() {
    std::string text = "Notes for whoever edits this file.\n[Main] Main menu\nChoose an item.\n\n";
    text += "[LONG] A long page\n";
    for (int i = 1; i <= 30; ++i) text += "Line " + std::to_string(i) + "\n";
    write_help_file(text);
  }
  // The window's first text row (display row 4, column 7) as the user saw it at key `n`.
  std::string first_text_row(size_t n) {
    return rt::HeadlessDriver::text_of(keys().seen().at(n), 4, 7, 10);
  }
};

TEST_F(HelpDisplayTest, TheHelpKeyShowsTheScreensPageAndRestoresTheScreen) {
  write_pages();
  install_help_display();
  // Help identifiers match without regard to case.
  rt::open_screen(
      {.colour = 0x07,
       .help = "main",
       .fields = {rt::text(10, 10, "The menu below the help"), rt::pause_field(12, 10)}});
  keys().key(key::kHelp).key(key::kEsc).key(key::kEnter);
  const int field = rt::accept();

  EXPECT_EQ(field, 1);
  EXPECT_EQ(keys().keys_left(), 0u);
  ASSERT_GE(keys().seen().size(), 2u);
  const rt::CellGrid& help = keys().seen()[1];
  EXPECT_EQ(rt::HeadlessDriver::text_of(help, 3, 7, 11), " Main menu ");
  EXPECT_EQ(rt::HeadlessDriver::text_of(help, 4, 7, 15), "Choose an item.");
  EXPECT_EQ(help[3][6].attr, 0x1F);
  EXPECT_TRUE(keys().seen()[2] == keys().seen()[0]) << "the screen under the window is back";
  EXPECT_EQ(screen.text(10, 10, 23), "The menu below the help");
}

TEST_F(HelpDisplayTest, ArrowsAndPagesScrollWithinThePage) {
  write_pages();
  keys().keys({key::kDown, key::kDown, key::kUp, key::kPgDn, key::kPgDn, key::kHome, key::kEnd,
               key::kUp, key::kPgUp, key::kEsc});
  show_help_page("LONG");
  // clang-format off
  const char* expected[] = {
      "Line 1    ",   // opened
      "Line 2    ",   // Down
      "Line 3    ",   // Down
      "Line 2    ",   // Up
      "Line 14   ",   // PgDn: 17 lines on
      "Line 14   ",   // PgDn again: held at the last full window (lines 14..30)
      "Line 1    ",   // Home
      "Line 14   ",   // End
      "Line 13   ",   // Up
      "Line 1    ",   // PgUp
  };
  // clang-format on
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(first_text_row(i), expected[i]) << i;
  EXPECT_EQ(rt::open_screen_count(), 0);
}

TEST_F(HelpDisplayTest, StandInPages) {
  struct Case {
    const char* what;
    bool file;
    const char* id;
    const char* first_line;
  };
  // clang-format off
  const Case cases[] = {
    {"no page for the screen", true,  "NOSUCH", "There is no help for this screen."},
    {"a screen without one",   true,  "",       "There is no help for this screen."},
    {"no help file",           false, "Main",   "The help file cannot be read:"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(rt::home_path("Ordyle.HLP"));
    if (c.file) write_pages();
    const size_t before = keys().seen().size();
    keys().key(key::kEsc);
    show_help_page(c.id);
    const rt::CellGrid& shown = keys().seen().at(before);
    EXPECT_EQ(rt::HeadlessDriver::text_of(shown, 4, 7, 40).substr(0, strlen(c.first_line)),
              c.first_line);
  }
}

}  // namespace
}  // namespace help
