// FIL_STP: the current set's file names and its control record, new and existing.
#include "file_sets/fil_stp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/xme.h"
#include "file_set_fixture.h"
#include "platform/store/test_engine.h"

namespace file_set_test {
namespace {

using FilStpTest = FileSetTest;

// Pointers to the ten category fields let one loop check them all and name the one that fails.
const rt::StrField* const kCategories[] = {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4, &CNT::C5,
                                           &CNT::C6, &CNT::C7, &CNT::C8, &CNT::C9, &CNT::C10};

TEST_F(FilStpTest, ANewInstallationGetsSetOneWithUndefinedCategoriesAndToday) {
  start_station(1, {{1, "Sample"}});
  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0001");
  // The buffer is emptied first, so the values checked below must come from the stored record.
  CNT::FILE.clear();
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CNT::FILE.records(), 1u);
  for (const rt::StrField* c : kCategories) EXPECT_EQ(c->clip(), "Undefined") << c->name();
  EXPECT_EQ(CNT::DATE.integer(), today());
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(FilStpTest, AnExistingControlRecordOnlyGetsTodaysDate) {
  start_station(12, {{12, "Office"}});
  // The set number is padded to four digits in the file names, so 12 becomes 0012.
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0012");
  EXPECT_EQ(XME::CTLNAME.clip(), "DATA\\CTL_0012");
  CNT::FILE.get(1);
  CNT::C1 = "Regions";
  CNT::COMPANY = "Own Company";
  // An old date makes it visible that FIL_STP writes today's date into the record.
  CNT::DATE = rt::date(12, 31, 1993);
  CNT::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();

  // Clearing the buffer forces FIL_STP to read the stored record. If it wrote the empty buffer
  // back instead, "Regions" and the company would be lost.
  CNT::FILE.clear();
  FIL_STP();
  CNT::FILE.clear();
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CNT::FILE.records(), 1u);
  EXPECT_EQ(CNT::C1.clip(), "Regions");
  EXPECT_EQ(CNT::C2.clip(), "Undefined");
  EXPECT_EQ(CNT::COMPANY.clip(), "Own Company");
  EXPECT_EQ(CNT::DATE.integer(), today());
}

TEST_F(FilStpTest, AControlRecordThatCannotBeWrittenStopsNamingTheFileAndKeepsTheStoredOne) {
  rt_test::TestEngine store;
  start_station(1, {{1, "Sample"}});
  CNT::FILE.get(1);
  CNT::DATE = rt::date(12, 31, 1993);
  CNT::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();

  // The next write to the store fails as if the disk were full. The call with zeros afterwards
  // ends this, so that the checks run on a working store.
  store.fail_write(1, SQLITE_FULL);
  FIL_STP();
  store.fail_write(0, 0);
  ASSERT_EQ(fatal_texts.size(), 1u);
  EXPECT_EQ(fatal_texts[0].rfind("File Error: CONTROL: ", 0), 0u) << fatal_texts[0];
  CNT::FILE.clear();
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0);
  // The old date is still stored, so the failed write changed nothing in the file.
  EXPECT_EQ(CNT::DATE.integer(), rt::date(12, 31, 1993));
}

TEST_F(FilStpTest, ASetNumberAboveFourDigitsIsToldAndNamesNoFiles) {
  start_station(1, {{1, "Sample"}});
  // 10000 is the first number that no longer fits the four digits of a file name.
  CFN::FILID = 10000;
  // The Esc is queued before the call because the message waits for a key.
  keys().key(key::kEsc);
  FIL_STP();
  EXPECT_TRUE(ever_seen("File set number 10000 is out of range (0 to 9999)"));
  // The names still belong to set 1: a refused number must leave the files in use as they were.
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0001");
  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0001");
  // Looking for "1000" catches both mistakes: a name with all five digits and one cut to four,
  // which would belong to set 1000.
  for (const auto& entry : std::filesystem::directory_iterator(dir() / "DATA"))
    EXPECT_EQ(entry.path().filename().string().find("1000"), std::string::npos) << entry.path();
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace file_set_test
