// The document forms: NTCF with its editor and the print options after a save, NTCFB's defaults
// and its page length check, and MEMF's zip code check.
#include "documents/memf.h"
#include "documents/ntcf.h"
#include "documents/ntcfb.h"
#include "letters_fixture.h"

namespace letters_test {
namespace {

class FormsTest : public LettersTest {
 protected:
  // The document `code` as stored, in NTC's buffer; false when there is none.
  bool stored(const char* code) {
    CfmActivation files("TEST");
    files.check(NTC::FILE);
    NTC::FILE.clear();
    NTC::NOTICE_CODE = code;
    NTC::FILE.get(NTC::KNOTICE);
    return rt::error_code() == 0;
  }
  void new_document() {
    NTC::FILE.clear();
    NTC::FILE.clear_pointer();
    ctx::REQUEST = ctx::kAdd;
  }
};

TEST_F(FormsTest, ANewDocumentGetsItsTextAndThenThePrintOptionsWithTheirDefaults) {
  new_document();
  screen.driver().type("NEWDOC").key(key::kEnter).type("Greetings").key(key::kEnter);
  screen.driver().type("Hello {Name}").key(key::f(2));  // in the editor: keep the text
  screen.driver().key(key::f(2));                       // the print options as they come
  run(NTCF);
  ASSERT_TRUE(stored("NEWDOC")) << rt_test::screens(screen.driver());
  EXPECT_EQ(rt::clip(NTC::MEMO.substr(0, 72)), "Hello {Name}");
  EXPECT_EQ(NTC::FILE_CODE.clip(), "c");
  EXPECT_EQ(NTC::TLINES.integer(), 6);
  EXPECT_EQ(NTC::BLINES.integer(), 60);
  EXPECT_EQ(NTC::PLINES.integer(), 6);
  EXPECT_EQ(NTC::ALINES.integer(), 1);
  EXPECT_EQ(NTC::PRNRET.clip() + NTC::PRNADR.clip() + NTC::PRNCC.clip() + NTC::COMPY_CLOSE.clip() +
                NTC::HEADER.clip() + NTC::HISTORY.clip() + NTC::ENCLOSURE.clip(),
            "NYYNYY0");
}

TEST_F(FormsTest, CtrlEnterInTheDocumentFormPassesTheEditorBy) {
  new_document();
  screen.driver().type("QUICK").key(key::kEnter).type("No text").key(key::f(2)).key(key::f(2));
  run(NTCF);
  ASSERT_TRUE(stored("QUICK"));
  EXPECT_EQ(rt::clip(NTC::MEMO), "");
  EXPECT_FALSE(rt_test::ever_seen(screen.driver(), "F3=Merge")) << "the editor never opened";
}

TEST_F(FormsTest, TopToFootTakesTenToEightyLines) {
  CfmActivation caller("TEST");  // the document list, its document current
  caller.check(NTC::FILE);
  keep_open = {&NTC::FILE};
  NTC::FILE.get(document_);
  const int beeps = screen.driver().beeps();
  // Top margin kept, then 5 and 81 refused in "Top to Foot", then 70 saved.
  // A refused field keeps its text: Home and Ctrl-Y clear it for the next try.
  const auto retype = [&](const char* text) {
    screen.driver().key(key::kHome).key(key::ctrl('Y')).type(text);
  };
  screen.driver().key(key::kEnter).type("5").key(key::kEnter);
  retype("81");
  screen.driver().key(key::kEnter);
  retype("70");
  screen.driver().key(key::f(2));
  run(NTCFB);
  EXPECT_EQ(screen.driver().beeps() - beeps, 2);
  ASSERT_TRUE(stored("THANKS"));
  EXPECT_EQ(NTC::BLINES.integer(), 70);
}

TEST_F(FormsTest, TheSendersZipCodeIsCheckedAsTheContactFormChecksOne) {
  // Format, company and the two address lines kept; a zip code the file lacks opens the zip code
  // list, which Esc leaves with the cursor back in the field; then a known one.
  screen.driver().keys({key::kEnter, key::kEnter, key::kEnter, key::kEnter});
  screen.driver().type("99999").key(key::kEnter).key(key::kEsc);
  screen.driver().type("62701").key(key::kEnter).key(key::f(2));
  run(MEMF);
  EXPECT_TRUE(rt_test::ever_seen(screen.driver(), "Springfield, IL"));
  CfmActivation files("TEST");
  files.check(CNT::FILE);
  CNT::FILE.get(1);
  EXPECT_EQ(CNT::ZIP.clip(), "62701");
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
}

}  // namespace
}  // namespace letters_test
