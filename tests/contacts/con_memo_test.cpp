// The contact's notes in the memo editor: saving, leaving without keeping, the hot keys of the
// notes context, the spelling check and the outside editor, on the headless screen.
#include "contacts/con_memo.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "contacts/conf_fixture.h"
#include "ui/memo/ed_memsc.h"
#include "ui/memo/spelling.h"

namespace conf_test {
namespace {

// The first text cell of the notes window.
constexpr int kTextRow = 5, kTextCol = 4;

class ConMemoTest : public ConfTest {
 protected:
  void SetUp() override {
    ConfTest::SetUp();
    pointer = add_contact({.number = 7, .last = "Ames", .company = "Acme"});
    ui::memo::memo_block().keep = 0;
    unsetenv("VISUAL");
  }
  void TearDown() override {
    unsetenv("EDITOR");
    ConfTest::TearDown();
  }

  void settings(const std::string& text) {
    std::ofstream(dir() / "ordyle.conf") << text;
  }
  // The notes of contact 7 as the file holds them, without trailing blanks.
  std::string stored_notes() {
    CON::FILE.get(pointer);
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return rt::clip(CON::MEMO);
  }
  // Sets the notes of contact 7 in the file (and the buffer).
  void store_notes(const std::string& notes) {
    CON::FILE.get(pointer);
    CON::MEMO = notes;
    CON::FILE.put();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  std::string line(int n) {
    return rt::clip(std::string_view(CON::MEMO).substr((n - 1) * 72, 72));
  }

  uint32_t pointer = 0;
};

TEST_F(ConMemoTest, KeptNotesAreSavedOnSaveNotesAndShownInTheWindow) {
  keys().type("Dear Ann,").key(key::kEnter).type("thanks.");
  keys().key(key::kCtrlEnter).key(key::kEnter);  // keep, then Yes to "Save Notes"
  CON_MEMN();
  EXPECT_TRUE(ever_seen("Contact Notes")) << screens();
  EXPECT_EQ(seen(-3, kTextRow, kTextCol, 9), "Dear Ann,");
  EXPECT_TRUE(ever_seen("Save Notes?"));
  EXPECT_EQ(CON::MEMO.size(), CON::MEMO_SIZE);
  EXPECT_EQ(line(1), "Dear Ann,");
  EXPECT_EQ(line(2), "thanks.");
  EXPECT_EQ(stored_notes().substr(0, 9), "Dear Ann,");
  EXPECT_EQ(ctx::REQUEST, ctx::kNone) << "CON_MEMN gives the request back";
}

TEST_F(ConMemoTest, LeavingWithoutKeepingOrWithoutSavingChangesNothing) {
  store_notes("old notes");
  struct Case {
    const char* what;
    std::vector<int> keys;
  };
  const Case cases[] = {
      {"Esc, No to Keep changes", {'x', key::kEsc, 'N'}},
      {"F2, No to Save Notes", {'x', key::kCtrlEnter, 'N'}},
  };
  for (const Case& c : cases) {
    for (int k : c.keys) keys().key(k);
    CON_MEMN();
    EXPECT_EQ(stored_notes(), "old notes") << c.what;
    EXPECT_EQ(keys().keys_left(), 0u) << c.what;
  }
  // Esc on an unchanged text asks nothing: no question reads a key the script lacks.
  keys().key(key::kEsc);
  CON_MEMN();
  EXPECT_EQ(keys().runouts(), 0);
}

TEST_F(ConMemoTest, PrintAndMergeKeysDoNothingInNotesWhileTextPastTheEndBeeps) {
  std::vector<std::string> calls;
  ui::ScopedCallObserver observer([&](const std::string& name, ui::Arguments&) {
    calls.push_back(name);
    return 0;
  });
  keys().key(key::f(3)).key(key::ctrl('P')).type("ok");
  keys().key(key::kCtrlEnd).key(key::kUp);
  CON::FILE.get(pointer);
  CON::MEMO = std::string(CON::MEMO_SIZE - 1, 'w');  // every line full but the last cell
  keys().key(key::kCtrlEnter);
  const int beeps = keys().beeps();
  CON_MEMN();
  EXPECT_TRUE(calls.empty()) << calls.size() << " calls, the first " << calls.front();
  EXPECT_FALSE(ever_seen("Save Notes?")) << "nothing was changed";
  EXPECT_GT(keys().beeps(), beeps) << "typing into a full memo is refused with a beep";
}

TEST_F(ConMemoTest, SpellingCheckTakesTheCorrectionsOnlyWhenTheTextIsKept) {
  store_notes("a tset of the chekcer");
  settings("SPELL = sed -i -e s/tset/test/ -e s/chekcer/checker/\n");
  keys().key(key::f(4)).key(' ');  // the check, then a key for "Spelling Check Done"
  keys().key(key::kEsc).key('N');  // leave without keeping
  CON_MEMN();
  EXPECT_TRUE(ever_seen("Spelling Check Done")) << screens();
  EXPECT_EQ(stored_notes(), "a tset of the chekcer");

  keys().key(key::f(4)).key(' ').key(key::kCtrlEnter).key(key::kEnter);
  CON_MEMN();
  EXPECT_EQ(stored_notes(), "a test of the checker");
  std::ifstream config(dir() / ui::memo::kSpellConfig, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(config)), {});
  EXPECT_EQ(bytes.size(), 28u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x04\x00\x03\x00\x0e\x00\x48\x00", 8));
  EXPECT_EQ(bytes[16], 23);
}

TEST_F(ConMemoTest, NoSpellingCheckerIsSaidAndChangesNothing) {
  store_notes("a tset");
  settings("SPELL = no-such-checker-here\n");
  keys().key(key::f(4)).key(' ').key(key::kCtrlEnter);
  CON_MEMN();
  EXPECT_TRUE(ever_seen("No spelling checker: no-such-checker-here is not installed"))
      << screens();
  EXPECT_FALSE(ever_seen("Spelling Check Done"));
  EXPECT_EQ(stored_notes(), "a tset") << "nothing changed, so nothing to save";
}

TEST_F(ConMemoTest, CompletingWithCtrlEnterSkipsTheEditor) {
  CON::FILE.get(pointer);
  keys().key('x');
  rt::post_last_key(key::kCtrlEnter);
  std::string memo = "untouched";
  ED_MEMSC(memo, CON::MEMO_SIZE, CON::FILE);
  EXPECT_EQ(memo, "untouched");
  EXPECT_EQ(keys().keys_left(), 1u);
}

TEST_F(ConMemoTest, OutsideEditorRewritesTheTextAndATooLongOneIsCutOnlyOnYes) {
  store_notes("old words");
  const std::filesystem::path script = dir() / "long-editor";
  std::ofstream(script) << "#!/bin/sh\nsed -i s/old/new/ \"$1\"\nseq 1 60 >> \"$1\"\n";
  chmod(script.c_str(), 0755);
  setenv("EDITOR", script.c_str(), 1);
  // The answer No keeps the text as it was; Yes keeps the first 53 lines.
  keys().key(key::ctrl('E')).key('N').key(key::f(5)).key('Y');
  keys().key(key::kCtrlEnter).key(key::kEnter);
  CON_MEMN();
  EXPECT_TRUE(ever_seen("Text too long: keep the first 53 lines?")) << screens();
  CON::FILE.get(pointer);
  EXPECT_EQ(line(1), "new words");
  EXPECT_EQ(line(2), "1");
  EXPECT_EQ(line(53), "52");
}

}  // namespace
}  // namespace conf_test
