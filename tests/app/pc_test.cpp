// Start-up and exit: the report work file's name, the default printer, the whole run to the exit.
#include "app/pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "data/cfg.h"
#include "data/context.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/system/home.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/print_setup.h"

namespace {

namespace key = rt::key;

class PcTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    cfm_reset();  // PC registers the files itself
  }
  // Esc leaves the main menu, Enter confirms " Exit this Program Please ".
  void script_exit() { keys().key(key::kEsc).key(key::kEnter); }

  // Makes a small file under the program home; home_path() turns the DOS name into a path on the
  // disk.
  static void touch(const std::string& dos_name) { std::ofstream(rt::home_path(dos_name)) << "x"; }

  // Rewrites the report configuration record with slot `slot` as default and a name per slot.
  static void configure_printers(const std::string& slot) {
    // The record is read first because put() writes back the one last read. Each slot gets its own
    // name and port, so that a mix-up between slots shows in the result.
    CFG::FILE.get(1u);
    ASSERT_EQ(rt::error_code(), 0);
    CFG::PRINTER = slot;
    CFG::NAME_A = "Alpha";
    CFG::PORT_A = "LPT1";
    CFG::NAME_B = "Bravo";
    CFG::PORT_B = "LPT2";
    CFG::NAME_C = "Charlie";
    CFG::PORT_C = "LPT3";
    CFG::NAME_D = "Delta";
    CFG::PORT_D = "LPT4";
    CFG::FILE.put();
    ASSERT_EQ(rt::error_code(), 0);
    // Closed so that PC() opens the file itself and reads the new values from the disk.
    CFG::FILE.close();
  }
};

TEST_F(PcTest, WorkFileNameIsDrawnAgainWhileTheNameIsTaken) {
  rt::set_random_seed(7);
  std::vector<std::string> drawn;
  // With the same seed the generator gives the same numbers again, so these are the names
  // draw_work_file_name() will try. The first five are taken, which leaves the sixth, provided
  // that it differs from them.
  for (int i = 0; i < 6; ++i) drawn.push_back("RP3" + std::to_string(rt::random(1000, 9999)) + ".TMP");
  for (int i = 0; i < 5; ++i) touch(drawn[i]);

  rt::set_random_seed(7);
  EXPECT_EQ(draw_work_file_name(), drawn[5]);
}

TEST_F(PcTest, DefaultPrinterSlotFollowsTheConfiguredLetter) {
  struct Case {
    const char* letter;
    const char* printer;
    const char* port;
  };
  // Slot D is also the fallback: a blank or an unknown letter such as x ends up there.
  const Case cases[] = {
      {"A", "Alpha", "LPT1"}, {"B", "Bravo", "LPT2"}, {"C", "Charlie", "LPT3"},
      {"D", "Delta", "LPT4"}, {" ", "Delta", "LPT4"}, {"x", "Delta", "LPT4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("slot '") + c.letter + "'");
    configure_printers(c.letter);
    // Each pass runs PC() anew, and PC() registers the files, so the registration of the previous
    // pass is undone first.
    cfm_reset();
    new_screen();
    script_exit();
    PC();
    EXPECT_EQ(rt::clip(reports::RPT_PRINTER.str()), c.printer);
    EXPECT_EQ(rt::clip(reports::RPT_PORT.str()), c.port);
  }
}

TEST_F(PcTest, ConfigurationFileWithoutARecordGetsABlankOneAndNoPrinter) {
  CFG::FILE.get(1u);
  ASSERT_EQ(rt::error_code(), 0);
  // Removes the record just read and leaves the file in place with no records, which is a
  // different case from a missing file.
  CFG::FILE.erase();
  CFG::FILE.close();

  script_exit();
  PC();
  EXPECT_EQ(rt::clip(reports::RPT_PRINTER.str()), "");
  EXPECT_EQ(rt::clip(reports::RPT_PORT.str()), "");
  CFG::FILE.get(1u);
  EXPECT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CFG::FILE.records(), 1u);
}

TEST_F(PcTest, RunSetsTheGlobalsAndAliasesAndExitRemovesTheWorkFile) {
  script_exit();
  PC();
  EXPECT_EQ(ctx::ACTION_MESSAGES[ctx::kAdding].str(), "     Adding a new record      ");
  EXPECT_EQ(ctx::ACTION_MESSAGES[ctx::kKeyExists].str(), "   This key already exists    ");
  EXPECT_EQ(rt::aliased(key::f(2)), key::kCtrlEnter);
  EXPECT_EQ(rt::aliased(key::f(7)), key::kCtrlEsc);
  EXPECT_EQ(rt::aliased(key::f(1)), key::kHelp);
  const std::string work = rt::clip(reports::RPT_FILE.str());
  EXPECT_EQ(work.substr(0, 3), "RP3");
  EXPECT_FALSE(std::filesystem::exists(rt::home_path(work)));

  // The run is already over, but RPT_FILE still holds the name. A file is put there and PROGEXIT()
  // called directly, to show that it deletes an existing work file.
  touch(work);
  PROGEXIT();
  EXPECT_FALSE(std::filesystem::exists(rt::home_path(work)));
}

TEST_F(PcTest, EscOnTheExitScreenGoesBackToTheMainMenu) {
  // Four keys in all: Esc leaves the menu, Esc declines the exit, then script_exit() leaves the
  // menu again and confirms.
  keys().key(key::kEsc).key(key::kEsc);  // leave the menu, then decline the exit
  script_exit();
  PC();
  EXPECT_EQ(keys().keys_left(), 0u);  // the main menu ran again and took the last two keys
}

}  // namespace
