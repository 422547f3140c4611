// MAIN on the headless screen: the first start, the current file set, the status lines, the items.
#include "app/main_menu.h"

#include <gtest/gtest.h>
#include <stdlib.h>


#include "app/app_fixture.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/con.h"
#include "data/fil.h"
#include "data/file_sets.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/error.h"

namespace {

namespace key = rt::key;

using MainMenuTest = AppTest;

// The text of a field without its trailing blanks, so that it can be compared with a plain
// literal.
std::string clipped(const rt::Field& f) { return rt::clip(f.str()); }

// Creates `file` empty, opens it and clears its buffer for a record to add.
void start_empty(rt::File& file) {
  // The file is created before it is opened, and cleared last so that fields the test does not set
  // are blank or zero. The ASSERT_EQ returns from this helper only; the test itself goes on.
  file.create();
  file.share();
  ASSERT_EQ(rt::error_code(), 0) << file.label();
  file.clear();
}

TEST_F(MainMenuTest, NewInstallationStartsOnSetOneNamedSampleWithUndefinedCategories) {
  // The letter e picks Exit, so one key is enough for a whole run of MAIN. Other tests here use it
  // the same way to get through the start-up work.
  keys().key('e');
  MAIN();
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(rt::open_screen_count(), 0);

  CFN::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CFN::FILID.integer(), 1);
  EXPECT_EQ(CFN::FILE.records(), 1u);

  // A keyed read: the key field is filled first, then get() looks the record up by KFILID. The
  // configuration above is read by record number instead.
  FIL::FILID = 1;
  FIL::FILE.get(FIL::KFILID);
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(clipped(FIL::NAME), "Sample");
  EXPECT_EQ(FIL::FILE.records(), 1u);

  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0001");
  // The name alone would not show that the file was made, so the engine is asked whether it exists
  // on the disk.
  EXPECT_TRUE(rt::engine().probe(CNT::FILE.path()).ok());
  CNT::FILE.clear();
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0);
  for (const rt::StrField* c : {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5, &CNT::C6,
                                &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10}) {
    EXPECT_EQ(clipped(*c), "Undefined");
  }
  EXPECT_EQ(CNT::DATE.integer(), today());
}

TEST_F(MainMenuTest, AConfigurationWithoutSetAndAListedSetAreKept) {
  // Set 0 in the configuration means set 1; the listed set 1 keeps its name.
  start_empty(CFN::FILE);
  // Added straight from the cleared buffer, so its FILID is 0. MAIN must turn that into 1 in this
  // same record, as the count of 1 below shows.
  CFN::FILE.add();
  start_empty(FIL::FILE);
  FIL::FILID = 1;
  FIL::NAME = "Office";
  FIL::FILE.add();
  keys().key('e');
  MAIN();
  CFN::FILE.get(1);
  EXPECT_EQ(CFN::FILID.integer(), 1);
  EXPECT_EQ(CFN::FILE.records(), 1u);
  EXPECT_EQ(FIL::FILE.records(), 1u);
  // The first screen seen is the one shown when MAIN asked for its first key. The full 31 columns
  // are compared, blanks included, so leftovers of a longer name would fail.
  EXPECT_EQ(screen().driver().text_of(keys().seen().front(), 1, 2, 31),
            "File: Office                   ");
}

TEST_F(MainMenuTest, AStartFinishesAFileSetDeleteThatAKillCutShort) {
  // Set 2's record is marked as being deleted (its number negated); two of its files are left.
  start_empty(FIL::FILE);
  for (const auto& [number, name] : {std::pair{1, "Sample"}, std::pair{-2, "Office"}}) {
    FIL::FILID = number;
    FIL::NAME = name;
    FIL::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  // The file globals are pointed at set 2 so that create() makes that set's files. Their paths are
  // stored at once, because the globals are switched back to set 1 before MAIN runs.
  ASSERT_TRUE(data::set_file_set_names(2));
  std::vector<std::string> left;
  for (rt::File* f : {&CON::FILE, &CNT::FILE}) {
    f->create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    left.push_back(f->path());
  }
  ASSERT_TRUE(data::set_file_set_names(1));
  keys().key('e');
  MAIN();
  for (const std::string& path : left) {
    // The exact code is compared, since a file that is there but cannot be opened would also give
    // an error.
    EXPECT_EQ(rt::engine().probe(path).code, rt::kFileNotFound) << path;
  }
  EXPECT_EQ(FIL::FILE.records(), 1u);
  FIL::FILID = 1;
  FIL::FILE.get(FIL::KFILID);
  EXPECT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0001");
}

TEST_F(MainMenuTest, TheCurrentSetNamesTheFilesAndAnUnlistedSetBecomesSample) {
  start_empty(CFN::FILE);
  // No FIL record is made for set 12. MAIN has to add one, and the number is padded to four digits
  // in the file name: 12 gives CTL_0012.
  CFN::FILID = 12;
  CFN::FILE.add();
  keys().key('e');
  MAIN();
  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0012");
  FIL::FILID = 12;
  FIL::FILE.get(FIL::KFILID);
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(clipped(FIL::NAME), "Sample");
}

TEST_F(MainMenuTest, StatusLinesShowSetDateCompanyAndMemoryKind) {
  // This first run creates the set and its control record, so that there is a record 1 to put the
  // company name in.
  keys().key('e');
  MAIN();
  CNT::FILE.get(1);
  CNT::COMPANY = "Acme Office Supplies";
  CNT::FILE.put();
  ASSERT_EQ(rt::error_code(), 0);
  struct Case {
    const char* shrinkforce;
    const char* kind;
  };
  // The case without the variable must come first: setenv() lasts for the rest of the loop and
  // nothing here unsets it. The fixture's SetUp() clears it for the next test.
  for (const Case c : {Case{nullptr, "Real"}, Case{"1", "EMS "}, Case{"2", "XMS "}}) {
    SCOPED_TRACE(c.kind);
    if (c.shrinkforce) setenv("SHRINKFORCE", c.shrinkforce, 1);
    new_screen();
    keys().key('e');
    MAIN();
    const rt::CellGrid& g = keys().seen().front();
    EXPECT_EQ(rt::HeadlessDriver::text_of(g, 1, 2, 31), "File: Sample                   ");
    // The fixture's date is given as day, month, year, so 5, 1, 1994 shows as January 5, month
    // first.
    EXPECT_EQ(rt::HeadlessDriver::text_of(g, 1, 72, 8), " 1/05/94");
    EXPECT_EQ(rt::HeadlessDriver::text_of(g, 2, 2, 20), "Acme Office Supplies");
    EXPECT_EQ(rt::HeadlessDriver::text_of(g, 2, 76, 4), c.kind);
  }
}

TEST_F(MainMenuTest, TheFileLineShowsTheCurrentSetAtOnceAfterEditFileSet) {
  // Files, Edit File Set; the table is left as it is, or the current set is renamed in it.
  struct Case {
    const char* name;
    std::vector<int> in_table;
    const char* shown;
  };
  // Enter opens the highlighted set for editing, the letters replace its name and the second Enter
  // accepts it.
  const std::vector<int> rename = {key::kEnter, 'O', 'f', 'f', 'i', 'c', 'e', key::kEnter};
  for (const Case& c : {Case{"left as it is", {}, "File: Sample"},
                        Case{"the current set renamed", rename, "File: Office"}}) {
    SCOPED_TRACE(c.name);
    new_screen();
    // Five Downs from the first item reach Files, the sixth; one more Down inside that menu
    // reaches Edit File Set.
    keys().keys({key::kDown, key::kDown, key::kDown, key::kDown, key::kDown, key::kEnter,
                 key::kDown, key::kEnter});
    for (int k : c.in_table) keys().key(k);
    keys().keys({key::kEsc, key::kEsc, key::kEsc});  // the table, Files, the main menu
    MAIN();
    EXPECT_EQ(keys().keys_left(), 0u);
    // The last screen seen is the main menu waiting for the final Esc, after the table and the
    // Files menu have closed. It shows the new name within the same run of MAIN.
    const rt::CellGrid& back_in_main = keys().seen().back();
    EXPECT_EQ(rt::clip(rt::HeadlessDriver::text_of(back_in_main, 1, 2, 31)), c.shown);
  }
}

TEST_F(MainMenuTest, ItemsCallTheirProceduresAndExitOrEscReturn) {
  const std::vector<std::string> expected{"CONTU", "CONCOMTU", "SCHM",   "NTCM",
                                          "RPTM",  "FILM",     "SETUPN", "CHG_DATE"};
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(expected[k]);
    new_screen();
    // Made anew in each pass, so the log starts empty and its observer is gone before the next
    // pass. Item k is reached with k Downs from the first.
    CallLog calls;
    for (size_t d = 0; d < k; ++d) keys().key(key::kDown);
    keys().keys({key::kEnter, key::kEsc});
    MAIN();
    EXPECT_EQ(calls.menu_calls(), std::vector<std::string>{expected[k]});
    EXPECT_EQ(keys().keys_left(), 0u);
  }
  new_screen();
  // End jumps to the last item. No CallLog is alive here, because Exit calls nothing and only has
  // to make MAIN return.
  keys().keys({key::kEnd, key::kEnter});
  MAIN();
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(keys().text_of(keys().seen().front(), 16, 4, 16), " Exit           ");
}

TEST_F(MainMenuTest, HelpEditorAndFileStatusReturnToTheHighlightedItem) {
  CallLog calls;
  // Each opened window is left with Esc.
  keys().keys({key::kDown, key::kDown, key::alt_f(1), key::kEsc, key::f(8), key::kEsc, key::kEnter,
               key::kEsc});
  MAIN();
  // One screen is kept for each key asked for, so index n is what was shown before key n was
  // taken. Alt-F1 is key 2 and its window is screen 3; F8 is key 4 and its window is screen 5.
  EXPECT_NE(keys().text_of(keys().seen().at(3), 9, 1, 80).find("Help Editing"), std::string::npos);
  EXPECT_NE(keys().text_of(keys().seen().at(5), 2, 1, 80).find("File Status Viewer"),
            std::string::npos);
  // Two Downs highlighted the third item, Scheduler. Enter comes after both windows have closed,
  // so this call shows that the highlight did not move.
  EXPECT_EQ(calls.menu_calls(), (std::vector<std::string>{"SCHM"}));
}

}  // namespace
