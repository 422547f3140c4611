// The file status viewer: its layout and colours, the file and procedure rows, scrolling, the
// active table, and leaving the manager's tables as they were.
#include "data/cfm_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cfm_fixture.h"
#include "data/cfm_memory.h"
#include "data/con.h"
#include "data/var.h"
#include "data/zip.h"
#include "platform/screen/display.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/screen/screen_desc.h"

namespace {

using rt::HeadlessDriver;
using Texts = std::vector<std::string>;
namespace key = rt::key;

class CfmMonitorTest : public CfmTest {
 protected:
  void SetUp() override {
    CfmTest::SetUp();
    set_cfm_memory_source([] { return CfmMemory{123456789, 5432100}; });
  }
  void TearDown() override {
    set_cfm_memory_source({});
    CfmTest::TearDown();
  }

  // Runs the viewer on `keys` (Esc ends it) and keeps what the user saw before each key.
  void run(std::initializer_list<int> keys) {
    screen_.driver().keys(keys).key(key::kEsc);
    CFM_MONITOR();
    seen_ = screen_.driver().seen();
  }
  // The columns of file box row `row` as shown before key `step`, joined with "|".
  std::string file_row(size_t step, int row) const {
    const rt::CellGrid& g = seen_.at(step);
    return HeadlessDriver::text_of(g, row, 4, 12) + "|" + HeadlessDriver::text_of(g, row, 18, 3) +
           "|" + HeadlessDriver::text_of(g, row, 24, 2) + "|" +
           HeadlessDriver::text_of(g, row, 27, 4) + "|" + HeadlessDriver::text_of(g, row, 32, 6) +
           "|" + HeadlessDriver::text_of(g, row, 39, 12) + "|" +
           HeadlessDriver::text_of(g, row, 52, 2);
  }
  std::string proc_row(size_t step, int row) const {
    return HeadlessDriver::text_of(seen_.at(step), row, 62, 12) + "|" +
           HeadlessDriver::text_of(seen_.at(step), row, 75, 2);
  }
  std::string cells(size_t step, int row, int col, int width) const {
    return HeadlessDriver::text_of(seen_.at(step), row, col, width);
  }
  uint8_t attr(size_t step, int row, int col) const {
    return seen_.at(step)[row - 1][col - 1].attr;
  }
  // The row on which the file box shows `label` before key `step`, 0 when it is not shown.
  int row_of(size_t step, const std::string& label) const {
    for (int row = 6; row <= 16; ++row)
      if (cells(step, row, 4, 12) == rt::String<12>(label).str()) return row;
    return 0;
  }

  rt::HeadlessScreen screen_;
  std::vector<rt::CellGrid> seen_;
};

TEST_F(CfmMonitorTest, ScreenShowsTitleMemoryHeadingsExplanationAndKeyLine) {
  rt::show(1, 1, "status line of the caller");
  run({});
  EXPECT_EQ(cells(0, 1, 1, 25), "status line of the caller");
  EXPECT_EQ(cells(0, 2, 26, 30), "▌Velto CFM File Status Viewer▐");
  EXPECT_EQ(attr(0, 2, 27), 0x3F);
  EXPECT_EQ(attr(0, 2, 33), 0x3E);
  EXPECT_EQ(attr(0, 2, 37), 0x3F);
  EXPECT_EQ(attr(0, 2, 2), 0x0F);
  EXPECT_EQ(cells(0, 3, 1, 80),
            " Conv. Memory:    123,456.8k  Linux VM Memory:     5432.1k  Total:   128888.9k  ");
  EXPECT_EQ(cells(0, 5, 1, 80),
            " █ File Label   Create F# Stat Pntr   Opening Proc Lvl   █ █ Procedure    Lvl █ ");
  EXPECT_EQ(cells(0, 4, 2, 16), "▄▄ File Status ▄");
  EXPECT_EQ(cells(0, 17, 2, 57), rt::run("▀", 57));
  EXPECT_EQ(cells(0, 16, 60, 20), "█" + std::string(18, ' ') + "█");

  EXPECT_EQ(cells(0, 18, 3, 75),
            "These two tables display the current status of all files setup for use with");
  EXPECT_EQ(cells(0, 19, 3, 72),
            "the VeltoCFM (Conditional File Management) system.  The 'Create' column ");
  EXPECT_EQ(cells(0, 22, 3, 72),
            "successfully, now closed; Unk = Unknown (never opened); Open = in use.  ");
  EXPECT_EQ(cells(0, 24, 3, 57), "value.  The Proc Table shows the current procedure chain.");
  const struct {
    int row, col;
    uint8_t attr;
  } colours[] = {
      {18, 3, 0x0A},  {19, 3, 0x0A},  {19, 7, 0x0F},  {19, 12, 0x0E}, {19, 16, 0x0A},
      {20, 65, 0x0E}, {20, 68, 0x0A}, {21, 62, 0x0B}, {21, 64, 0x0A}, {22, 29, 0x0B},
      {22, 59, 0x0B}, {23, 30, 0x0B}, {23, 34, 0x0A}, {25, 1, 0x2F},  {25, 80, 0x2F},
  };
  for (const auto& c : colours)
    EXPECT_EQ(attr(0, c.row, c.col), c.attr) << "row " << c.row << " column " << c.col;
  EXPECT_EQ(cells(0, 25, 1, 80),
            "    ←→ = Switch Tables ↑↓ = Scroll Table  Esc = Return to "
            "calling procedure     ");
}

TEST_F(CfmMonitorTest, FileRowsShowEachStatus) {
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", level, "CONTU");
  for (int n = 1; n <= 3; ++n) {
    CON::REC.clear();
    CON::NUMBER = n;
    CON::FILE.add();
  }
  CON::FILE.get(2u);
  CFM_CHECK(VAR::FILE, "VARIABLE", level, "CONTU");  // missing: in use, closed
  CFM_CHECK(ZIP::FILE, "zip", level, "CONTU");
  CFM_EXIT("CONTU", level);
  CFM_INIT("CONF");
  CON::FILE.share();  // behind the manager's back
  run({});

  const struct {
    const char* label;
    const char* row;
  } cases[] = {
      {"CONTACTS", "CONTACTS    |Yes| 1|ERR |     0|Non-CFM Open|  "},
      {"CFG", "CFG         |Yes|12|Unk |   N/A|            |  "},
      {"RP3TOKN", "RP3TOKN     |No | 6|Unk |   N/A|            |  "},
  };
  for (const auto& c : cases) {
    const int row = row_of(0, c.label);
    ASSERT_NE(row, 0) << c.label;
    EXPECT_EQ(file_row(0, row), c.row);
  }
  // VARIABLE was known and given up with its activation: opened once, now closed.
  EXPECT_EQ(file_row(0, row_of(0, "VARIABLE")), "VARIABLE    |No | 7| OK |   N/A|            |  ");
}

TEST_F(CfmMonitorTest, FileInUseShowsItsOpenerAndPointer) {
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", level, "CONTU");
  CFM_INIT("CONTU");
  for (int n = 1; n <= 3; ++n) {
    CON::REC.clear();
    CON::NUMBER = n;
    CON::FILE.add();
  }
  CON::FILE.get(2u);
  run({});
  EXPECT_EQ(file_row(0, row_of(0, "CONTACTS")), "CONTACTS    |Yes| 1|Open|     2|CONTU       |1 ");
  EXPECT_EQ(proc_row(0, 6), "PC          |1 ");
  EXPECT_EQ(proc_row(0, 7), "CONTU       |1 ");
  EXPECT_EQ(proc_row(0, 8), "CONTU       |2 ");
  EXPECT_EQ(proc_row(0, 9), "            |  ");
}

TEST_F(CfmMonitorTest, DownAndUpScrollTheFileBoxOfThirteenFiles) {
  ZIP::FILE.create();
  ZIP::FILE.share();  // the last file by label, out of view at first
  run({key::kUp, key::kDown, key::kDown, key::kDown, key::kUp});
  // Before each key: 0 start, 1 after Up, 2 after Down, 3 after Down, 4 after Down.
  EXPECT_EQ(cells(0, 6, 4, 12), "CFG         ");
  EXPECT_EQ(cells(0, 16, 4, 12), "VHL_HELP    ");
  EXPECT_EQ(cells(0, 6, 58, 1), "█");
  EXPECT_EQ(cells(0, 16, 58, 1), "↓");
  EXPECT_EQ(attr(0, 16, 58), 0x1F);
  EXPECT_EQ(cells(1, 6, 4, 12), "CFG         ");  // Up at the top does nothing
  EXPECT_EQ(cells(2, 6, 4, 12), "CODES       ");
  EXPECT_EQ(cells(2, 16, 4, 12), "XME         ");
  EXPECT_EQ(cells(2, 6, 58, 1), "↑");
  EXPECT_EQ(attr(2, 6, 58), 0x1F);
  EXPECT_EQ(cells(2, 16, 58, 1), "↓");
  EXPECT_EQ(cells(3, 6, 4, 12), "CONTACTS    ");
  EXPECT_EQ(file_row(3, 16), "ZIP         |Yes| 8|ERR |     0|Non-CFM Open|  ");
  EXPECT_EQ(cells(3, 16, 58, 1), "█");
  EXPECT_EQ(cells(4, 6, 4, 12), "CONTACTS    ");  // Down at the end does nothing
  for (int row = 6; row <= 16; ++row)             // every row scrolled with its columns intact
    EXPECT_EQ(cells(3, row, 2, 1), "█") << row;
  // The box with its one procedure did not move: nothing above, nothing below.
  EXPECT_EQ(proc_row(3, 6), "PC          |1 ");
  EXPECT_EQ(cells(3, 6, 79, 1), "█");
  EXPECT_EQ(cells(3, 16, 79, 1), "█");
}

TEST_F(CfmMonitorTest, LeftAndRightSwitchTheActiveTableAndItsScrolling) {
  for (int i = 0; i < 12; ++i) CFM_INIT("P" + std::to_string(i));  // 13 activations with PC
  run({key::kRight, key::kDown, key::kLeft, key::kRight, key::kUp});
  EXPECT_EQ(cells(0, 4, 48, 8), "▌Active▐");
  EXPECT_EQ(attr(0, 4, 48), 0x2F);
  EXPECT_EQ(cells(0, 4, 69, 8), "▄▄▄▄▄▄▄▄");
  EXPECT_EQ(attr(0, 4, 69), 0x0F);
  EXPECT_EQ(cells(0, 16, 79, 1), "↓");

  EXPECT_EQ(cells(1, 4, 48, 8), "▄▄▄▄▄▄▄▄");
  EXPECT_EQ(cells(1, 4, 69, 8), "▌Active▐");
  EXPECT_EQ(attr(1, 4, 69), 0x2F);
  EXPECT_EQ(proc_row(2, 6), "P0          |1 ");  // Down moved the procedure box
  EXPECT_EQ(proc_row(2, 16), "P10         |1 ");
  EXPECT_EQ(cells(2, 6, 79, 1), "↑");
  EXPECT_EQ(cells(2, 6, 4, 12), "CFG         ");  // and not the file box
  EXPECT_EQ(cells(3, 4, 48, 8), "▌Active▐");
  EXPECT_EQ(proc_row(5 - 1, 6), "P0          |1 ");
  EXPECT_EQ(proc_row(5, 6), "PC          |1 ");  // Up after switching back
}

TEST_F(CfmMonitorTest, EscRestoresTheDisplayAndTheTablesAndEmptiesTheSaveTable) {
  const int level = CFM_INIT("CONTU");
  CFM_CHECK(CON::FILE, "CONTACTS", level, "CONTU");
  CFM_CHECK(ZIP::FILE, "zip", level, "CONTU");
  CFM_INIT("CONF");
  Q_CFM_Use.sort(cfm_use_proc);  // an order the viewer does not use
  Q_CFM_Use.get(2);
  Q_CFM_Proc.get(2);
  Q_CFM_File.get(5);
  Q_CFM_Save.entry = CfmSave{rt::String<12>("X"), rt::String<2>("1"), 1, 7};
  Q_CFM_Save.add();
  rt::show(10, 10, "the calling screen");
  const std::string before = screen_.row_text(10) + screen_.row_text(25);
  const Texts uses_before = uses();
  const std::string use_entry = Q_CFM_Use.entry.label.str();

  run({key::kDown, key::kRight});
  EXPECT_EQ(screen_.row_text(10) + screen_.row_text(25), before);
  EXPECT_EQ(uses(), uses_before);
  EXPECT_EQ(Q_CFM_Use.current(), 2u);
  EXPECT_EQ(Q_CFM_Use.entry.label.str(), use_entry);
  EXPECT_EQ(Q_CFM_Proc.current(), 2u);
  EXPECT_EQ(Q_CFM_Proc.entry.proc.clip(), "CONTU");
  EXPECT_EQ(Q_CFM_File.current(), 5u);
  EXPECT_EQ(Q_CFM_File.entry.label.clip(), "FIL");
  EXPECT_EQ(Q_CFM_Save.count(), 0u);
  EXPECT_TRUE(CON::FILE.is_open());
}

TEST(CfmMemoryTest, FiguresComeFromTheProcFileSystem) {
  const CfmMemory m = cfm_memory();
  EXPECT_GT(m.available, 0u);
  EXPECT_GT(m.resident, 0u);
  EXPECT_EQ(m.available % 1024, 0u);  // the kernel reports kilobytes
}

}  // namespace
