// The text viewer on the headless screen: first page, status line, keys, End Of File, the line
// index across blocks, code page 437 and UTF-8 files and the File Not Found window.
#include "reports/show_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/screen/display.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/system/home.h"
#include "platform/value/cp437.h"
#include "reports/line_index.h"
#include "support/temp_home.h"

namespace {

namespace key = rt::key;
using Lines = std::vector<std::string>;

// Appends the character in a loop because it takes three bytes in UTF-8, so the count-and-char
// constructor of std::string cannot repeat it.
std::string rule(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "─";
  return s;
}
// The title takes 13 cells, so 34 + 13 + 33 fills the 80 columns that row() returns.
const std::string kEndOfFile = rule(34) + " End Of File " + rule(33);

// "line 1" .. "line n", LF line ends.
std::string numbered(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

// Counts bytes, so it suits ASCII text only: an accented letter would leave the row short of 80
// cells. Tests with other characters add their spaces themselves.
std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

// A test writes a file, scripts its keys on keys(), calls view() and then reads row() and
// status(). Each test has a new fixture, but several view() calls in one test share the screen,
// the recorded grids and the beep count.
class ShowFileTest : public TempHome {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir() / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps LF and CR LF exactly as given. The unnamed stream closes at the end of the
    // statement, so the bytes are written out before the viewer opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  // Runs the viewer on `file` with the keys scripted so far, then Esc.
  void view(const std::string& file) {
    // Goes to the end of the script, so a test must queue its own keys before it calls view().
    keys().key(key::kEsc);
    reports::SHOW_FILE(file, 1);
  }
  rt::HeadlessDriver& keys() { return screen_.driver(); }
  // The screen as the user saw it before the last key (the Esc).
  const rt::CellGrid& last_seen() { return keys().seen().back(); }
  // Reads the recorded grid and not the live screen, because the viewer puts back what lay beneath
  // when it leaves.
  std::string row(int r) { return rt::HeadlessDriver::text_of(last_seen(), r, 1, 80); }
  std::string status() { return row(25); }

  rt::HeadlessScreen screen_;
};

TEST_F(ShowFileTest, FirstPageAtOnceWithStatusLine) {
  // Esc straight away: no idle turn, so only the first page has been read.
  view(write("REPORT.TXT", numbered(100000)));
  for (int r = 1; r <= 23; ++r) EXPECT_EQ(row(r), padded("line " + std::to_string(r))) << r;
  EXPECT_EQ(row(24), padded(""));
  EXPECT_EQ(status().substr(0, 67),
            " File: REPORT.TXT    Line: 1/23              Col: +1    *Reading*  ");
  // The text from column 68 is not pinned to a value: it must not be blank, and it must end in K
  // at column 79.
  EXPECT_TRUE(status().substr(67).find_first_not_of(' ') != std::string::npos);
  EXPECT_EQ(status().substr(78), "K ");
  // The grid counts from 0, so [0] is screen row 1 and [24] is the status line in row 25.
  for (int c = 1; c <= 80; ++c) {
    EXPECT_EQ(last_seen()[0][c - 1].attr, 0x1F);
    EXPECT_EQ(last_seen()[24][c - 1].attr, 0x30);
  }
}

TEST_F(ShowFileTest, IdleTurnsIndexTheWholeFileAndLeavingRestoresTheScreen) {
  rt::show(1, 1, "beneath", 0x07);
  // One idle spell is enough to read the 600 lines, which turns 1/23 and *Reading* into 1/600 and
  // *Finished*.
  keys().no_key_for(1);
  view(write("REPORT.TXT", numbered(600)));
  EXPECT_EQ(status().substr(20, 47), " Line: 1/600             Col: +1    *Finished* ");
  EXPECT_EQ(screen_.text(1, 1, 7), "beneath");
  EXPECT_EQ(screen_.attr(25, 1), 0x07);
}

// The rows and the status expected after the keys. An empty row23 means that the file ends above
// that row. line_status is the top line, a slash and the number of lines read so far.
struct KeyCase {
  const char* name;
  int lines;
  bool indexed_first;  // an idle spell before the keys, so the whole file is read
  std::vector<int> keys;
  std::string row1, row23;
  int beeps;
  std::string line_status;  // the "Line:" value
};

// Found by GoogleTest through argument-dependent lookup, so a failing case shows its name and not
// the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ShowFileKeys : public ShowFileTest, public ::testing::WithParamInterface<KeyCase> {};

// clang-format off
const KeyCase kKeyCases[] = {
  {"DownScrollsOneRow",       30, true,  {key::kDown},                    "line 2",   "line 24",  0, "2/30"},
  {"DownAtTheEndBeeps",        3, true,  {key::kDown, key::kDown, key::kDown}, "line 3", "",     1, "3/3"},
  {"UpAtTheTopBeeps",         30, true,  {key::kUp},                      "line 1",   "line 23",  1, "1/30"},
  {"UpAfterDown",             30, true,  {key::kDown, key::kDown, key::kUp}, "line 2", "line 24", 0, "2/30"},
  {"PgDnShowsTheNextPage",   600, true,  {key::kPgDn},                    "line 24",  "line 46",  0, "24/600"},
  {"PgDnStopsAtTheLastLine",  30, true,  {key::kPgDn, key::kPgDn},        "line 30",  "",         0, "30/30"},
  {"PgDnBeforeIndexingStopsAtLastLineRead", 1000, false, {key::kPgDn},    "line 23",  "line 45",  0, "23/45"},
  {"PgUpStopsAtTheTop",      600, true,  {key::kPgDn, key::kDown, key::kPgUp, key::kPgUp}, "line 1", "line 23", 0, "1/600"},
  {"CtrlPgUpGoesToTheTop",   600, true,  {key::kPgDn, key::kPgDn, key::kCtrlPgUp}, "line 1", "line 23", 0, "1/600"},
  {"CtrlPgDnShowsTheLastPage", 600, true, {key::kCtrlPgDn},               "line 578", "line 600", 0, "578/600"},
  {"CtrlPgDnOnAShortFile",    10, true,  {key::kCtrlPgDn},                "line 1",   "",         0, "1/10"},
  {"Line300InTheSecondBlock", 600, true,  std::vector<int>(13, key::kPgDn), "line 300", "line 322", 0, "300/600"},
};
// clang-format on

TEST_P(ShowFileKeys, MovesTheTopLine) {
  const KeyCase& c = GetParam();
  if (c.indexed_first) keys().no_key_for(1);
  for (int k : c.keys) keys().key(k);
  view(write("LIST.TXT", numbered(c.lines)));
  EXPECT_EQ(row(1), padded(c.row1));
  if (c.row23.empty()) {
    // Checks only that the last line is not in row 23, as it would be if the file filled the page.
    EXPECT_NE(row(23), padded("line " + std::to_string(c.lines)));
  } else {
    EXPECT_EQ(row(23), padded(c.row23));
  }
  EXPECT_EQ(keys().beeps(), c.beeps);
  // The space after the value is compared too, so an expected 2/30 does not match 2/300.
  EXPECT_EQ(status().substr(27, c.line_status.size() + 1), c.line_status + " ");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ShowFileKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Line 1 is 255 characters: ten a's, ten b's ... so the column shown is easy to read.
std::string lettered_line() {
  std::string line;
  // i / 10 runs from 0 to 25, so the letters do not wrap: a to y stand ten times each and z five
  // times, at indexes 250 to 254.
  for (int i = 0; i < 255; ++i) line += static_cast<char>('a' + (i / 10) % 26);
  return line;
}

TEST_F(ShowFileTest, RightAndLeftMoveTenColumnsWithin1To240) {
  const std::string file = write("WIDE.TXT", lettered_line() + "\nshort\n");
  keys().key(key::kRight);
  view(file);
  // One Right moves from column 1 to 11, which is index 10. The five letters of "short" lie to the
  // left of it, so row 2 is blank.
  EXPECT_EQ(row(1), lettered_line().substr(10, 80));
  EXPECT_EQ(row(2), padded(""));
  EXPECT_EQ(status().substr(45, 10), "Col: +11  ");

  // After 23 steps the column is 231. The next step would give 241 and is held at 240, and the
  // remaining six change nothing. Column 240 is index 239, the last x, so 16 characters are left
  // to show.
  for (int i = 0; i < 30; ++i) keys().key(key::kRight);
  view(file);
  EXPECT_EQ(row(1), padded("x" + std::string(10, 'y') + std::string(5, 'z')));
  EXPECT_EQ(status().substr(45, 10), "Col: +240 ");

  // Each view() starts at column 1 again. Right goes to 11, the first Left back to 1, and the
  // other three stay there. The beep count below covers all the views so far, so the steps at the
  // right limit were silent too.
  keys().keys({key::kRight, key::kLeft, key::kLeft, key::kLeft, key::kLeft});
  view(file);
  EXPECT_EQ(row(1), lettered_line().substr(0, 80));
  EXPECT_EQ(status().substr(45, 10), "Col: +1   ");
  EXPECT_EQ(keys().beeps(), 0);

  keys().keys({key::kRight, key::kRight, key::kHome});
  view(file);
  EXPECT_EQ(row(1), lettered_line().substr(0, 80));
}

TEST_F(ShowFileTest, EndOfFileRowSitsBelowTheLastLineAndTheRestIsBlank) {
  keys().no_key_for(1);
  view(write("SHORT.TXT", "one\ntwo\nthree"));
  EXPECT_EQ(row(3), padded("three"));
  EXPECT_EQ(row(4), kEndOfFile);
  for (int r = 5; r <= 23; ++r) EXPECT_EQ(row(r), padded("")) << r;
  EXPECT_EQ(status().substr(20, 47), " Line: 1/3               Col: +1    *Finished* ");
}

TEST_F(ShowFileTest, EndOfFileShowsOnlyWhenTheFileReallyEnds) {
  // 40 lines, no idle turn: Down to line 18 draws row 23 for line 40 and row 24 is not shown,
  // so no End Of File row may appear anywhere while lines remain unread.
  for (int i = 0; i < 17; ++i) keys().key(key::kDown);
  view(write("FORTY.TXT", numbered(40)));
  EXPECT_EQ(row(23), padded("line 40"));
  keys().keys({key::kPgDn});
  view(write("FORTY.TXT", numbered(40)));
  EXPECT_EQ(row(1), padded("line 23"));
  EXPECT_EQ(row(18), padded("line 40"));
  EXPECT_EQ(row(19), kEndOfFile);
}

TEST_F(ShowFileTest, EmptyFile) {
  keys().no_key_for(1);
  view(write("EMPTY.TXT", ""));
  EXPECT_EQ(row(1), kEndOfFile);
  EXPECT_EQ(status().substr(20, 47), " Line: 0/0               Col: +1    *Finished* ");
}

TEST_F(ShowFileTest, Cp437BytesShowAsTheyAre) {
  // These bytes are not valid UTF-8, so they are shown as code page 437. Among them are a tab, a
  // 0x1A and a CR without LF: each takes one cell, and neither of the last two ends the line or
  // the file.
  const std::string bytes = "\xB0\xB1\xDB\x01\x0C\x1A\x07\x09\r\x80\xE1";
  view(write("BYTES.TXT", bytes + "\r\nnext\r\n"));
  for (size_t i = 0; i < bytes.size(); ++i)
    EXPECT_EQ(last_seen()[0][i].ch, static_cast<uint8_t>(bytes[i])) << i;
  EXPECT_EQ(last_seen()[0][bytes.size()].ch, ' ');  // the CR of CR LF is no character
  EXPECT_EQ(row(2), padded("next"));
}

TEST_F(ShowFileTest, Utf8FilesShowTheirCharacters) {
  // What the shipped documents hold: box lines, blocks, arrows and accents, LF line ends.
  view(write("DOC/MANUAL.DOC", "Caf\u00e9 \u2550\u2550 \u25a0 \u2191 \u20ac\nnext\n"));
  EXPECT_EQ(row(1), "Café ══ ■ ↑ ?" + std::string(67, ' '));  // no euro sign in the code page
  EXPECT_EQ(row(2), padded("next"));
}

TEST_F(ShowFileTest, LongLinesAreSplitInto255CharacterLines) {
  // 600 characters give pieces of 255, 255 and 90. With the exact line and "after" that makes the
  // five lines of the status.
  const std::string long_line(600, 'x');
  const std::string exact(255, 'e');
  keys().no_key_for(1);
  keys().key(key::kRight);
  // With the Right before it that is 18 steps, 1 + 18 * 10 = 181, which leaves 255 - 180 = 75
  // characters of a full piece.
  for (int i = 0; i < 17; ++i) keys().key(key::kRight);  // column 181: the end of each piece
  view(write("LONG.TXT", long_line + "\n" + exact + "\r\nafter\n"));
  EXPECT_EQ(row(1), padded(std::string(75, 'x')));
  EXPECT_EQ(row(2), padded(std::string(75, 'x')));
  EXPECT_EQ(row(3), padded(""));                    // 90 characters: none from column 181
  EXPECT_EQ(row(4), padded(std::string(75, 'e')));  // exactly 255, no empty line after it
  EXPECT_EQ(row(5), padded(""));
  EXPECT_EQ(row(6), kEndOfFile);
  EXPECT_EQ(status().substr(27, 5), "1/5  ");
}

TEST_F(ShowFileTest, ALongUtf8LineIsSplitBetweenCharacters) {
  std::string line;
  // The limit of 255 counts characters: 300 make pieces of 255 and 45, hence 1/2. A cut after 255
  // bytes would fall inside the 128th character.
  for (int i = 0; i < 300; ++i) line += "\u00e9";  // two bytes each
  keys().no_key_for(1);
  for (int i = 0; i < 24; ++i) keys().key(key::kRight);  // column 240, the last
  view(write("WIDE.TXT", line + "\n"));
  std::string piece;
  for (int i = 0; i < 16; ++i) piece += "\u00e9";
  EXPECT_EQ(row(1), piece + std::string(64, ' '));  // characters 240..255 of the first piece
  EXPECT_EQ(row(2), padded(""));                    // the other 45 lie left of column 240
  EXPECT_EQ(status().substr(27, 5), "1/2  ");
}

TEST_F(ShowFileTest, ProgramFileNamesLieInTheHome) {
  write("DOC/ORDYLE.DOC", "The manual\n");
  // The name is relative, with a backslash and mixed case, yet it finds DOC/ORDYLE.DOC in the
  // home. The status line shows the name as it was asked for, without the folder.
  view("DOC\\Ordyle.DOC");
  EXPECT_EQ(row(1), padded("The manual"));
  EXPECT_EQ(status().substr(0, 20), " File: Ordyle.DOC   ");
}

TEST_F(ShowFileTest, FileNotFoundWindowWaitsForAKeyAndRestores) {
  rt::show(12, 25, "beneath the window", 0x07);
  // A folder is treated like a missing file.
  std::filesystem::create_directories(dir() / "AFOLDER");
  for (const char* name : {"MISSING.TXT", "AFOLDER"}) {
    // Calls SHOW_FILE directly because one key closes the window. The Esc that view() adds would
    // stay in the script and break the keys_left() check.
    keys().key('x');
    reports::SHOW_FILE(name, 1);
    const rt::CellGrid& seen = keys().seen().back();
    EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 12, 25, 32), "│        File Not Found        │")
        << name;
    EXPECT_EQ(rt::HeadlessDriver::text_of(seen, 13, 25, 32), "│  Press any key to RETURN...  │");
    EXPECT_EQ(seen[11][25].attr, 0x4F);
    EXPECT_EQ(screen_.text(12, 25, 18), "beneath the window");
    EXPECT_EQ(keys().keys_left(), 0u);
  }
}

using LineIndexTest = TempHome;

// The expected starts are collected while the text is built. The varying dots and the mix of CR LF
// and LF give the lines different lengths, so a wrong offset cannot pass by chance of a regular
// step.
TEST_F(LineIndexTest, PositionsAcrossBlocksAndLinesReadAgain) {
  std::string text;
  std::vector<int64_t> starts;
  for (int i = 1; i <= 700; ++i) {
    starts.push_back(static_cast<int64_t>(text.size()));
    text +=
        std::string(static_cast<size_t>(i % 7), '.') + std::to_string(i) + (i % 2 ? "\r\n" : "\n");
  }
  std::ofstream(dir() / "F.TXT", std::ios::binary) << text;

  reports::LineIndex index;
  ASSERT_TRUE(index.open(dir() / "F.TXT"));
  // The block counts fit blocks of 256 lines: 300 lines fill one, 700 fill two and leave 188 over.
  EXPECT_TRUE(index.read_to(300));
  EXPECT_EQ(index.lines(), 300);
  EXPECT_EQ(index.full_blocks(), 1u);
  while (index.read_next()) {
  }
  EXPECT_TRUE(index.finished());
  EXPECT_EQ(index.lines(), 700);
  EXPECT_EQ(index.full_blocks(), 2u);
  // Takes the first and last lines and both sides of the block edges, 256/257 and 512/513. line()
  // must fetch the text again although reading has already reached the end.
  for (int n : {1, 256, 257, 300, 512, 513, 700}) {
    EXPECT_EQ(index.position(n), starts[static_cast<size_t>(n - 1)]) << n;
    EXPECT_EQ(index.line(n), std::string(static_cast<size_t>(n % 7), '.') + std::to_string(n));
  }
  // Lines count from 1, so 0 and 701 are both outside: position() answers -1 and line() an empty
  // text.
  EXPECT_EQ(index.position(0), -1);
  EXPECT_EQ(index.position(701), -1);
  EXPECT_EQ(index.line(701), "");
  index.close();
  EXPECT_EQ(index.lines(), 0);
  EXPECT_EQ(index.full_blocks(), 0u);
}

}  // namespace
