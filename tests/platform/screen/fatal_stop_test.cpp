// The fatal stop window and its two answers.
#include "platform/screen/fatal_stop.h"

#include <gtest/gtest.h>

#include "platform/screen/display.h"
#include "platform/screen/headless_driver.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"

namespace rt {
namespace {

struct Quit {};

class FatalStopTest : public testing::HeadlessTest {
 protected:
  FatalStopTest() {
    install_fatal_stop([this] {
      ++quits;
      throw Quit{};  // stands for ending the program
    });
  }
  int quits = 0;
};

// `text` centred in the 66 columns inside the window's margins.
std::string centred_for_test(const std::string& text) {
  const size_t left = (66 - text.size()) / 2;
  return std::string(left, ' ') + text + std::string(66 - left - text.size(), ' ');
}

// A row of the display as the user saw it at the last key read.
std::string seen_row(const HeadlessDriver& d, int row) {
  return HeadlessDriver::text_of(d.seen().back(), row, 1, kCols);
}

TEST_F(FatalStopTest, EnterContinuesWithTheScreenAsItWas) {
  show(12, 1, std::string(80, 'x'), 0x07);
  const CellGrid before = cells();
  keys().keys({'a', 'q', key::f(3), key::kEnter});  // other keys are ignored
  keys().key('z');
  ask_key();  // 'a'
  post_last_key(key::kCtrlEsc);

  fatal("File Error: CON: RECORD NOT FOUND");

  EXPECT_EQ(quits, 0);
  EXPECT_EQ(keys().keys_left(), 1u);
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(last_key(), key::kCtrlEsc);
  // What the user saw: a window of rows 9..15, columns 6..75.
  const HeadlessDriver& d = keys();
  EXPECT_EQ(seen_row(d, 10).substr(5, 70), "  " + centred_for_test("Program Stop") + "  ");
  EXPECT_EQ(seen_row(d, 12).substr(5, 70),
            "  " + centred_for_test("File Error: CON: RECORD NOT FOUND") + "  ");
  EXPECT_EQ(seen_row(d, 14).substr(5, 70),
            "  " + centred_for_test("Press Esc to quit program, Enter to continue") + "  ");
  EXPECT_EQ(d.seen().back()[11][40].attr, 0x4F);
  EXPECT_EQ(seen_row(d, 12).substr(0, 5), "xxxxx");  // beside the window
}

TEST_F(FatalStopTest, EscQuitsTheProgram) {
  keys().key(key::kEsc);
  EXPECT_THROW(fatal("Screen closed when no screen is open"), Quit);
  EXPECT_EQ(quits, 1);
}

TEST_F(FatalStopTest, WithoutAScreenItQuitsAtOnce) {
  stop_screen();
  keys().key(key::kEnter);
  EXPECT_THROW(fatal("Out of memory"), Quit);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(keys().keys_left(), 1u);
  start_screen(keys());
}

}  // namespace
}  // namespace rt
