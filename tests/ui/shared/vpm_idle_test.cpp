// VPM_IDLE run by the screen layer while the fake clock passes half a second without a key.
#include "ui/shared/vpm_idle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/context.h"
#include "platform/screen/display.h"
#include "platform/screen/field_loop.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"
#include "platform/screen/screens.h"
#include "ui/shared/free_memory.h"

namespace {

namespace key = rt::key;

class VpmIdleTest : public rt::testing::HeadlessTest {
 protected:
  VpmIdleTest() {
    idle_display() = IdleDisplay{};
    set_free_memory_source([] { return 123456; });
    set_choice_help([this](std::string_view label) {
      help_labels.emplace_back(label);
      enabled_during_help.push_back(idle_display().enabled);
    });
    ctx::STATUS_MESSAGE = "";
    ctx::MODEL_NAME = "VeltoForm";
    rt::set_idle_procedure(VPM_IDLE);
  }
  ~VpmIdleTest() override {
    idle_display() = IdleDisplay{};
    set_free_memory_source({});
    set_choice_help({});
    ctx::STATUS_MESSAGE = "";
    ctx::MODEL_NAME = "";
  }

  // Opens a full screen in colour 3F with one field, waits there `idle` hundredths without a key,
  // then Esc; returns what the user saw when Esc was read.
  rt::CellGrid wait_on(rt::ScreenField field, int idle) {
    rt::open_screen({.colour = 0x3F, .fields = {field}});
    keys().no_key_for(idle).key(key::kEsc);
    rt::accept();
    rt::close_screen();
    return keys().seen().back();
  }
  static std::string text(const rt::CellGrid& g, int row, int col, int width) {
    return rt::HeadlessDriver::text_of(g, row, col, width);
  }

  std::vector<std::string> help_labels;
  std::vector<bool> enabled_during_help;
};

TEST_F(VpmIdleTest, ShowsTheStatusMessageAndFreeMemoryWhereConfigured) {
  ctx::STATUS_MESSAGE = "Adding a new record";
  idle_display().memory_row = 22;
  idle_display().memory_colour = 0x4E;
  const rt::CellGrid g = wait_on(rt::pause_field(1, 1), 60);
  EXPECT_EQ(text(g, 22, 38, 30), "Adding a new record" + std::string(11, ' '));
  EXPECT_EQ(g[21][37].attr, 0x3F);  // colour 99 keeps the current colour
  EXPECT_EQ(text(g, 22, 68, 13), "Mem 123456k  ");
  EXPECT_EQ(g[21][67].attr, 0x4E);
  EXPECT_TRUE(help_labels.empty());  // not a menu
}

// A notice naming a character the code page lacks shows the character itself while the status
// message holds it; ending it gives back the message it replaced, unless another was set since.
TEST_F(VpmIdleTest, AStatusNoticeShowsTheCharacterItNames) {
  ctx::STATUS_MESSAGE = "Adding a new record";
  show_status_notice("Character not available: \u0141");
  show_status_notice("Character not available: \u65E5");
  EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), "Character not available: ?");
  rt::CellGrid g = wait_on(rt::pause_field(1, 1), 60);
  EXPECT_EQ(text(g, 22, 38, 30), "Character not available: \u65E5" + std::string(4, ' '));
  EXPECT_EQ(g[21][63].attr, 0x3F);
  show_status_notice("");
  EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), "Adding a new record");

  show_status_notice("Character not available: \u0141");
  ctx::STATUS_MESSAGE = "Editing an existing record";
  g = wait_on(rt::pause_field(1, 1), 60);
  EXPECT_EQ(text(g, 22, 38, 30), "Editing an existing record    ");
  show_status_notice("");
  EXPECT_EQ(ctx::STATUS_MESSAGE.clip(), "Editing an existing record");

  // A blank status message (a memory form's) is not drawn: the notice is wiped when it ends.
  ctx::STATUS_MESSAGE = "";
  show_status_notice("Character not available: \u0141");
  VPM_IDLE();
  EXPECT_EQ(screen.text(22, 38, 26), "Character not available: \u0141");
  show_status_notice("");
  EXPECT_TRUE(ctx::STATUS_MESSAGE.blank());
  EXPECT_EQ(screen.text(22, 38, 30), std::string(30, ' '));
}

TEST_F(VpmIdleTest, NothingBeforeHalfASecondNorWhenSwitchedOff) {
  ctx::STATUS_MESSAGE = "Editing an existing record";
  idle_display().memory_row = 22;
  const rt::CellGrid early = wait_on(rt::pause_field(1, 1), 40);
  EXPECT_EQ(text(early, 22, 38, 43), std::string(43, ' '));

  idle_display().enabled = false;
  const rt::CellGrid off = wait_on(rt::pause_field(1, 1), 200);
  EXPECT_EQ(text(off, 22, 38, 43), std::string(43, ' '));
}

TEST_F(VpmIdleTest, ABlankStatusAndAMissingFigureDrawNothing) {
  idle_display().memory_row = 22;
  set_free_memory_source([] { return -1; });
  rt::open_screen({.fields = {rt::text(22, 1, std::string(80, '-')), rt::pause_field(1, 1)}});
  keys().no_key_for(60).key(key::kEsc);
  rt::accept();
  EXPECT_EQ(text(keys().seen().back(), 22, 1, 80), std::string(80, '-'));
  rt::close_screen();
}

TEST_F(VpmIdleTest, TheMemoryFigureStopsAtTheDisplaysEdge) {
  idle_display().memory_row = 5;
  idle_display().memory_col = 74;
  set_free_memory_source([] { return 98765432; });
  const rt::CellGrid g = wait_on(rt::pause_field(1, 1), 60);
  EXPECT_EQ(text(g, 5, 74, 7), "Mem 987");
}

TEST_F(VpmIdleTest, OnAMenuShowsTheHighlightedItemsHelpWithTheDisplayOff) {
  ctx::MODEL_NAME = "VeltoMenu";
  rt::open_screen({.fields = {rt::menu_field(1, 1), rt::menu_item(1, 1, "One"),
                              rt::menu_item(2, 1, "Two"), rt::menu_item(3, 1, "Three")}});
  keys().no_key_for(60).key(key::kDown).no_key_for(60).key(key::kEsc);
  rt::accept();
  rt::close_screen();
  EXPECT_EQ(help_labels, (std::vector<std::string>{"Choice1", "Choice2"}));
  EXPECT_EQ(enabled_during_help, (std::vector<bool>{false, false}));
  EXPECT_TRUE(idle_display().enabled);

  help_labels.clear();
  ctx::MODEL_NAME = "VeltoTable";
  wait_on(rt::menu_field(1, 1), 60);
  EXPECT_TRUE(help_labels.empty());
}

TEST(FreeMemoryTest, WithoutASourceReadsThisMachine) {
  EXPECT_GT(free_memory_kb(), 0);  // this machine's /proc/meminfo
}

}  // namespace
