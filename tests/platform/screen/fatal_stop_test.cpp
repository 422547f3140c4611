// The fatal stop: its window with the whole text, its two answers, its log line and what it
// writes to stderr once the terminal is back.
#include "platform/screen/fatal_stop.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/headless_driver.h"
#include "platform/screen/headless_fixture.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/error.h"

namespace rt {
namespace {

struct Quit {};

std::string read_all(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FatalStopTest : public testing::HeadlessTest {
 protected:
  FatalStopTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ordyle-stop-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    log = dir / "ordyle.log";
    install_fatal_stop({.restore =
                            [this] {
                              ++quits;
                              throw Quit{};  // stands for ending the program
                            },
                        .log = log,
                        .program = "ordyle 9.8.7"});
  }
  ~FatalStopTest() override {
    install_fatal_stop({});  // forgets this test's stops
    std::filesystem::remove_all(dir);
  }

  // A row of the display as the user saw it at the last key read.
  std::string seen_row(int row) {
    return HeadlessDriver::text_of(keys().seen().back(), row, 1, kCols);
  }

  std::filesystem::path dir;
  std::filesystem::path log;
  int quits = 0;
};

// `text` centred in the 66 columns inside the window's margins.
std::string centred_for_test(const std::string& text) {
  const size_t left = (66 - text.size()) / 2;
  return std::string(left, ' ') + text + std::string(66 - left - text.size(), ' ');
}

TEST_F(FatalStopTest, EnterContinuesWithTheScreenAsItWas) {
  show(12, 1, std::string(80, 'x'), 0x07);
  const CellGrid before = cells();
  // Keys before the first wait are typed ahead: 'a' is read, 'b' waits for after the stop.
  keys().keys({'a', 'b'}).no_key_for(1).keys({'q', key::f(3), key::kEnter});  // others ignored
  keys().no_key_for(1).key('z');
  ask_key();  // 'a'
  post_last_key(key::kCtrlEsc);

  fatal("File Error: CON: RECORD NOT FOUND");

  EXPECT_EQ(quits, 0);
  EXPECT_EQ(keys().keys_left(), 1u);
  EXPECT_EQ(cells(), before);
  EXPECT_EQ(last_key(), key::kCtrlEsc);
  // What the user saw: a window of rows 9..15, columns 6..75.
  EXPECT_EQ(seen_row(10).substr(5, 70), "  " + centred_for_test("Program Stop") + "  ");
  EXPECT_EQ(seen_row(12).substr(5, 70),
            "  " + centred_for_test("File Error: CON: RECORD NOT FOUND") + "  ");
  EXPECT_EQ(seen_row(14).substr(5, 70),
            "  " + centred_for_test("Press Esc to quit program, Enter to continue") + "  ");
  EXPECT_EQ(keys().seen().back()[11][40].attr, 0x4F);
  EXPECT_EQ(seen_row(12).substr(0, 5), "xxxxx");  // beside the window
  EXPECT_EQ(ask_key(), 'b');
  EXPECT_EQ(ask_key(), 'z');
}

TEST_F(FatalStopTest, ALongTextIsShownWholeOverAsManyLinesAsItNeeds) {
  const std::string text =
      "File Error: CONTACTS: /home/someone/.local/share/ordyle/DATA/CON_0001.DAT: not a data "
      "file of this program (file is not a database)";
  const std::vector<std::string> lines = wrap_text(text, 66);
  ASSERT_EQ(lines.size(), 3u);
  keys().no_key_for(1).key(key::kEnter);
  fatal(text);

  // Three lines of text: the window has rows 8..16, the text on rows 11..13 from column 8.
  EXPECT_EQ(seen_row(9).substr(5, 70), "  " + centred_for_test("Program Stop") + "  ");
  for (int i = 0; i < 3; ++i) {
    const std::string& line = lines[static_cast<size_t>(i)];
    EXPECT_EQ(seen_row(11 + i).substr(5, 70),
              "  " + line + std::string(66 - line.size(), ' ') + "  ");
  }
  EXPECT_EQ(seen_row(15).substr(5, 70),
            "  " + centred_for_test("Press Esc to quit program, Enter to continue") + "  ");
  const CellGrid& seen = keys().seen().back();
  EXPECT_EQ(seen[6][5].attr, 0x07);   // row 7: above the window
  EXPECT_EQ(seen[7][5].attr, 0x4F);   // row 8, its first
  EXPECT_EQ(seen[15][5].attr, 0x4F);  // row 16, its last
  EXPECT_EQ(seen[16][5].attr, 0x07);
}

TEST_F(FatalStopTest, ATextTallerThanTheDisplayEndsInDotsOnTheLastRowLeft) {
  std::string text;
  for (int i = 0; i < 400; ++i) text += "word" + std::to_string(i % 10) + " ";
  keys().no_key_for(1).key(key::kEnter);
  fatal(text);
  // 19 lines of text fill the display with the window's six other rows.
  EXPECT_EQ(seen_row(2).substr(5, 70), "  " + centred_for_test("Program Stop") + "  ");
  EXPECT_EQ(seen_row(4).substr(7, 5), "word0");
  const std::string last = seen_row(22).substr(7, 66);
  EXPECT_EQ(last.substr(last.find_last_not_of(' ') - 2, 3), "...");
  EXPECT_EQ(seen_row(24).substr(7, 66),
            centred_for_test("Press Esc to quit program, Enter to continue"));
}

TEST(WrapText, BreaksAtBlanksAndCutsWordsLongerThanALine) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"", 10, {""}},
      {"short", 10, {"short"}},
      {"exactly 10", 10, {"exactly 10"}},
      {"one two three four", 9, {"one two", "three", "four"}},
      {"  blanks   between  ", 20, {"blanks between"}},
      {"a /very/long/path/name b", 8, {"a", "/very/lo", "ng/path/", "name b"}},
      {"abcdefghij", 5, {"abcde", "fghij"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrap_text(c.text, c.width), c.lines) << c.text;
}

TEST_F(FatalStopTest, EachStopIsAppendedToTheLogWithDateProgramAndVersion) {
  screen.clock().set_date(date(22, 12, 2026));
  screen.clock().set_time(make_time(14, 3, 5));
  keys().no_key_for(1).key(key::kEnter).no_key_for(1).key(key::kEnter);
  fatal("File Error: CONTACTS: disk is full");
  fatal(utf8_to_cp437("Zip list: Café.txt cannot be read"));
  EXPECT_EQ(read_all(log),
            "2026-12-22 14:03:05 ordyle 9.8.7 Program Stop: File Error: CONTACTS: disk is full\n"
            "2026-12-22 14:03:05 ordyle 9.8.7 Program Stop: Zip list: Café.txt cannot be read\n");
}

TEST_F(FatalStopTest, EscRestoresTheTerminalThenWritesTheStopsToStderrAndEnds) {
  EXPECT_EXIT(
      {
        install_fatal_stop({.restore = [] { std::fputs("[terminal restored]\n", stderr); },
                            .log = log,
                            .program = "ordyle 9.8.7"});
        keys().no_key_for(1).key(key::kEnter).no_key_for(1).key(key::kEsc);
        fatal("File Error: CONTROL: RECORD NOT FOUND");
        fatal("File Error: CONTACTS: disk is full");
      },
      ::testing::ExitedWithCode(1),
      "^\\[terminal restored\\]\n"
      "Program Stop: File Error: CONTROL: RECORD NOT FOUND\n"
      "Program Stop: File Error: CONTACTS: disk is full\n"
      "\\(logged in .*ordyle.log\\)\n$");
}

TEST_F(FatalStopTest, StopsTheUserWentOnAfterAreReportedOnceAtTheEnd) {
  keys().no_key_for(1).key(key::kEnter);
  fatal("File Error: ZIP: not a data file of this program");
  ::testing::internal::CaptureStderr();
  report_program_stops();
  report_program_stops();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Program Stop: File Error: ZIP: not a data file of this program\n"
            "(logged in " +
                log.string() + ")\n");
}

TEST_F(FatalStopTest, ALogThatIsALinkIsNotFollowedAndTheReportSaysSo) {
  const std::filesystem::path target = dir / "elsewhere";
  std::ofstream(target) << "kept\n";
  std::filesystem::create_symlink(target, log);
  keys().no_key_for(1).key(key::kEnter);
  fatal("File Error: CFG: RECORD NOT FOUND");
  EXPECT_EQ(read_all(target), "kept\n");
  ::testing::internal::CaptureStderr();
  report_program_stops();
  const std::string report = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("(not logged in " + log.string() + ": "), std::string::npos) << report;
}

TEST_F(FatalStopTest, TheAnswerIsNotATypedAheadKeyAndRunsNoIdleProcedure) {
  int idles = 0;
  set_idle_procedure([&] { ++idles; });
  // 'x' arrives while the list waits out its locate delay: read ahead. 'y' and Enter are typed
  // before the window shows; after a pause, Enter answers it.
  keys().no_key_for(10).keys({'x', 'y', key::kEnter}).no_key_for(200).keys({key::kEnter, 'z'});
  ASSERT_TRUE(wait_for_key(50));
  fatal("File Error: CON: RECORD NOT FOUND");
  EXPECT_EQ(quits, 0);
  EXPECT_EQ(idles, 0);
  // The keys typed before the stop are still the program's, in their order.
  EXPECT_EQ(ask_key(), 'x');
  EXPECT_EQ(ask_key(), 'y');
  EXPECT_EQ(ask_key(), key::kEnter);
  EXPECT_EQ(ask_key(), 'z');
}

TEST_F(FatalStopTest, EscQuitsTheProgram) {
  keys().no_key_for(1).key(key::kEsc);
  EXPECT_THROW(fatal("Screen closed when no screen is open"), Quit);
  EXPECT_EQ(quits, 1);
}

TEST_F(FatalStopTest, WithoutAScreenItQuitsAtOnce) {
  stop_screen();
  keys().key(key::kEnter);
  EXPECT_THROW(fatal("Out of memory"), Quit);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(keys().keys_left(), 1u);
  EXPECT_NE(read_all(log).find("Program Stop: Out of memory"), std::string::npos);
  start_screen(keys());
}

}  // namespace
}  // namespace rt
