// Going on after the Program Stop of a damaged data file: neither a list nor a form opens over
// it (typing there could never be saved), and the keys typed meanwhile still count.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/app_fixture.h"
#include "data/context.h"
#include "platform/screen/fatal_stop.h"
#include "platform/screen/headless_driver.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/registry/registry.h"

namespace {

namespace key = rt::key;

struct Quit {};

class DamagedFileTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    std::ofstream(dir() / "DATA" / "CON_0001.DAT", std::ios::binary)
        << std::string(16384, 'x');  // not a database
    rt::install_fatal_stop({.restore =
                                [this] {
                                  ++quits;
                                  throw Quit{};
                                },
                            .log = dir() / "ordyle.log",
                            .program = "ordyle"});
  }
  void TearDown() override {
    rt::install_fatal_stop({});
    rt::set_fatal_handler(nullptr);
    ctx::REQUEST = ctx::kNone;
    AppTest::TearDown();
  }

  int screens_with(const std::string& text) {
    int n = 0;
    for (const rt::CellGrid& grid : keys().seen()) {
      for (int row = 1; row <= rt::kRows; ++row) {
        if (rt::HeadlessDriver::text_of(grid, row, 1, rt::kCols).find(text) != std::string::npos) {
          ++n;
          break;
        }
      }
    }
    return n;
  }

  int quits = 0;
};

TEST_F(DamagedFileTest, TheListAndTheFormEndAfterTheStopAndTheKeyTypedAheadIsKept) {
  ONLY_ON_SQLITE("a data file damaged on the disk");
  struct Case {
    const char* procedure;
    uint8_t request;
  };
  for (const Case& c : {Case{"CONTU", ctx::kNone}, Case{"CONF", ctx::kAdd}}) {
    SCOPED_TRACE(c.procedure);
    new_screen();
    ctx::REQUEST = c.request;
    // Esc typed before the stop shows must not answer it; Enter, typed after, goes on.
    keys().key(key::kEsc).no_key_for(1).key(key::kEnter).no_key_for(1).key('z');
    ui::call_procedure(c.procedure);

    EXPECT_EQ(quits, 0);
    EXPECT_EQ(rt::open_screen_count(), 0);
    EXPECT_EQ(ctx::REQUEST, c.request);  // nothing carried out
    EXPECT_GE(screens_with("File Error: CONTACTS: "), 1);
    EXPECT_EQ(screens_with("Contact Form"), 0);
    EXPECT_EQ(rt::ask_key(), key::kEsc);
    EXPECT_EQ(rt::ask_key(), 'z');
    EXPECT_EQ(keys().runouts(), 0);
  }
}

}  // namespace
