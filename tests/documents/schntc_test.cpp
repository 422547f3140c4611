// The letters of schedule items: SCHNTCP with and without review, its after-print actions, a
// letter broken off, the percentage; SCHNTC; SCHNTCIM.
#include "documents/schntc.h"

#include "letters_fixture.h"

namespace letters_test {
namespace {

class SchntcTest : public LettersTest {
 protected:
  void SetUp() override {
    LettersTest::SetUp();
    add({"Adams", "Ann"});
    add({"Baker", "Bob"});
    add({"Clark", "Cy"});
    CfmActivation files("TEST");
    files.check(SCH::FILE);
    item(1, true, "THANKS");   // Ann's
    item(2, true, "MISSING");  // a document that is not stored
    item(1, false, "THANKS");  // not flagged
    item(3, true, "THANKS");   // Cy's
    item(2, true, "");         // no document
    close_files();
  }
  void item(int contact, bool flagged, const char* document) {
    SCH::FILE.clear();
    SCH::NUMBER = contact;
    SCH::NFLAG = flagged ? 1 : 0;
    SCH::KNOTICE = document;
    SCH::DATE1 = rt::date(1, 12, 2026);
    SCH::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // Each item as "flagged/not" and its status letter: "F-", "-H" ...
  static Lines items() {
    Lines out;
    CfmActivation files("TEST");
    files.check(SCH::FILE);
    for (uint32_t n = 1; n <= 5; ++n) {
      SCH::FILE.get(n);
      const bool history = (SCH::FLAGS.integer() & 64) != 0;
      out.push_back(std::string(SCH::NFLAG.integer() ? "F" : "-") +
                    (history && SCH::FLAG.clip() == "H" ? "H" : "-"));
    }
    return out;
  }
  // The greeting lines of the letters routed.
  static Lines greetings(const Lines& routed) {
    Lines out;
    for (const std::string& f : routed)
      for (const std::string& line : body_of(f))
        if (line.starts_with("Thank you")) out.push_back(line);
    return out;
  }
};

TEST_F(SchntcTest, WithoutReviewEveryPrintedItemTakesTheActionsAndOthersStayAsTheyWere) {
  // MEMF saved, no review, history and clear flags.
  const Lines routed = run(SCHNTCP, {key::f(2), 'N', 'Y', 'Y'});
  EXPECT_EQ(greetings(routed),
            (Lines{"Thank you for your order, Ann.", "Thank you for your order, Cy."}));
  EXPECT_EQ(items(), (Lines{"-H", "F-", "--", "-H", "F-"}));
  EXPECT_TRUE(asked("Change status of items to History"));
  EXPECT_TRUE(rt_test::ever_seen(screen.driver(), "100.0")) << "the percentage, one decimal";
  EXPECT_TRUE(rt_test::ever_seen(screen.driver(), "Press Any Key To Continue"));
  EXPECT_EQ(schedule_items().size(), 5u) << "the letters add no history items of their own";
  EXPECT_EQ(reports::LBL_SINGLE, 0);
}

TEST_F(SchntcTest, ALetterBrokenOffChangesNothingOfItsItem) {
  screen.driver().keys({key::f(2), 'N', 'Y', 'Y', key::kEsc, 'N'});  // Esc in Ann's letter
  const Lines routed = run(SCHNTCP);
  EXPECT_TRUE(asked("End this procedure"));
  EXPECT_EQ(greetings(routed), (Lines{"Thank you for your order, Cy."}));
  EXPECT_EQ(items(), (Lines{"F-", "F-", "--", "-H", "F-"}));
}

TEST_F(SchntcTest, TheReviewAsksForEachItem) {
  // Ann's: print, not to history, clear its flag; Cy's: not printed.
  screen.driver().keys({key::f(2), 'Y', 'Y'}).no_key_for(1).keys({'N', 'Y', 'N'});
  const Lines routed = run(SCHNTCP);
  EXPECT_TRUE(asked("Print/Show Adams: THANKS"));
  EXPECT_TRUE(asked("Print/Show Clark: THANKS"));
  EXPECT_EQ(greetings(routed), (Lines{"Thank you for your order, Ann."}));
  EXPECT_EQ(items(), (Lines{"--", "F-", "--", "F-", "F-"}));
}

TEST_F(SchntcTest, LeavingTheLetterSettingsPrintsNothing) {
  for (void (*procedure)() : {SCHNTC, SCHNTCP}) {
    {
      CfmActivation files("TEST");
      files.check(SCH::FILE);
      files.check(CON::FILE);
      SCH::FILE.get(1);
      CON::FILE.get(1);
    }
    EXPECT_TRUE(run(procedure, {key::kEsc}).empty());
    EXPECT_EQ(items(), (Lines{"F-", "F-", "--", "F-", "F-"}));
    EXPECT_EQ(reports::LBL_SINGLE, 0);
  }
}

TEST_F(SchntcTest, AnItemWhoseDocumentIsNotStoredProducesNothing) {
  CfmActivation browse("TEST");
  browse.check(SCH::FILE);
  keep_open = {&SCH::FILE};
  SCH::FILE.get(2);  // names the document MISSING
  EXPECT_TRUE(run(SCHNTC, {key::f(2), key::f(2)}).empty());
  EXPECT_FALSE(rt_test::ever_seen(screen.driver(), "Letter Format and Company"));
  EXPECT_EQ(items(), (Lines{"F-", "F-", "--", "F-", "F-"}));
}

TEST_F(SchntcTest, TheItemsLetterThenHistory) {
  CfmActivation browse("TEST");  // the schedule list with Cy's item under its bar
  browse.check(SCH::FILE);
  browse.check(CON::FILE);
  keep_open = {&SCH::FILE, &CON::FILE};
  SCH::FILE.get(4);
  CON::FILE.get(3);
  screen.driver().keys({key::f(2), key::f(2)}).no_key_for(1).key('Y');
  const Lines routed = run(SCHNTC);
  EXPECT_EQ(greetings(routed), (Lines{"Thank you for your order, Cy."}));
  EXPECT_TRUE(asked("Change Status to History"));
  EXPECT_EQ(items(), (Lines{"F-", "F-", "--", "FH", "F-"}));
  EXPECT_TRUE(fatal_texts.empty()) << fatal_texts.front();
  EXPECT_EQ(schedule_items().size(), 5u) << "no history item of the letter";
  browse.check(NTC::FILE);
  NTC::FILE.get(document_);
  EXPECT_EQ(NTC::HISTORY.clip(), "Y") << "the document keeps its option";
}

TEST_F(SchntcTest, ImportLtrDocCopiesTheTextIntoTheNotes) {
  CfmActivation browse("TEST");  // the schedule list with an item of Bob's under its bar
  browse.check(SCH::FILE);
  keep_open = {&SCH::FILE};
  SCH::FILE.get(2);
  screen.driver().key('Y');  // "Save Notes"
  run(SCHNTCIM, {}, [this](const std::string& name) {
    if (name != "NTCLU") return;
    NTC::FILE.get(document_);
    ctx::REQUEST = ctx::kNone;
  });
  EXPECT_EQ(calls, (Lines{"NTCLU", "SCH_MEMO"}));
  SCH::FILE.get(2);
  EXPECT_EQ(rt::clip(SCH::MEMO.substr(0, 72)), "Thank you for your order, {First Name}.");
}

}  // namespace
}  // namespace letters_test
