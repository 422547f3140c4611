// CON_MK, the hand flag: it inverts the stored flag of the current contact, keeps what another
// station changed meanwhile, and leaves alone a contact that is gone or held elsewhere.
#include "contacts/con_mk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact_list_fixture.h"
#include "platform/screen/keys.h"
#include "support/fake_sleep.h"

namespace contacts_test {
namespace {

class ConMkTest : public ContactListTest {
 protected:
  void SetUp() override {
    ContactListTest::SetUp();
    rt::set_fatal_handler([this](const std::string& text) { fatal_texts.push_back(text); });
    add({{1, "Smith", "Sam", "Acme Tools"}, {2, "Adams", "Ann", "Zenith Ltd"}});
    other.share();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  void TearDown() override {
    other.close();
    ContactListTest::TearDown();
  }
  // Makes contact `number` the current record, as the list does before calling CON_MK.
  static void current(int32_t number) { ASSERT_TRUE(read(number)); }
  static int64_t stored_flag(int32_t number) {
    EXPECT_TRUE(read(number));
    return CON::NFLAG.integer();
  }
  // Another station: its own buffer over the same file.
  uint32_t other_reads(uint32_t pointer, bool hold) {
    if (hold) other.hold();
    other.get(pointer);
    EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
    return pointer;
  }

  rt::Record other_rec{"CON", 476, 3816};
  rt::File other{CON::FILE.def(), other_rec, CON::FILE.keys()};
  std::vector<std::string> fatal_texts;
};

TEST_F(ConMkTest, InvertsTheStoredFlagAnythingButZeroBecomingZero) {
  for (int before : {0, 1, 0, 2}) {
    current(1);
    CON::NFLAG = before;
    CON::FILE.put();
    CON_MK();
    EXPECT_EQ(CON::NFLAG.integer(), before == 0 ? 1 : 0) << "the buffer holds the stored contact";
    EXPECT_EQ(CON::FILE.held(), 0u);
    EXPECT_EQ(stored_flag(1), before == 0 ? 1 : 0) << before;
  }
  EXPECT_EQ(stored_flag(2), 0) << "no other contact changed";
}

TEST_F(ConMkTest, KeepsWhatAnotherStationChangedSinceTheListReadTheContact) {
  current(1);
  other_reads(CON::FILE.pointer(), false);
  other.buffer().memo = "Written elsewhere.";
  other.put();
  ASSERT_EQ(rt::error_code(), 0);
  CON_MK();
  ASSERT_TRUE(read(1));
  EXPECT_EQ(CON::NFLAG.integer(), 1);
  EXPECT_EQ(CON::MEMO, "Written elsewhere.");
}

// The message box of a contact that went since the list read it.
::testing::AssertionResult said_gone(const rt::CellGrid& screen) {
  const std::string line = rt::HeadlessDriver::text_of(screen, 10, 1, 80);
  if (line.find("Record deleted by another station") != std::string::npos)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the message line reads: " << line;
}

TEST_F(ConMkTest, AContactGoneOrNoCurrentRecordChangesNothing) {
  current(2);
  other_reads(CON::FILE.pointer(), false);
  other.erase();
  keys().key(rt::key::kEsc);
  CON_MK();
  EXPECT_TRUE(said_gone(seen(1)));
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_TRUE(fatal_texts.empty());
  EXPECT_EQ(CON::FILE.records(), 1u) << "nothing written back";

  CON::FILE.close();
  CON::FILE.share();
  CON_MK();
  EXPECT_EQ(stored_flag(1), 0);
  EXPECT_TRUE(fatal_texts.empty());
}

// The other station deletes the contact it holds while CON_MK waits for the hold.
rt::File* g_deleter = nullptr;
void delete_during_the_wait(int64_t hundredths) {
  rt_test::ScopedFakeSleep::sleep(hundredths);
  if (g_deleter->held() != 0) g_deleter->erase();
}

TEST_F(ConMkTest, AContactDeletedWhileWaitingForItsHoldIsSaidToBeGone) {
  rt_test::ScopedFakeSleep sleep(screen.clock());
  rt::set_hold_sleeper(delete_during_the_wait);
  rt::set_wait_interval(1);
  current(1);
  other_reads(CON::FILE.pointer(), true);
  g_deleter = &other;
  keys().key(rt::key::kEsc);
  CON_MK();
  EXPECT_TRUE(said_gone(seen(1)));
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_EQ(CON::FILE.held(), 0u);
  EXPECT_EQ(CON::FILE.records(), 1u);
  EXPECT_EQ(stored_flag(2), 0) << "no other contact flagged";
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(ConMkTest, AContactHeldElsewhereIsReportedAfterTheWaitAndNotWritten) {
  rt_test::ScopedFakeSleep sleep(screen.clock());
  rt::set_wait_interval(1);
  current(1);
  other_reads(CON::FILE.pointer(), true);
  keys().key(rt::key::kEsc);
  CON_MK();
  EXPECT_NE(rt::HeadlessDriver::text_of(seen(1), 10, 1, 80).find("RECORD IS ALREADY HELD"),
            std::string::npos)
      << "the message box says why";
  EXPECT_EQ(keys().beeps(), 1);
  EXPECT_EQ(CON::FILE.held(), 0u);
  other.release();
  EXPECT_EQ(stored_flag(1), 0);
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace contacts_test
