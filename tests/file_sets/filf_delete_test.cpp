// Deleting file sets through FILTU and FILF: the current set refused, the two questions, and
// FIL_DEL removing only the deleted set's six files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "file_set_fixture.h"
#include "file_sets/fil_del.h"
#include "file_sets/filtu.h"

namespace file_set_test {
namespace {

using ::testing::ElementsAre;

const std::vector<bool> kAllSix(6, true);
const std::vector<bool> kNone(6, false);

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
      {"Enter, Enter, Enter: No, the delete again, No",
       [](auto& d) { d.keys({key::kEnter, key::kEnter, key::kEnter}); }},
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
  add_set(3, "Unused");
  ASSERT_TRUE(data::set_file_set_names(3));
  CNT::FILE.create();
  ASSERT_TRUE(data::set_file_set_names(1));
  FIL::FILID = 3;
  FIL_DEL();
  EXPECT_TRUE(fatal_texts.empty()) << fatal_texts.front();
  EXPECT_EQ(set_files_exist(3), kNone);
  EXPECT_EQ(set_files_exist(2), kAllSix);
  expect_current_set_untouched();
}

TEST_F(FilfDeleteTest, FilDelNeverRemovesTheCurrentSetsFiles) {
  // The current set's number, and one that names no files (the names would stay the current
  // set's).
  for (int32_t doomed : {1, 10000}) {
    SCOPED_TRACE(doomed);
    FIL::FILID = doomed;
    FIL_DEL();
    EXPECT_EQ(set_files_exist(1), kAllSix);
    expect_current_set_untouched();
  }
}

}  // namespace
}  // namespace file_set_test
