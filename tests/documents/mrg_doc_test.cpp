// MRG_DOC on the headless screen: the value of every kind of variable, the questions for an
// unknown name and a schedule item of another contact, the group "P" rule, and a merge that no
// longer fits in a document.
#include "documents/mrg_doc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cfm.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/supplied_files.h"
#include "data/var.h"
#include "data/zip.h"
#include "platform/screen/headless_screen.h"
#include "platform/value/date.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "support/screen_text.h"
#include "support/temp_home.h"
#include "support/ui_state.h"

namespace documents {
namespace {

// A document text holds no line breaks: line n, counted from 0, starts at byte n * 72. Both
// helpers below depend on this width.
constexpr int kWidth = 72;

// The lines as a document text of 72-byte lines.
std::string doc(const std::vector<std::string>& lines) {
  std::string fixed;
  for (const std::string& line : lines) fixed += rt::left(line, kWidth);
  return fixed;
}

// The lines of a merged text without their padding, trailing blank lines left out.
std::vector<std::string> lines_of(const std::string& fixed) {
  // Blank lines inside the text are kept, since they separate paragraphs; only those at the end
  // are dropped, so a test need not know how far MRG_DOC pads its result.
  std::vector<std::string> lines;
  for (size_t at = 0; at < fixed.size(); at += kWidth)
    lines.push_back(rt::clip(fixed.substr(at, kWidth)));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The fixture stores one zip code and one code in real files, but fills the contact, sender,
// document and schedule records only in their buffers, where MRG_DOC finds them. Tests change a
// field, queue the answers to expected questions, then merge a text in place and check the text
// and the returned MergeEnd.
class MrgDocTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // Fatal messages are collected here so that a test can assert there were none.
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    C_FILMGR(0, 0);
    ASSERT_TRUE(data::install_supplied_files());
    for (rt::File* f : {&ZIP::FILE, &COD::FILE}) {
      f->create();
      ASSERT_EQ(rt::error_code(), 0) << f->label() << ": " << rt::error_text();
    }
    ZIP::FILE.clear();
    ZIP::ZIP = "12345";
    ZIP::CITY = "Springfield";
    ZIP::STATE = "IL";
    ZIP::FILE.add();
    COD::FILE.clear();
    COD::CODE = "JB";
    COD::DESCRIPTION = "Jo Brown";
    COD::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    close_all();  // the merge has the file manager open what it needs

    CON::REC.clear();
    CON::NUMBER = 7;
    CON::FIRSTNAME = "Pat";
    CON::MI = "Q";
    CON::LASTNAME = "Lee";
    CON::COMPANY = "Acme Inc;The";
    CON::ADDRESS1 = "1 Main St";
    CON::ZIP = "12345";
    CON::PERSON = "JB";
    CON::ACTION = "XX";
    CON::AMOUNT1 = 1234.5;
    CON::MEMO = doc({"Paid in", "full.", "", "Thanks."});
    CNT::REC.clear();
    // The clock is not set here, so {Today} shows January 01, 2000 while {Date} shows this date.
    // With DEAD1 at 14, {DL1-Date} becomes January 19, 1995.
    CNT::DATE = rt::date(5, 1, 1995);
    CNT::COMPANY = "Own Co";
    CNT::ADDRESS1 = "9 High St";
    CNT::ADDRESS2 = "Suite 2";
    CNT::ZIP = "99999";  // not in the zip file
    NTC::REC.clear();
    NTC::DEAD1 = 14;
    NTC::SUBJECT = "Renewal";
    NTC::FILE_CODE = "c";
    SCH::REC.clear();
    // The same number as CON::NUMBER, which makes this item the contact's own; another number
    // brings up the mismatch question.
    SCH::NUMBER = 7;
    SCH::SUBCOM = "Call back";
  }

  rt::HeadlessDriver& keys() { return screen.driver(); }
  // Searches the screens shown so far, because a question has been answered by the time MRG_DOC
  // returns.
  bool asked(const std::string& question) { return rt_test::ever_seen(keys(), question + "?"); }

  // Declared before the screen, so it is built first and destroyed last.
  rt_test::ScopedUiState state_;
  rt::HeadlessScreen screen;
  std::vector<std::string> fatal_texts;
};

TEST_F(MrgDocTest, EveryKindOfVariableGetsItsValue) {
  struct Case {
    const char* line;
    std::string merged;
  };
  // Empty fields leave their separators: without a second address line, {Address} has two spaces
  // after "1 Main St,". The second deadline was never set, so its date is empty and its days are
  // 0.
  const Case cases[] = {
      {"{Name}", "Pat Q. Lee"},
      {"{First Name}/{Last Name}", "Pat/Lee"},
      {"{Company}", "The Acme Inc"},
      {"{City}|{City-ST-Zip}", "Springfield|Springfield, IL 12345"},
      {"{Address}", "1 Main St,  Springfield, IL 12345"},
      {"{Mgt City}|{Mgt Address 2}", "|Suite 2"},  // a zip code the zip file lacks: no city
      {"{Mgt Address}", "9 High St, Suite 2, ,  99999"},
      {"{Today}|{Date}", "January 01, 2000|January 05, 1995"},
      {"{DL1-Date}|{DL1-Days}", "January 19, 1995|14"},
      {"{DL2-Date}|{DL2-Days}", "|0"},
      {"{Person}|{Action}", "Jo Brown|XX"},  // a code the codes file lacks stays itself
      {"{Sal_Language} {Close} {Subject}", "Dear Sincerely Renewal"},
      {"{Schedule Comment}", "Call back"},
      {"{Amount 1}|{Amount 2}", "1234.5|0"},
      {"{Zx}{Zo}{SU}", "\a#\a\"\a\x01"},
      {"page{FF}", "page\f"},
  };
  ZIP::REC.clear();
  ZIP::ZIP = "55555";  // the caller's zip code record, which the look-ups must leave alone
  for (const Case& c : cases) {
    // MRG_DOC changes its argument, so every case starts from a fresh text.
    std::string text = doc({c.line});
    EXPECT_EQ(MRG_DOC(text), MergeEnd::kMerged) << c.line;
    EXPECT_EQ(lines_of(text), std::vector<std::string>{c.merged}) << c.line;
  }
  // Without an initial, its period and space must go too: "Pat Lee".
  CON::MI = "";
  std::string text = doc({"{Name}"});
  MRG_DOC(text);
  EXPECT_EQ(lines_of(text), std::vector<std::string>{"Pat Lee"});
  EXPECT_EQ(ZIP::ZIP.clip(), "55555");
  // The notes come in as running text with their paragraphs.
  text = doc({"Notes: {Notes} End"});
  MRG_DOC(text);
  // The first line of the notes joins the text before the variable, and the text after it follows
  // the last line of the notes.
  EXPECT_EQ(lines_of(text),
            (std::vector<std::string>{"Notes: Paid in", "full.", "", "Thanks. End"}));
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(MrgDocTest, ALetterKeepsItsLinesAndRewrapsItsParagraphs) {
  // Five characters longer than "{First Name}" with its braces, enough to push a word off the
  // first line of the paragraph.
  CON::FIRSTNAME = "Bartholomew-Maxim";
  // The paragraph as the editor wrapped it: each next word did not fit on the line before.
  std::string text = doc({"{Name}", "{Address 1}", "{City-ST-Zip}", "", "Dear {First Name},", "",
                          "Thank you, {First Name}, for your letter of the tenth. In answer to it",
                          "we write to tell you that your order has been sent to you today, and",
                          "that it will reach you soon.", "", "{Close},"});
  ASSERT_EQ(MRG_DOC(text), MergeEnd::kMerged);
  // The first paragraph line grows from 70 to 75 characters, so "it" moves down and leaves exactly
  // 72. The next line grows from 68 to 71 and still fits, so the third stays as it was. The short
  // address lines are not joined together.
  const std::vector<std::string> expected = {
      "Bartholomew-Maxim Q. Lee",
      "1 Main St",
      "Springfield, IL 12345",
      "",
      "Dear Bartholomew-Maxim,",
      "",
      "Thank you, Bartholomew-Maxim, for your letter of the tenth. In answer to",
      "it we write to tell you that your order has been sent to you today, and",
      "that it will reach you soon.",
      "",
      "Sincerely,"};
  EXPECT_EQ(lines_of(text), expected);
}

TEST_F(MrgDocTest, AVariableUsedThreeTimesIsCountedOnceAndReplacedEverywhere) {
  std::string text = doc({"{Name} {Last Name}", "{Name}", "{Name}"});
  ASSERT_EQ(MRG_DOC(text), MergeEnd::kMerged);
  EXPECT_EQ(lines_of(text),
            (std::vector<std::string>{"Pat Q. Lee Lee", "Pat Q. Lee", "Pat Q. Lee"}));
  // The count is of different names, not of replacements: {Name} and {Last Name} make 2, although
  // four places were filled.
  EXPECT_EQ(screen.text(1, 50, 30), "General Merge Fields Merged: 2");
}

TEST_F(MrgDocTest, AnUnknownNameAsksWhetherToQuit) {
  const std::string stored = doc({"Dear {Nmae}, {Name}"});
  std::string text = stored;
  // The answer is queued before the call, because MRG_DOC asks while it runs. "N" leaves the
  // unknown name with its braces and merges the rest.
  keys().key('N');
  EXPECT_EQ(MRG_DOC(text), MergeEnd::kMerged);
  EXPECT_TRUE(asked("Nmae invalid. Quit"));
  EXPECT_EQ(lines_of(text), std::vector<std::string>{"Dear {Nmae}, Pat Q. Lee"});

  text = stored;
  // "Y" gives up the whole merge: even the valid {Name} stays unreplaced.
  keys().key('Y');
  EXPECT_EQ(MRG_DOC(text), MergeEnd::kUnmerged);
  EXPECT_EQ(text, stored);
  EXPECT_EQ(keys().keys_left(), 0u);
}

TEST_F(MrgDocTest, TheScheduleVariablesNeedTheContactsItem) {
  SCH::MEMO = doc({"first note", "", "second note"});
  std::string text = doc({"{Schedule Notes}"});
  ASSERT_EQ(MRG_DOC(text), MergeEnd::kMerged);
  EXPECT_EQ(lines_of(text), (std::vector<std::string>{"first note", "", "second note"}));

  // The contact is number 7, so the item now belongs to someone else. "N" keeps only the schedule
  // variable unmerged, while "Y" returns the text as it was.
  SCH::NUMBER = 8;
  const std::string stored = doc({"{Name}: {Schedule Comment}"});
  text = stored;
  keys().key('N');
  EXPECT_EQ(MRG_DOC(text), MergeEnd::kMerged);
  EXPECT_TRUE(asked("Schedule/Contact Mismatch-Quit"));
  EXPECT_EQ(lines_of(text), std::vector<std::string>{"Pat Q. Lee: {Schedule Comment}"});

  text = stored;
  keys().key('Y');
  EXPECT_EQ(MRG_DOC(text), MergeEnd::kUnmerged);
  EXPECT_EQ(text, stored);
}

TEST_F(MrgDocTest, AGroupPVariableStaysInALetter) {
  {
    // The activation lives only in this block, so the file is given up before MRG_DOC opens what
    // it needs.
    CfmActivation files("TEST");
    files.check(VAR::FILE);
    VAR::FILE.clear();
    // The name is the key value for the look-up by BY_NAME, so it is set after the buffer is
    // cleared and before the get.
    VAR::NAME = "Subject";
    VAR::FILE.get(VAR::BY_NAME);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    VAR::GROUP = "P";
    VAR::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // The group holds the variable back only for file code "L"; with "c" the same variable is
  // merged.
  for (const auto& [file_code, merged] :
       {std::pair{"L", "{Subject} Pat Q. Lee"}, std::pair{"c", "Renewal Pat Q. Lee"}}) {
    NTC::FILE_CODE = file_code;
    std::string text = doc({"{Subject} {Name}"});
    EXPECT_EQ(MRG_DOC(text), MergeEnd::kMerged) << file_code;
    EXPECT_EQ(lines_of(text), std::vector<std::string>{merged}) << file_code;
  }
  EXPECT_EQ(keys().keys_left(), 0u);  // no question about the variable kept
}

TEST_F(MrgDocTest, AMergeThatNoLongerFitsIsPrintedUnmergedOrNotAtAll) {
  struct Case {
    const char* what;
    std::vector<std::string> notes;
    std::vector<std::string> lines;
  };
  // One copy takes 53 * 72 = 3816 bytes. Three copies would come to exactly 11448, so the case
  // uses four, 15264 bytes.
  const std::vector<std::string> full_notes(53, std::string(71, 'n'));
  const Case cases[] = {
      {"over 11448 bytes", full_notes, {"{Notes}", "{Notes}", "{Notes}", "{Notes}"}},
      {"over 159 lines", std::vector<std::string>(20, "n"),
       [] {
         // The stored text has 151 lines and fits. Replacing the last one with 20 lines of notes
         // makes 170, over the limit of 159, though the text has few characters.
         std::vector<std::string> lines(150, "x");
         lines.push_back("{Notes}");
         return lines;
       }()},
  };
  for (const Case& c : cases) {
    CON::MEMO = doc(c.notes);
    const std::string stored = doc(c.lines);
    // Both answers leave the text as stored, so only the returned value tells the caller whether
    // to print it unmerged or not at all.
    for (const auto& [answer, end] :
         {std::pair{'Y', MergeEnd::kUnmerged}, std::pair{'N', MergeEnd::kStopped}}) {
      std::string text = stored;
      keys().key(answer);
      EXPECT_EQ(MRG_DOC(text), end) << c.what << " " << answer;
      EXPECT_TRUE(asked("Merged text over 11448 bytes. Print it unmerged")) << c.what;
      EXPECT_EQ(text, stored) << c.what;
    }
  }
  // Running out of room is settled by the question and does not count as a fatal error.
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace documents
