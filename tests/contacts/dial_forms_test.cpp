// The dial form and the modem settings form on the headless screen, dialling the pty modem.
#include <gtest/gtest.h>

#include <string>

#include "codes_fixture.h"
#include "contacts/cntmodef.h"
#include "contacts/condial.h"
#include "data/cfn.h"
#include "data/con.h"
#include "modem_simulator.h"
#include "support/fake_sleep.h"

namespace codes_test {
namespace {

using contacts_test::ModemSimulator;

// Runs the dial form CONDIAL and the modem settings form CNTMODEF with scripted keys. The dialling
// tests store a control record and put phone numbers in the CON buffer, and a simulated modem
// records what was sent as one transcript. The settings tests read the control and configuration
// files back instead. SetUp adds an empty configuration file and a contact with a name and two
// phone labels.
class DialFormsTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    CFN::FILE.create();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CFM_CHECK(CFN::FILE, CFN::FILE.label(), caller_level, "CALLER");
    erase_all(CFN::FILE);
    CFN::REC.clear();
    CON::REC.clear();
    CON::FIRSTNAME = "Ada";
    CON::LASTNAME = "Byron";
    CON::PMT_PH1 = "Office";
    CON::PMT_PH2 = "Home";
  }
  // The control record with the modem settings.
  static void control_record(const char* dial, const char* port) {
    // The buffer is cleared before and after, so the form has to read the settings from the file.
    // INITSTR and TERMSTR are not set here, yet the transcripts carry the default strings.
    CNT::FILE.clear();
    CNT::DIAL = dial;
    CNT::PORT = port;
    CNT::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    CNT::FILE.clear();
  }
  // The command goes out padded to 24 characters before the "|": "ATDP5551234567;" has 15, so 9
  // blanks follow it.
  static std::string sent_command(std::string command) {
    command.resize(24, ' ');
    return command + "|";
  }
  // The transcript of the default hang-up string "~~~+++~~~ATH0|": each group of three ~ appears
  // as <1500>.
  static constexpr char kHangUp[] = "<1500>+++<1500>ATH0|";
};

TEST_F(DialFormsTest, EnterInAPhoneFieldDialsItAndTheChangeIsNotKept) {
  control_record("P", "2");
  CFN::FLAGS = 2;  // the ; suffix
  // The brackets, the blank and the dash are dropped on the way to the modem. With dial type "P"
  // and the suffix this becomes ATDP5551234567;
  CON::PHONE1 = "(555) 123-4567";
  CON::PHONE2 = "555 9876";
  ModemSimulator modem;
  // Phone 1 dialled as it stands; phone 2 typed over, then dialled; Ctrl-Esc leaves.
  keys().key(key::kEnter).key('x').no_key_for(10).key('y');
  // For each number, x answers the prompt to dial and y, after a pause, the prompt to disconnect.
  // Without the pause y would cut the dialling short, as in the next test.
  keys().type("7654321").key(key::kEnter).key('x').no_key_for(10).key('y').key(key::kCtrlEsc);
  CONDIAL();
  EXPECT_EQ(modem.transcript(), "AT&D1|" + sent_command("ATDP5551234567;") + kHangUp + "AT&D1|" +
                                    sent_command("ATDP7654321;") + kHangUp);
  EXPECT_TRUE(rt_test::ever_seen(keys(), "Ada Byron")) << rt_test::screens(keys());
  EXPECT_TRUE(rt_test::ever_seen(keys(), "Press Any Key to Dial"));
  EXPECT_TRUE(rt_test::ever_seen(keys(), "Press Any Key to Disconnect"));
  EXPECT_TRUE(rt_test::ever_seen(keys(), "(555) 123-4567"));
  // The number typed over was dialled, but the contact keeps the old one.
  EXPECT_EQ(CON::PHONE2.clip(), "555 9876");
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(DialFormsTest, AKeyWhileDiallingHangsUpAtOnce) {
  control_record("T", "2");
  CON::PHONE1 = "5551234";
  ModemSimulator modem;
  keys().keys({key::kEnter, 'x', 'c', key::kCtrlEsc});
  CONDIAL();
  // Only the first letter of the dial command got out before the key was noticed; the hang-up
  // string still follows in full.
  EXPECT_EQ(modem.transcript(), "AT&D1|A" + std::string(kHangUp));
}

TEST_F(DialFormsTest, NumbersAndPortsThatCannotBeDialledSendNothing) {
  struct Case {
    const char* what;
    const char* phone1;
    bool port_missing;
    const char* message;  // "" none
  };
  const Case cases[] = {
      {"blank number", "", false, ""},
      {"modem commands in the number", "5551234;&F&W", false,
       "Not a dialling character in the number: ;"},
      {"port not ready", "5551234", true, "Port is not ready"},
  };
  control_record("T", "2");
  for (const Case& c : cases) {
    CON::PHONE1 = c.phone1;
    // A new modem for each case, so its transcript starts empty.
    ModemSimulator modem;
    if (c.port_missing) {
      rt::PortSettings missing = rt::port_settings();
      // Index 1 is port "2" of the control record, as the list counts from 0.
      missing.serial[1] = "/dev/ordyle-no-such-modem";
      rt::set_port_settings(missing);
    }
    keys().keys({key::kEnter, key::kEsc, key::kCtrlEsc});
    // Screens of earlier cases stay in the list, so the message is looked for only from here on.
    const size_t first = keys().seen().size();
    CONDIAL();
    EXPECT_EQ(modem.transcript(), "") << c.what;
    if (*c.message) {
      EXPECT_TRUE(rt_test::ever_seen(keys(), c.message, first))
          << c.what << rt_test::screens(keys(), first);
    }
  }
}

TEST_F(DialFormsTest, ModemSettingsTakeDefaultsAndTheSuffixOption) {
  CFN::FILE.clear();
  // 5 is 4 + 1, so the suffix bit, 2, starts out clear.
  CFN::FLAGS = 5;  // other option bits stay as they are
  CFN::FILE.add();
  CFN::FILE.clear();
  // An empty control file: pulse, COM1, Yes to the suffix; passing the last field saves.
  keys().keys({'P', '1', 'Y'});
  CNTMODEF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone) << rt_test::screens(keys());
  CNT::FILE.set_start();
  CNT::FILE.next();
  ASSERT_EQ(rt::error_code(), 0);
  EXPECT_EQ(CNT::DIAL.str() + CNT::PORT.str(), "P1");
  EXPECT_EQ(CNT::INITSTR.clip(), "AT&D1");
  EXPECT_EQ(CNT::TERMSTR.clip(), "~~~+++~~~ATH0|");
  CFN::FILE.get(1);
  // 5 with the suffix bit added is 7. Answering No later takes just that bit away, and 5 is left.
  EXPECT_EQ(CFN::FLAGS.integer(), 7);
  EXPECT_TRUE(rt_test::ever_seen(keys(), "Add ; suffix to number?"));

  // Changed again: tone kept, No to the suffix.
  keys().keys({key::kEnter, key::kEnter, 'N'});
  // Marks where the screens of the second run begin, for the messages of a failing check.
  const size_t second = keys().seen().size();
  CNTMODEF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone) << rt_test::screens(keys(), second);
  CFN::FILE.get(1);
  EXPECT_EQ(CFN::FLAGS.integer(), 5) << rt_test::screens(keys(), second);
  // The second run changed the stored record and added no other.
  EXPECT_EQ(CNT::FILE.records(), 1u);
  EXPECT_TRUE(fatal_texts.empty());
}

TEST_F(DialFormsTest, AConfigurationRecordHeldElsewhereIsWaitedForThenReported) {
  CFN::FILE.clear();
  CFN::FILE.add();
  // A second record and file stand for the other station. Its hold() comes before get(1), so that
  // reading the record also locks it.
  rt::Record other_rec{"CFN", CFN::REC.size()};
  rt::File other{CFN::FILE.def(), other_rec, CFN::FILE.keys()};
  other.share();
  other.hold();
  other.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  // Sleeping moves the test clock instead of taking real time, so the long wait ends at once.
  rt_test::ScopedFakeSleep sleep(screen.clock());
  const double interval = rt::wait_interval();
  const int64_t start = screen.clock().monotonic_hundredths();
  // The last Esc is for the message shown after the wait.
  keys().keys({key::kEnter, key::kEnter, 'Y', key::kEsc});
  CNTMODEF();
  // The clock counts hundredths of a second: 120 times 100 is 12000.
  EXPECT_GE(screen.clock().monotonic_hundredths() - start, 12000) << "waited 120 seconds";
  EXPECT_EQ(rt::wait_interval(), interval);
  EXPECT_TRUE(
      rt_test::ever_seen(keys(), "Configuration held by another station: ; suffix not stored"))
      << rt_test::screens(keys());
  EXPECT_EQ(CNT::FILE.records(), 1u) << "the settings themselves are saved";
  other.release();
  CFN::FILE.get(1);
  // The answer Y would have made this 2; the record was held, so it stays as it was added.
  EXPECT_EQ(CFN::FLAGS.integer(), 0);
  other.close();
  EXPECT_TRUE(fatal_texts.empty());
}

}  // namespace
}  // namespace codes_test
