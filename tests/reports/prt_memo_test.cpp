// The plain print of a document and the editor's print menu: the stored text on 66-line pages in
// the report sent to disk, Esc cancelling the report, and the merge working on a copy only.
#include "reports/prt_memo.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/ntc.h"
#include "output_fixture.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"
#include "reports/reports_procedures.h"
#include "ui/memo/ed_memsc.h"

namespace output_test {
namespace {

// A memo of 72-character lines.
std::string memo_of(std::initializer_list<std::string> lines) {
  std::string memo;
  for (const std::string& line : lines) memo += rt::left(line, 72);
  return memo;
}

std::string letter() { return memo_of({"Dear {Name},", "", "Thank you.", "", ""}); }

std::string text_line(const std::string& text) { return std::string(12, ' ') + text; }

// The lines of a report, without their line ends and trailing blanks.
std::vector<std::string> lines_of(const std::string& report) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : report) {
    if (c != '\n') {
      line += c;
      continue;
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

// "Merge" belongs to the letter run of the documents: a fake one that counts its calls.
int letter_runs = 0;
void fake_letter_run() { ++letter_runs; }
constexpr ui::Procedure kFakeLetterRun[] = {
    {"NTCMR", fake_letter_run, "", "the letter run, faked"}};

class PrtMemoTest : public OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    CFM_CHECK(NTC::FILE, "NOTICES", CFM_INIT("TEST"), "TEST");
    NTC::REC.clear();
    NTC::NOTICE_CODE = "LETTER";
    NTC::LFLAG = "L";
    NTC::FILENAME = "LETTER.TXT";
    NTC::MEMO = letter();
    NTC::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    stored_ = NTC::FILE.pointer();
    rt::post_last_key(0);
  }

  // The answers of the Destination window: disk file DISK.TXT.
  void to_disk() {
    keys().type("D").type("DISK.TXT").key(key::kEnter).key(key::kEnter).key(key::kEnter);
  }
  std::string disk_output() const { return read(dir() / "DISK.TXT"); }
  std::string stored_memo() {
    NTC::FILE.get(stored_);
    return NTC::MEMO;
  }

  uint32_t stored_ = 0;
};

TEST_F(PrtMemoTest, PrintsTheStoredTextOnOnePageAndGivesTheBufferBack) {
  NTC::MEMO = memo_of({"Changed in the editor and not stored"});
  to_disk();
  keys().no_key_for(1).key(key::kEsc);  // built; copied; the Destination window left
  PRT_MEMO();

  const std::string out = disk_output();
  // Seven header lines, the heading, line 1, the blank line 2 and line 3: the blank lines after
  // the last text are not printed.
  const std::vector<std::string> expected = {"",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             text_line("LETTER   L"),
                                             text_line("LETTER.TXT"),
                                             text_line("Page 1"),
                                             "",
                                             text_line("Dear {Name},"),
                                             "",
                                             text_line("Thank you."),
                                             ""};
  const std::vector<std::string> lines = lines_of(out);
  ASSERT_GE(lines.size(), expected.size()) << out;
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_EQ(out.find("Changed"), std::string::npos);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 66) << "one page of 66 lines";
  EXPECT_EQ(reports::RPT_LASTPAGE, 1);
  EXPECT_EQ(reports::RPT_FILE.clip(), "RP31234.TMP");
  EXPECT_FALSE(work_file_exists());
  EXPECT_EQ(NTC::MEMO, memo_of({"Changed in the editor and not stored"}));
  EXPECT_EQ(NTC::FILE.pointer(), stored_);
}

TEST_F(PrtMemoTest, EscAsksCancelReport) {
  struct Case {
    const char* answer;
    bool printed;
  };
  for (const Case& c : {Case{"Y", false}, Case{"N", true}}) {
    SCOPED_TRACE(c.answer);
    std::filesystem::remove(dir() / "DISK.TXT");
    to_disk();
    keys().key(key::kEsc).type(c.answer);
    if (c.printed) keys().no_key_for(1).key(key::kEsc);
    PRT_MEMO();

    EXPECT_TRUE(saw(24, "Building document")) << screens_seen(keys());
    EXPECT_TRUE(saw_anywhere("Cancel Report?"));
    EXPECT_EQ(std::filesystem::exists(dir() / "DISK.TXT"), c.printed);
    EXPECT_FALSE(work_file_exists());
    EXPECT_EQ(reports::RPT_FILE.clip(), "RP31234.TMP");
    EXPECT_EQ(NTC::MEMO, letter());
    EXPECT_EQ(keys().keys_left(), 0u);
  }
}

TEST_F(PrtMemoTest, ProgressShowsTheShareOfTheFileRead) {
  for (const char* code : {"SECOND", "THIRD", "FOURTH"}) {
    NTC::NOTICE_CODE = code;
    NTC::FILE.add();
  }
  NTC::FILE.get(stored_);
  to_disk();
  keys().key(key::kEsc).type("N").no_key_for(1).key(key::kEsc);  // the bar seen at Esc
  PRT_MEMO();
  // One document of four read: 25 %, five cells of the bar.
  EXPECT_TRUE(
      saw(24, rt::cp437_to_utf8(std::string(5, '\xB2')) + std::string(16, ' ') + "100%   25%"))
      << screens_seen(keys());
}

TEST_F(PrtMemoTest, MergeGoesToTheLetterRunAndTheMenuCloses) {
  ui::register_procedures(kFakeLetterRun);
  letter_runs = 0;
  keys().key(key::kDown).key(key::kEnter);  // "Merge"
  NTCRM();
  EXPECT_EQ(letter_runs, 1);
  EXPECT_EQ(keys().runouts(), 0) << "the menu closes after the letter run";
  EXPECT_EQ(NTC::MEMO, letter());
}

TEST_F(PrtMemoTest, FormOnlyPrintsWithoutMerging) {
  ui::register_procedures(kFakeLetterRun);
  letter_runs = 0;
  keys().key(key::kEnter);  // "Form Only"
  to_disk();
  keys().no_key_for(1).key(key::kEsc);
  NTCRM();
  EXPECT_NE(disk_output().find(text_line("Dear {Name},")), std::string::npos);
  EXPECT_EQ(letter_runs, 0);
}

TEST_F(PrtMemoTest, CtrlPInTheEditorPrintsTheStoredTextAndTheEditGoesOn) {
  ui::register_procedures(reports::reports_procedures());
  ui::memo::editor_settings() = {.window_row = 5, .window_col = 3, .context = "NTC"};
  keys().type("Hello ").key(key::ctrl('P')).key(key::kEnter);  // "Form Only"
  to_disk();
  keys().no_key_for(1).key(key::kEsc);   // copied; the Destination window left
  keys().type("again ").key(key::f(2));  // back in the editor, which keeps the text
  ED_MEMSC(NTC::MEMO, NTC::MEMO_SIZE, NTC::FILE);

  const std::string out = disk_output();
  EXPECT_NE(out.find(text_line("Dear {Name},")), std::string::npos) << out;
  EXPECT_EQ(out.find("Hello"), std::string::npos);
  EXPECT_EQ(NTC::MEMO.substr(0, 24), "Hello again Dear {Name},");
  EXPECT_EQ(stored_memo(), letter());
}

TEST_F(PrtMemoTest, ADocumentNotStoredPrintsNothing) {
  NTC::NOTICE_CODE = "NEW";
  to_disk();
  keys().key(key::kEsc);  // the message
  PRT_MEMO();
  EXPECT_TRUE(saw_anywhere("The document is not stored yet")) << screens_seen(keys());
  EXPECT_FALSE(std::filesystem::exists(dir() / "DISK.TXT"));
  EXPECT_EQ(NTC::NOTICE_CODE.clip(), "NEW");
}

}  // namespace
}  // namespace output_test
