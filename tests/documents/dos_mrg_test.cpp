// DOS_MRG: text files in code page 437 and UTF-8 loaded as a document text, long lines wrapped,
// a file over 159 lines, and files that cannot be loaded.
#include "documents/dos_mrg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/ntc.h"
#include "platform/screen/headless_screen.h"
#include "platform/screen/keys.h"
#include "platform/value/text.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"

namespace documents {
namespace {

// The memo is one long string of rows with this width and no line ends between them, so row n
// starts at byte n * 72, counted from 0.
constexpr int kWidth = 72;

// Cuts the memo into its rows and drops trailing blanks from each. Empty rows at the end are the
// unused part of the memo and are removed; an empty row between two others is a real blank line
// and stays.
std::vector<std::string> memo_lines() {
  std::vector<std::string> lines;
  for (size_t at = 0; at < NTC::MEMO.size(); at += kWidth)
    lines.push_back(rt::clip(NTC::MEMO.substr(at, kWidth)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

class DosMrgTest : public TempHome {
 protected:
  // Writes `bytes` to a file of the home and names it in NTC::FILENAME.
  void file(const std::string& bytes) {
    const std::string path = (dir() / "letter.txt").string();
    // Binary mode keeps CR LF and the 1A byte exactly as given. The stream is a temporary, so the
    // file is written and closed at the end of this statement, before DOS_MRG opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    NTC::FILENAME = path;
  }
  rt::HeadlessDriver& keys() { return screen.driver(); }
  // The text of the message box at the last key read, its two lines joined.
  std::string last_message() {
    // Without this, back() on an empty list would be undefined. The placeholder makes the
    // comparison fail with a readable reason.
    if (keys().seen().empty()) return "<no key read>";
    const rt::CellGrid& grid = keys().seen().back();
    const auto row = [&](int r) {
      return rt::clip(rt::left(rt::HeadlessDriver::text_of(grid, r, 9, 64)));
    };
    // The outer clip removes the joining blank when the second line is empty.
    return rt::clip(row(10) + " " + row(11));
  }

  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
};

TEST_F(DosMrgTest, LoadsEachEncodingAndWrapsLongLines) {
  // 60 + 1 + 20 makes 81 characters. The break falls at the blank, which belongs to neither of the
  // two lines.
  const std::string long_line = std::string(60, 'a') + " " + std::string(20, 'b');
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // All encodings end up as code page 437, where é is the byte 82. A lone 82 is not valid UTF-8,
  // which sets the first case apart from the third. The 1A at the end of the text is dropped. A
  // tab fills up to the next multiple of 8, so "a" is followed by seven blanks, while the form
  // feed stays in the text.
  const Case cases[] = {
      {"code page 437, CR LF", "Caf\x82\r\n\r\nEnd\r\n\x1A", {"Caf\x82", "", "End"}},
      {"UTF-8 with a byte-order mark",
       "\xEF\xBB\xBF"
       "Caf\xC3\xA9\nEnd",
       {"Caf\x82", "End"}},
      {"UTF-8 without one", "Caf\xC3\xA9\nEnd", {"Caf\x82", "End"}},
      {"a tab and a form feed", "a\tb\f", {"a       b\f"}},
      {"a line over 72 characters", long_line, {std::string(60, 'a'), std::string(20, 'b')}},
  };
  for (const Case& c : cases) {
    file(c.bytes);
    EXPECT_EQ(DOS_MRG(1), 1) << c.what;
    EXPECT_EQ(memo_lines(), c.lines) << c.what;
  }
  // A short file replaces the whole of a longer text.
  NTC::MEMO = std::string(NTC::MEMO_SIZE, 'x');
  file("one\r\n");
  EXPECT_EQ(DOS_MRG(1), 1);
  EXPECT_EQ(memo_lines(), std::vector<std::string>{"one"});
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(DosMrgTest, AFileOver159LinesAsksWhetherToGoOn) {
  std::string bytes;
  for (int n = 1; n <= 160; ++n) bytes += "line " + std::to_string(n) + "\r\n";
  // The answer decides only the result, 1 or 0. The first 159 lines are in the memo either way, so
  // a caller has to go by the return value.
  for (const auto& [answer, result] : {std::pair{'Y', 1}, std::pair{'N', 0}}) {
    file(bytes);
    keys().key(answer);
    EXPECT_EQ(DOS_MRG(1), result) << answer;
    EXPECT_TRUE(rt_test::ever_seen(keys(), "Document too long. Continue?")) << answer;
    const std::vector<std::string> lines = memo_lines();
    // An assertion, because back() below needs at least one line.
    ASSERT_EQ(lines.size(), 159u);
    EXPECT_EQ(lines.back(), "line 159");
  }
  file(bytes.substr(0, bytes.rfind("line 160")));  // exactly 159 lines: no question
  EXPECT_EQ(DOS_MRG(1), 1);
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(DosMrgTest, AFileThatCannotBeLoadedIsToldAndChangesNothing) {
  const std::string missing = (dir() / "missing.txt").string();
  const std::string letter = (dir() / "letter.txt").string();
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // none: no such file
    std::string message;
  };
  // The text with the NUL is given with its length of 9; built from the literal alone, the string
  // would end at "text" and be a valid file.
  const Case cases[] = {
      {"missing", std::nullopt, "Cannot read " + missing + ": No such file or directory"},
      {"a NUL byte", std::string("text\0more", 9), letter + " is not a text file"},
      {"binary bytes", std::string("\x01\x02\x7F\x03"), letter + " is not a text file"},
  };
  for (const Case& c : cases) {
    // Set again in each round, so that every case proves for itself that the memo was left alone.
    NTC::MEMO = "kept";
    if (c.bytes) {
      file(*c.bytes);
    } else {
      NTC::FILENAME = missing;
    }
    // The key is queued before the call, since the message box waits for one. The screen kept at
    // that moment is what last_message() reads.
    keys().key(rt::key::kEsc);
    EXPECT_EQ(DOS_MRG(1), 0) << c.what;
    EXPECT_EQ(NTC::MEMO, "kept") << c.what;
    EXPECT_EQ(last_message(), c.message) << c.what;
  }
}

}  // namespace
}  // namespace documents
