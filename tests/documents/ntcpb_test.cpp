// The ways to the letter run: the batch dialogue NTCPB (one contact, one run, one run a contact,
// Esc at each question), NTCRB with its two history items, and NTCMR giving the buffer back.
#include "documents/ntcpb.h"

#include "letters_fixture.h"

namespace letters_test {
namespace {

class NtcpbTest : public LettersTest {
 protected:
  void SetUp() override {
    LettersTest::SetUp();
    bob_ = add({"Baker", "Bob", "", true});
    add({"Adams", "Ann", "", true});
    add({"Clark", "Cy"});
  }
  // The browses called by name choose: NTCLU the stored document, CONTU Bob.
  void choose(const std::string& name) {
    if (name == "NTCLU") NTC::FILE.get(document_);
    if (name == "CONTU") CON::FILE.get(bob_);
    if (name == "NTCLU" || name == "CONTU") ctx::REQUEST = ctx::kNone;
  }
  Lines dialogue(void (*procedure)(), std::initializer_list<int> answers) {
    ctx::REQUEST = 9;  // what a caller had; given back
    return run(procedure, answers, [this](const std::string& name) { choose(name); });
  }
  // How many letters a work file holds: one greeting each.
  static int letters(const std::string& work_file) {
    int n = 0;
    for (const std::string& line : body_of(work_file))
      n += line.starts_with("Thank you for your order");
    return n;
  }
  uint32_t bob_ = 0;
};

TEST_F(NtcpbTest, TheBatchDialogueWays) {
  struct Case {
    const char* what;
    std::initializer_list<int> answers;  // after the print options saved with F2
    std::vector<int> letters_per_report;
  };
  const Case cases[] = {
      {"one chosen contact", {'N'}, {1}},
      {"every flagged contact in one run", {'Y', 'Y', key::kEnter}, {2}},
      {"each flagged contact a run of its own", {'Y', 'N', key::kEnter}, {1, 1}},
      {"Esc at Print Batch", {key::kEsc}, {}},
      {"Esc at Print Continously", {'Y', key::kEsc}, {}},
      {"Esc at the order", {'Y', 'Y', key::kEsc}, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> answers{key::f(2)};
    answers.insert(answers.end(), c.answers);
    for (int k : answers) screen.driver().key(k);
    const Lines routed = dialogue(NTCPB, {});
    std::vector<int> counts;
    for (const std::string& f : routed) counts.push_back(letters(f));
    EXPECT_EQ(counts, c.letters_per_report) << c.what;
    EXPECT_EQ(reports::LBL_SINGLE, 0) << c.what;
    EXPECT_EQ(ctx::REQUEST, 9) << c.what;
  }
  EXPECT_TRUE(asked("Print Continously"));
}

TEST_F(NtcpbTest, LeavingThePrintOptionsEndsTheDialogue) {
  EXPECT_TRUE(dialogue(NTCPB, {key::kEsc}).empty());
  EXPECT_FALSE(asked("Print Batch"));
  EXPECT_EQ(calls, (Lines{"NTCLU", "MEMF"}));
}

TEST_F(NtcpbTest, FromTheDocumentFormTheDocumentIsNotChosenAgain) {
  NTC::FILE.get(document_);
  reports::LBL_SINGLE = 2;
  dialogue(NTCPB, {key::f(2), key::kEsc});
  EXPECT_EQ(calls, (Lines{"MEMF"}));
}

TEST_F(NtcpbTest, NTCRBWithHistoryOnLeavesTwoItems) {
  CON::FILE.get(bob_);
  screen.driver().key(key::f(2)).no_key_for(1).key('Y');  // the print options; add the item
  const Lines routed = dialogue(NTCRB, {});
  ASSERT_EQ(routed.size(), 1u);
  EXPECT_TRUE(asked("Add to History File"));
  const std::string date = std::to_string(rt::date(5, 1, 2027));
  // The letter's own item, then the one asked for (the document in its code part).
  EXPECT_EQ(schedule_items(), (Lines{"1 H " + date + " 0 THANKS-", "1 H " + date + " 0 THANKS"}));
  EXPECT_EQ(reports::LBL_SINGLE, 0);
}

TEST_F(NtcpbTest, NTCMRPrintsTheStoredTextAndGivesTheEditedBufferBack) {
  NTC::FILE.get(document_);
  const std::string edited = text_of({"Being edited: {First Name}"});
  NTC::MEMO = edited;
  NTC::SUBJECT = "Typed, not saved";
  CON::FILE.get(bob_);
  reports::LBL_SINGLE = 1;
  const Lines routed = run(NTCMR);
  ASSERT_EQ(routed.size(), 1u);
  EXPECT_EQ(letters(routed[0]), 1) << "the stored text";
  EXPECT_EQ(NTC::MEMO, edited);
  EXPECT_EQ(NTC::SUBJECT.clip(), "Typed, not saved");
}

}  // namespace
}  // namespace letters_test
