// FILTUNS: choosing a set makes it current (configuration record, file names, control record)
// and the next CFM_CHECK opens its files; leaving without a usable choice changes nothing.
#include "file_sets/filtuns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/xme.h"
#include "file_set_fixture.h"

namespace file_set_test {
namespace {

using ::testing::ElementsAre;

class FiltunsTest : public FileSetTest {
 protected:
  // Set 1 "Sample" is current and its contacts file is in use; set 2 "Office" has its own
  // files. Rows: Office, Sample.
  void SetUp() override {
    FileSetTest::SetUp();
    start_station(1, {{1, "Sample"}, {2, "Office"}, {10000, "Damaged"}});
    make_set_files(2, "Other");
    contu_ = std::make_unique<CfmActivation>("CONTU");
    contu_->check(CON::FILE);
    ASSERT_TRUE(CON::FILE.is_open());
  }
  void TearDown() override {
    contu_.reset();
    FileSetTest::TearDown();
  }
  std::unique_ptr<CfmActivation> contu_;
};

TEST_F(FiltunsTest, TheChosenSetBecomesCurrentAndItsFilesAreOpenedNext) {
  keys().keys({key::kUp, key::kEnter});
  ui::call_procedure("FILTUNS");

  EXPECT_THAT(table_rows(1), ElementsAre(" |Damaged|####", " |Office|2", "√|Sample|1"));
  const int sample_row = kTableTop + 2;
  EXPECT_EQ(keys().seen().at(0)[sample_row - 1][kNameCol - 1].attr, 0x71)
      << "opens with the bar on the set in the buffer";
  EXPECT_EQ(keys().keys_left(), 0u);
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_EQ(FIL::NAME.clip(), "Office");
  EXPECT_EQ(CFN::FILID.integer(), 2);
  EXPECT_EQ(stored_current_set(), 2);
  const std::array<std::string, 6> expected = {"DATA\\CON_0002", "DATA\\COD_0002",
                                               "DATA\\SCH_0002", "DATA\\LTR_0002",
                                               "DATA\\FLT_0002", "DATA\\CTL_0002"};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(set_files()[i]->name(), expected[i]);
  EXPECT_EQ(XME::CONNAME.clip(), "DATA\\CON_0002");
  EXPECT_FALSE(CON::FILE.is_open()) << "the former set's file is given up";

  // The new set's control record was set up.
  CNT::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CNT::C1.clip(), "Undefined");
  EXPECT_EQ(CNT::DATE.integer(), today());

  CfmActivation next("CONTU");
  next.check(CON::FILE);
  ASSERT_TRUE(CON::FILE.is_open());
  CON::FILE.set_start();
  CON::FILE.next();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CON::LASTNAME.clip(), "Other");
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(FiltunsTest, LeavingOrChoosingAnUnusableNumberChangesNothing) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    const char* message;  // told to the user, or nullptr
  } cases[] = {
      {"Esc", {key::kUp, key::kEsc}, nullptr},
      {"a set numbered 10000",
       {key::kUp, key::kUp, key::kEnter, key::kEsc},
       "File set number 10000 is out of range (0 to 9999)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k : c.keys) keys().key(k);
    FILTUNS();
    EXPECT_EQ(keys().keys_left(), 0u);
    if (c.message) {
      EXPECT_TRUE(ever_seen(c.message));
    }
    EXPECT_EQ(ctx::REQUEST, ctx::kNone);
    EXPECT_EQ(FIL::NAME.clip(), "Sample") << "the set in the buffer is read back";
    EXPECT_EQ(FIL::FILID.integer(), 1);
    EXPECT_EQ(CFN::FILID.integer(), 1);
    EXPECT_EQ(stored_current_set(), 1);
    EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0001");
    EXPECT_TRUE(CON::FILE.is_open());
  }
}

}  // namespace
}  // namespace file_set_test
