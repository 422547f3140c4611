// The help lines: what VELTOHELP shows for each mode, the key it forms, the message kept in
// memory, and what the editor writes.
#include "ui/help/veltohelp.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/text.h"
#include "ui/help/help_fixture.h"

namespace help {
namespace {

using testing::HelpTest;
namespace key = rt::key;

// Calls VELTOHELP with keys queued beforehand and checks rows 23 to 25, the screens recorded while
// keys were read, and the records read back from the help file. EDIT_MODE decides the path: "N"
// only shows, "Y" opens the editor for a missing message, and "F" opens it for an existing one.
// HLP::REC holds the message last read, and a call for the same key in mode "N" stops there; add()
// clears it, so the next call reads the file. Keys still in the queue prove that nothing waited
// for them.
constexpr int kToday = 72687;  // the fake clock's date

class VeltohelpTest : public HelpTest {};

TEST_F(VeltohelpTest, ModeNShowsTheYellowBoxForAMissingMessageAndNeverEdits) {
  // Nothing should take these keys; an editor opened by mistake would, and the count below would
  // drop.
  keys().keys({'x', 'y'});
  VELTOHELP("Choice1");
  EXPECT_NE(screen.row_text(24).find("│ Help page not found: (Main/Choice1) │"), std::string::npos)
      << screen.row_text(24);
  EXPECT_NE(screen.row_text(23).find("┌──"), std::string::npos);
  EXPECT_NE(screen.row_text(25).find("└──"), std::string::npos);
  // The yellow covers the full rows and not just the box, so the first and last columns are
  // checked.
  EXPECT_EQ(screen.attr(24, 1), 0x0E);
  EXPECT_EQ(screen.attr(25, 80), 0x0E);
  EXPECT_EQ(keys().keys_left(), 2u) << "no editor waited for keys";
  EXPECT_FALSE(seen_anywhere("Adding new message"));
  EXPECT_TRUE(stored().empty());
}

TEST_F(VeltohelpTest, AnExistingMessageIsShownInItsColoursWhateverTheCase) {
  add("Main", "Choice1", "Name List: your contacts", "second line", "third line", 14, 4);
  struct Case {
    const char* proc;
    const char* label;
  };
  const Case cases[] = {{"Main", "Choice1"}, {"MAIN", "CHOICE1"}, {"main", "choice1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.proc) + "/" + c.label);
    // Without this the second and third spellings would count as the key already in memory, and
    // the text left by the first would pass the checks with no look-up.
    HLP::REC.clear();
    ctx::PROC_NAME = c.proc;
    VELTOHELP(c.label);
    EXPECT_EQ(screen.text(23, 1, 25), "Name List: your contacts ");
    EXPECT_EQ(screen.text(24, 1, 12), "second line ");
    EXPECT_EQ(screen.text(25, 1, 11), "third line ");
    // Background 4 and foreground 14 from add() give 4 * 16 + 14, or 0x4E.
    EXPECT_EQ(screen.attr(23, 1), 0x4E);
    EXPECT_EQ(screen.attr(25, 79), 0x4E);
    EXPECT_EQ(screen.attr(23, 80), 0x4E) << "the rows are cleared over the full width";
  }
}

TEST_F(VeltohelpTest, TheSameKeyTwiceDoesNotReadAgain) {
  const uint32_t pointer = add("Main", "Choice1", "Before");
  VELTOHELP("Choice1");
  ASSERT_EQ(screen.text(23, 1, 6), "Before");

  // Another station changes the record; the buffer in memory keeps what was read.
  std::string kept(HLP::REC.data(), HLP::REC.size());
  // get() reads into the same buffer that serves as the message in memory, which is why its bytes
  // were saved first.
  HLP::FILE.get(pointer);
  HLP::LINE1 = "After";
  HLP::FILE.put();
  ASSERT_EQ(rt::error_code(), 0);
  HLP::FILE.close();
  // Puts back the key and text of the first call, so that VELTOHELP finds Main/Choice1 in memory
  // while the file already says "After".
  std::memcpy(HLP::REC.data(), kept.data(), kept.size());
  // A mark on the message's row: it survives only if the next call draws nothing.
  rt::show(23, 1, "Overdrawn");

  VELTOHELP("CHOICE1");
  EXPECT_EQ(screen.text(23, 1, 9), "Overdrawn") << "nothing is read or drawn for the same key";

  // Choice2 has no message, but asking for it replaces the key in memory, so Choice1 counts as new
  // again.
  VELTOHELP("Choice2");
  VELTOHELP("Choice1");
  EXPECT_EQ(screen.text(23, 1, 6), "After ") << "a new key reads again";
}

TEST_F(VeltohelpTest, LabelsWithPercentAreSharedUnderGlobal) {
  add("%GLOBAL", "%Message", "Shared by every screen");
  add("CONTU", "%Message", "Never used: a % label belongs to %GLOBAL");
  ctx::PROC_NAME = "CONTU";
  // CONTU is in control and has its own %Message, so showing the shared text proves that the
  // percent sign overrides the procedure.
  VELTOHELP("%message");
  EXPECT_EQ(screen.text(23, 1, 22), "Shared by every screen");

  VELTOHELP("%Other");
  EXPECT_NE(screen.row_text(24).find("Help page not found: (%GLOBAL/%Other)"), std::string::npos);
}

TEST_F(VeltohelpTest, ModeYAddsAMissingMessageWithCtrlEnter) {
  EDIT_MODE = "Y";
  keys().type("Names").key(key::kCtrlEnter);
  VELTOHELP("Choice1");

  EXPECT_TRUE(seen(22, "Adding new message: Main/Choice1"));
  EXPECT_TRUE(seen(23, "      Help page not found: (Main/Choice1)"));
  EXPECT_TRUE(seen(24, "  You may create one now.  Press Alt-F1 to activate Help Editing"));
  const auto all = stored();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].proc, "Main");
  EXPECT_EQ(all[0].label, "Choice1");
  // The first key typed replaces the proposed line, so none of the "not found" text is left behind
  // "Names".
  EXPECT_EQ(all[0].line1, "Names");
  // The second line was never entered, so its proposed text is saved as it stood.
  EXPECT_EQ(all[0].line2, "  You may create one now.  Press Alt-F1 to activate Help Editing");
  EXPECT_EQ(all[0].fg, 10);
  EXPECT_EQ(all[0].bg, 0);
  // Saving in the editor sets the date and the export mark; a record written by add() has 0 in
  // both, which is how later tests tell the two apart.
  EXPECT_EQ(all[0].updated, kToday);
  EXPECT_EQ(all[0].exported, 1);
  // The editor is gone and the saved message is shown.
  EXPECT_EQ(rt::open_screen_count(), 0);
  EXPECT_EQ(screen.text(23, 1, 10), "Names     ");
  EXPECT_EQ(screen.attr(23, 1), 0x0A);
}

TEST_F(VeltohelpTest, ModeYShowsAnExistingMessageWithoutEditing) {
  add("Main", "Choice1", "Existing");
  EDIT_MODE = "Y";
  keys().key('x');
  VELTOHELP("Choice1");
  EXPECT_EQ(screen.text(23, 1, 8), "Existing");
  EXPECT_EQ(keys().keys_left(), 1u);
}

TEST_F(VeltohelpTest, ModeFEditsAnExistingMessageAndPutsIt) {
  add("Main", "Choice1", "One", "Two", "Three");
  // A second record shows whether the save went to the right one and whether it added a record
  // instead of replacing one.
  add("Main", "Choice2", "Other");
  EDIT_MODE = "F";
  // Down enters the second line, where "X" replaces the whole of "Two".
  keys().key(key::kDown).type("X").key(key::kCtrlEnter);
  VELTOHELP("Choice1");

  EXPECT_TRUE(seen(22, "Editing existing message: Main/Choice1"));
  const auto all = stored();
  ASSERT_EQ(all.size(), 2u) << "a put, not an add";
  EXPECT_EQ(all[0].line1, "One");
  EXPECT_EQ(all[0].line2, "X");
  EXPECT_EQ(all[0].updated, kToday);
  EXPECT_EQ(all[0].exported, 1);
  EXPECT_EQ(all[1].updated, 0) << "the other message is untouched";
  // The blanks after "X" show that the rest of the old line was cleared.
  EXPECT_EQ(screen.text(24, 1, 4), "X   ");
}

TEST_F(VeltohelpTest, EveryWayOfSavingWritesAndLeavingDoesNot) {
  struct Case {
    const char* what;
    // Esc saves on the first line but goes back one line from a later one. Enter moves down a line
    // and saves from the third, so three are needed. Only Ctrl-Esc drops the typing, here both "F"
    // and "G".
    std::vector<int> keys;
    bool saved;
    const char* line1;
    const char* line2;
  };
  // clang-format off
  const Case cases[] = {
    {"Ctrl-Enter on the second line",   {key::kDown, 'B', key::kCtrlEnter},            true,  "One", "B"},
    {"Esc on the first line",           {'A', key::kEsc},                              true,  "A",   "Two"},
    {"Enter past the last line",        {key::kEnter, key::kEnter, key::kEnter},       true,  "One", "Two"},
    {"Esc on a later line goes back",   {key::kDown, key::kEsc, 'C', key::kCtrlEnter}, true,  "C",   "Two"},
    {"Up goes back",                    {key::kDown, key::kUp, 'D', key::kCtrlEnter},  true,  "D",   "Two"},
    {"Up on the first line stays",      {key::kUp, 'E', key::kCtrlEnter},              true,  "E",   "Two"},
    {"Ctrl-Esc leaves without saving",  {'F', key::kDown, 'G', key::kCtrlEsc},         false, "One", "Two"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a file with one fresh record, since the same key added again would be
    // refused as a duplicate. The files are closed before they are deleted.
    rt_test::ProgramHome::close_all();
    HLP::FILE.remove();
    for (const auto& e : std::filesystem::directory_iterator(dir()))
      std::filesystem::remove_all(e.path());
    HLP::REC.clear();
    add("Main", "Choice1", "One", "Two", "Three");
    EDIT_MODE = "F";
    for (int k : c.keys) keys().key(k);
    VELTOHELP("Choice1");
    const auto all = stored();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].line1, c.line1);
    EXPECT_EQ(all[0].line2, c.line2);
    EXPECT_EQ(all[0].exported, c.saved ? 1 : 0);
    EXPECT_EQ(all[0].updated, c.saved ? kToday : 0);
    // rt::left fills short texts with blanks, so "A" is compared as "A" and three blanks, and a
    // remainder of the old line would show. After Ctrl-Esc the stored "One" is expected.
    EXPECT_EQ(screen.text(23, 1, 4), rt::left(c.line1, 4)) << "shown afterwards";
    EXPECT_EQ(rt::open_screen_count(), 0);
  }
}

TEST_F(VeltohelpTest, CtrlEscOnANewMessageAddsNothingAndShowsTheBox) {
  EDIT_MODE = "Y";
  // The "z" is for an editor that must not open: the first call uses the keys up to Ctrl-Esc, and
  // the second must leave this one.
  keys().type("Draft").key(key::kCtrlEsc).key('z');
  VELTOHELP("Choice4");
  EXPECT_TRUE(stored().empty());
  EXPECT_NE(screen.row_text(24).find("Help page not found: (Main/Choice4)"), std::string::npos);
  // The same key again does not open the editor a second time.
  VELTOHELP("Choice4");
  EXPECT_EQ(keys().keys_left(), 1u);
}

TEST_F(VeltohelpTest, AFailedSaveIsShownAndTheEditorStaysOpen) {
  EDIT_MODE = "Y";
  // While the user types, another station adds the same message.
  rt::set_idle_procedure([this] {
    // Removing itself first makes the procedure run once; a second run would try to add the same
    // message again.
    rt::set_idle_procedure(nullptr);
    add("Main", "Choice1", "Added elsewhere");
  });
  // The pause lets the idle procedure run after the typing and before Ctrl-Enter. The refused save
  // leaves the editor open, so Ctrl-Esc is needed to get out.
  keys().type("Mine").no_key_for(60).key(key::kCtrlEnter).key(key::kCtrlEsc);
  VELTOHELP("Choice1");
  EXPECT_TRUE(seen(22, "Not saved: CREATES DUPLICATE KEY"));
  const auto all = stored();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].line1, "Added elsewhere");
  EXPECT_EQ(rt::open_screen_count(), 0);
}

TEST_F(VeltohelpTest, AltF3AndAltF1RedrawTheFrameAndKeepTheTyping) {
  EDIT_MODE = "Y";
  // A redraw enters the line again, where typing would replace it, so End comes first: "Ab" grows
  // to "Abc" and then to "Abcd".
  keys().type("Ab").key(key::alt_f(3)).key(key::kEnd).type("c");
  keys().key(key::alt_f(1)).key(key::kEnd).type("d");
  // The last redraw is followed directly by the save, which shows that a redraw alone does not
  // change the line.
  keys().key(key::alt_f(3)).key(key::kCtrlEnter);
  VELTOHELP("Choice1");
  EXPECT_TRUE(seen(17, "┌─ Adding new message: Main/Choice1"));
  EXPECT_TRUE(seen(18, "Alt-C   copy the text and colours of another message"));
  const auto all = stored();
  ASSERT_EQ(all.size(), 1u);
  // Each redraw enters the line afresh (typing would replace it); the typing is kept.
  EXPECT_EQ(all[0].line1, "Abcd");
}

TEST_F(VeltohelpTest, AltCCopiesTextAndColoursChosenInTheHelpTable) {
  add("Main", "Choice1", "Source one", "Source two", "Source three", 14, 4);
  add("Main", "Choice2", "Not this one");
  EDIT_MODE = "Y";
  // The table opens at the missing key's place: past the end, so on the last message.
  keys().key(key::alt('C')).key(key::kUp).key(key::kEnter).key(key::kCtrlEnter);
  // The table opens on Choice2, Up moves to Choice1 and Enter copies it. Ctrl-Enter then saves the
  // copy under Choice3, because the key of the edited message does not change.
  VELTOHELP("Choice3");

  EXPECT_TRUE(seen(1, "Help System"));
  EXPECT_TRUE(seen(25, "Select the HELP message to copy to"));
  const auto all = stored();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[2].label, "Choice3");
  EXPECT_EQ(all[2].line1, "Source one");
  EXPECT_EQ(all[2].line3, "Source three");
  EXPECT_EQ(all[2].fg, 14);
  EXPECT_EQ(all[2].bg, 4);
  EXPECT_EQ(all[0].updated, 0) << "the source is not written";
  EXPECT_EQ(screen.attr(23, 1), 0x4E);
}

TEST_F(VeltohelpTest, EscInTheHelpTableKeepsTheMessageBeingEdited) {
  add("Main", "Choice1", "Source", "", "", 14, 4);
  EDIT_MODE = "Y";
  // "Q" is typed before the table opens, so it must survive the visit, as must the colour 10 of a
  // new message against the 14 of the source.
  keys().type("Q").key(key::alt('C')).key(key::kEsc).key(key::kCtrlEnter);
  VELTOHELP("Choice2");
  const auto all = stored();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].line1, "Q");
  EXPECT_EQ(all[1].fg, 10);
}

TEST_F(VeltohelpTest, ALabelWithABarWaitsForAKeyInASmallWindow) {
  add("Main", "Note|", "Read this first");
  // Two keys are queued and the window takes one, so one left over means that it waited exactly
  // once.
  keys().key('k').key('l');
  VELTOHELP("Note|");
  EXPECT_TRUE(seen(20, "Press any key to continue."));
  EXPECT_EQ(keys().keys_left(), 1u) << "one key was taken";
  EXPECT_EQ(rt::open_screen_count(), 0);
  EXPECT_EQ(screen.text(23, 1, 15), "Read this first");
}

TEST_F(VeltohelpTest, AHelpFileThatCannotBeReadIsNamedAndTriedAgain) {
  ONLY_ON_SQLITE("a folder where the help file belongs");
  // A folder where the help file should be: opening it fails with a storage error.
  std::filesystem::create_directories(rt::home_path("VHL_HELP.DAT"));
  VELTOHELP("Choice1");
  // The file manager stops the program; when the user goes on, the help line names the error.
  ASSERT_EQ(fatal_texts.size(), 1u);
  // rfind() from position 0 gives 0 only when the text begins with these words; what follows
  // depends on the storage error.
  EXPECT_EQ(fatal_texts[0].rfind("File Error: VHL_HELP: ", 0), 0u) << fatal_texts[0];
  // TearDown fails the test if a fatal text is left, so the expected one is removed after it has
  // been checked.
  fatal_texts.clear();
  EXPECT_NE(screen.row_text(24).find("Help file:"), std::string::npos) << screen.row_text(24);
  EXPECT_EQ(screen.attr(24, 1), 0x0E);
  // The folder must go before add() can create the help file under that name.
  std::filesystem::remove_all(rt::home_path("VHL_HELP.DAT"));
  add("Main", "Choice1", "Readable now");
  VELTOHELP("Choice1");
  EXPECT_EQ(screen.text(23, 1, 12), "Readable now");
}

}  // namespace
}  // namespace help
