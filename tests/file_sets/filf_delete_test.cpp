// Deleting file sets through FILTU and FILF: the current set refused, the two questions, FIL_DEL
// removing only the deleted set's six files, a set another station uses kept whole, a kill at
// any step finished by the next start, and no new set opening files left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "file_set_fixture.h"
#include "file_sets/fil_del.h"
#include "file_sets/filtu.h"
#include "platform/store/test_engine.h"
#include "platform/system/home.h"
#include "support/child_process.h"

namespace file_set_test {
namespace {

using ::testing::ElementsAre;

const std::vector<bool> kAllSix(6, true);
const std::vector<bool> kNone(6, false);

// Where file `index` (in the order of set_files()) of set `set` lies.
std::filesystem::path set_file_path(int32_t set, int index) {
  std::array<std::string, 6> names;
  EXPECT_TRUE(data::file_set_names(set, names));
  return rt::home_path(names[index] + ".DAT");
}

// The files this station has open, closed, so that no connection is carried into a child.
void close_files() {
  for (rt::File* f : set_files()) f->close();
  FIL::FILE.close();
  CFN::FILE.close();
}

// Another station: a child process obeying one word at a time: "use S N" opens file N (in the
// order of set_files()) of set S shared, and answers "done" or the error text.
rt_test::Child other_station() {
  close_files();
  return rt_test::Child([](int up, int down) {
    for (std::string word = rt_test::hear(down); !word.empty(); word = rt_test::hear(down)) {
      int set = 0, index = 0;
      if (std::sscanf(word.c_str(), "use %d %d", &set, &index) == 2) {
        data::set_file_set_names(set);
        set_files()[index]->share();
      }
      rt_test::tell(up, rt::error_code() == 0 ? "done" : rt::error_text());
    }
  });
}

std::string ask(rt_test::Child& station, const std::string& word) {
  station.send(word);
  return station.read_line();
}

class FilfDeleteTest : public FileSetTest {
 protected:
  // Set 1 "Sample" is current; set 2 "Office" has files of its own. Rows: Office, Sample.
  void SetUp() override {
    FileSetTest::SetUp();
    start_station(1, {{1, "Sample"}, {2, "Office"}});
    make_set_files(2, "Other");
    for (rt::File* f : {&CON::FILE, &COD::FILE, &SCH::FILE, &NTC::FILE, &FLT::FILE}) {
      f->create();  // FIL_STP made the control file
      ASSERT_EQ(rt::error_code(), 0) << f->name() << ": " << rt::error_text();
    }
    CON::FILE.clear();
    CON::LASTNAME = "Mine";
    CON::NUMBER = 1;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    ASSERT_EQ(set_files_exist(2), kAllSix);
  }
  // The current set's files are there and still hold its contact.
  void expect_current_set_untouched() {
    EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0001");
    EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0001");
    CON::FILE.set_start();
    CON::FILE.next();
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    EXPECT_EQ(CON::LASTNAME.clip(), "Mine");
    EXPECT_EQ(CON::FILE.records(), 1u);
    CNT::FILE.get(1);
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
  }
};

TEST_F(FilfDeleteTest, TheCurrentSetCannotBeDeleted) {
  keys().keys({key::kDown, key::kDel, key::kEsc, key::kEsc});
  FILTU();
  EXPECT_TRUE(ever_seen("Currently selected file cannot be deleted"));
  EXPECT_FALSE(ever_seen("Delete all Sample files?"));
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
  EXPECT_EQ(set_files_exist(1), kAllSix);
  expect_current_set_untouched();
}

TEST_F(FilfDeleteTest, TwoYesAnswersRemoveTheSetsSixFilesAndItsRecord) {
  // Del shows Office and waits; Enter deletes; Yes to both questions.
  keys().keys({key::kDel, key::kEnter, 'Y', 'Y', key::kEsc});
  FILTU();
  EXPECT_TRUE(ever_seen("Delete all Office files?"));
  EXPECT_TRUE(ever_seen("DELETED FILES?"));
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample"));
  EXPECT_EQ(set_files_exist(2), kNone);
  EXPECT_EQ(set_files_exist(1), kAllSix);
  EXPECT_THAT(table_rows(keys().seen().size()), ElementsAre("√|Sample|1"));
  expect_current_set_untouched();
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(FilfDeleteTest, NoOrEscOnEitherQuestionKeepsEverything) {
  struct Case {
    const char* name;
    std::function<void(rt::HeadlessDriver&)> answers;
  } cases[] = {
      {"No to the first", [](auto& d) { d.key('N'); }},
      {"Enter on the first, which starts on No", [](auto& d) { d.key(key::kEnter); }},
      // No; Enter at the form's pause field asks again; No.
      {"Enter, Enter, Enter",
       [](auto& d) { d.key(key::kEnter).key(key::kEnter).key(key::kEnter); }},
      {"Esc on the first", [](auto& d) { d.key(key::kEsc); }},
      {"Yes, then No", [](auto& d) { d.key('Y').key('N'); }},
      {"Yes, then Enter on No", [](auto& d) { d.key('Y').key(key::kEnter); }},
      {"Yes, then Ctrl-Esc", [](auto& d) { d.key('Y').key(key::kCtrlEsc); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keys().keys({key::kDel, key::kEnter});
    c.answers(keys());
    keys().keys({key::kEsc, key::kEsc});  // leave the form at its pause field, then the table
    FILTU();
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
    EXPECT_EQ(set_files_exist(2), kAllSix);
    expect_current_set_untouched();
  }
}

TEST_F(FilfDeleteTest, FilDelRemovesASetThatNeverHadAllItsFiles) {
  // Set 3 was listed but never selected: only its control file exists.
  ASSERT_TRUE(data::set_file_set_names(3));
  CNT::FILE.create();
  ASSERT_TRUE(data::set_file_set_names(1));
  add_set(3, "Unused");  // the current record of FIL
  EXPECT_TRUE(FIL_DEL());
  EXPECT_TRUE(fatal_texts.empty()) << fatal_texts.front();
  EXPECT_EQ(set_files_exist(3), kNone);
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
  EXPECT_EQ(set_files_exist(2), kAllSix);
  expect_current_set_untouched();
}

TEST_F(FilfDeleteTest, FilDelNeverRemovesTheCurrentSetsFiles) {
  // The current set's number, and numbers that name no files (the names would stay the current
  // set's).
  for (int32_t doomed : {1, 0, 10000}) {
    SCOPED_TRACE(doomed);
    FIL::FILID = doomed;
    EXPECT_FALSE(FIL_DEL());
    EXPECT_EQ(set_files_exist(1), kAllSix);
    expect_current_set_untouched();
  }
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
}

TEST_F(FilfDeleteTest, ASetAnotherStationUsesIsKeptWholeUntilItLetsGo) {
  // The other station has the first or the last of the six files open.
  for (int index : {0, 5}) {
    SCOPED_TRACE(set_files()[index]->label());
    rt_test::Child station = other_station();
    ASSERT_EQ(ask(station, "use 2 " + std::to_string(index)), "done");
    // Yes to both questions; Enter closes the message; Esc leaves the form, then the table.
    keys().keys({key::kDel, key::kEnter, 'Y', 'Y', key::kEnter, key::kEsc, key::kEsc});
    FILTU();
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_TRUE(ever_seen("File set in use by another station"));
    EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
    EXPECT_EQ(set_files_exist(2), kAllSix);
    expect_current_set_untouched();
  }
  // The station has ended: the delete goes through.
  keys().keys({key::kDel, key::kEnter, 'Y', 'Y', key::kEsc});
  FILTU();
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample"));
  EXPECT_EQ(set_files_exist(2), kNone);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(FilfDeleteTest, AKillAtAnyStepLeavesTheSetMarkedAndTheNextStartFinishesTheDelete) {
  ONLY_ON_SQLITE("folders in the place of data files, and faults of SQLite's writes");
  // The delete runs in a child station that a fault at one step stops: its program stop kills it
  // on the spot, as a kill at that moment would. A data file replaced by a folder cannot be
  // removed; the second write (the first being the mark) is the record's erase.
  struct Case {
    const char* step;
    int folder_at;  // index of the file that cannot be removed, -1 for none
    int write_fault;
    std::vector<bool> left;  // the set's files after the kill (the folder taken away)
  } cases[] = {
      {"before the first file", 0, 0, {false, true, true, true, true, true}},
      {"after three files", 3, 0, {false, false, false, false, true, true}},
      {"before the record", -1, 2, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    if (c.folder_at >= 0) {
      const std::filesystem::path path = set_file_path(2, c.folder_at);
      std::filesystem::remove(path);
      std::filesystem::create_directory(path);
    }
    close_files();
    rt_test::Child station([&c](int up, int) {
      rt::set_fatal_handler([](const std::string&) { raise(SIGKILL); });
      rt_test::TestEngine store;  // the files are closed, so they open through it
      if (c.write_fault) store.fail_write(c.write_fault, SQLITE_IOERR);
      FIL::FILID = 2;
      FIL::FILE.get(FIL::KFILID);
      FIL_DEL();
      rt_test::tell(up, "survived");
    });
    EXPECT_EQ(station.read_line(), "") << "the station lived through the fault";
    station.wait();
    if (c.folder_at >= 0) std::filesystem::remove_all(set_file_path(2, c.folder_at));

    EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "-2|Office"));
    EXPECT_EQ(set_files_exist(2), c.left);
    keys().key(key::kEsc);
    FILTU();
    EXPECT_THAT(table_rows(keys().seen().size()), ElementsAre("√|Sample|1"));

    file_sets::finish_interrupted_deletes();  // what the next start does first
    EXPECT_THAT(fil_records(), ElementsAre("1|Sample"));
    EXPECT_EQ(set_files_exist(2), kNone);
    expect_current_set_untouched();
    EXPECT_TRUE(fatal_texts.empty());

    add_set(2, "Office");  // again, for the next case
    make_set_files(2, "Other");
  }
}

TEST_F(FilfDeleteTest, AStartKeepsTheFilesOfASetListedSinceUnderAMarkedNumber) {
  // Set 3's delete was cut short, then a new set 3 was added (which removed what was left) and
  // used.
  add_set(-3, "Gone");
  add_set(3, "New");
  make_set_files(3, "Kept");
  file_sets::finish_interrupted_deletes();
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office", "3|New"));
  EXPECT_EQ(set_files_exist(3), kAllSix);
  expect_current_set_untouched();
}

TEST_F(FilfDeleteTest, ANewSetNeverOpensFilesLeftBehindUnderItsNumber) {
  // Set 3's files are left behind with no record (a station went on working in a deleted set).
  make_set_files(3, "Left behind");
  {
    // While another station has one of them open, the set is not added.
    rt_test::Child station = other_station();
    ASSERT_EQ(ask(station, "use 3 0"), "done");
    // Enter closes the message; Esc and Yes abandon the new set; Esc leaves the table.
    keys().key(key::kIns).type("New").keys({key::kEnter, key::kEnter, key::kEsc, 'Y', key::kEsc});
    FILTU();
    EXPECT_EQ(keys().keys_left(), 0u);
    EXPECT_TRUE(ever_seen("File set in use by another station"));
    EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office"));
    EXPECT_EQ(set_files_exist(3), kAllSix);
  }
  keys().key(key::kIns).type("New").keys({key::kEnter, key::kEsc});
  FILTU();
  EXPECT_THAT(fil_records(), ElementsAre("1|Sample", "2|Office", "3|New"));
  EXPECT_EQ(set_files_exist(3), kNone);
  EXPECT_EQ(set_files_exist(2), kAllSix);
  expect_current_set_untouched();
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace file_set_test
