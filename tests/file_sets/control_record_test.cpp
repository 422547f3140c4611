// After a file set is saved, the current set's control record is read again under a hold and
// written back; when another station holds it, a second, longer wait follows, then a message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "file_set_fixture.h"
#include "file_sets/filtu.h"
#include "support/fake_sleep.h"

namespace file_set_test {
namespace {

using ::testing::ElementsAre;

class ControlRecordTest : public FileSetTest {
 protected:
  void SetUp() override {
    FileSetTest::SetUp();
    start_station(1, {{1, "Sample"}});
    sleep_.emplace(screen().clock());
  }
  void TearDown() override {
    sleep_.reset();
    FileSetTest::TearDown();
  }
  // Renames the only set to "Shop" in FILTU.
  void rename_set() {
    keys().key(key::kEnter).type("Shop  ").key(key::kEnter).key(key::kEsc);
    FILTU();
  }
  std::optional<rt_test::ScopedFakeSleep> sleep_;
};

TEST_F(ControlRecordTest, SavingASetReadsTheControlRecordAgain) {
  CNT::C1 = "Not stored";
  rename_set();
  EXPECT_THAT(fil_records(), ElementsAre("1|Shop"));
  EXPECT_EQ(CNT::C1.clip(), "Undefined") << "the buffer holds the stored record again";
  EXPECT_EQ(CNT::FILE.held(), 0u);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(ControlRecordTest, HeldByAnotherStationWaitsTwiceThenSaysSoAndKeepsTheSet) {
  rt::Record their_buffer("CNT", 422);
  rt::File their_file({"CONTROL", CNT::FILE.name(), rt::kCreateWhenMissing | rt::kReuse},
                      their_buffer, {});
  their_file.share();
  their_file.hold();
  their_file.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();

  const int64_t start = screen().clock().monotonic_hundredths();
  rename_set();
  const int64_t waited = screen().clock().monotonic_hundredths() - start;
  EXPECT_THAT(fil_records(), ElementsAre("1|Shop"));
  EXPECT_TRUE(ever_seen("Control record held by another station: it was not written again"));
  EXPECT_GE(waited, (60 + 120) * 100) << "the wait interval, then 120 seconds";
  EXPECT_LT(waited, (60 + 120 + 10) * 100);
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace file_set_test
