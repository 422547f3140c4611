// The modem conversation against a Hayes modem played on a pseudo-terminal.
#include "contacts/dialler.h"

#include <gtest/gtest.h>

#include <string>

#include "modem_simulator.h"
#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"

namespace contacts {
namespace {

using contacts_test::ModemSimulator;

// A dial command as the modem receives it: blanks up to 24 characters, then CR.
std::string sent_command(std::string command) {
  // ATDT5551234; has 12 characters and gets 12 blanks. A command over 24 would be cut here, but
  // the longest one used, ATDT123456789012345, has 19.
  command.resize(24, ' ');
  return command + "|";
}

TEST(DialNumber, KeepsDiallingCharactersDropsPunctuationRefusesTheRest) {
  struct Case {
    std::string typed;
    std::string digits;
    // Zero when the number is taken, otherwise the first character refused: 5551234;&F&W names the
    // semicolon, not the ampersand after it, and leaves no digits at all.
    char refused;
  };
  const Case cases[] = {
      {"(555) 123-4567", "5551234567", 0}, {"9,w555/1234", "9,W5551234", 0},
      {"*67#@!PT", "*67#@!PT", 0},         {"5551234;&F&W", "", ';'},
      {"555 1234 EXT 5", "", 'E'},         {"555+1234", "", '+'},
  };
  for (const Case& c : cases) {
    DialNumber n = dial_number(c.typed);
    EXPECT_EQ(n.digits, c.digits) << c.typed;
    EXPECT_EQ(n.refused, c.refused) << c.typed;
  }
  EXPECT_EQ(refusal_text(dial_number("5551234;")), "Not a dialling character in the number: ;");
}

TEST(Dialler, DialsAndHangsUpWithTheGuardTimes) {
  struct Case {
    const char* what;
    DialSettings settings;
    std::string number;
    // Gaps show the pauses around +++: each tilde of a hang-up string is worth 500 ms, so ~+++~ATH
    // gives <500>+++<500>ATH.
    std::string transcript;
  };
  const Case cases[] = {
      {"tone with suffix, default strings",
       {"", "", 'T', true},
       "5551234",
       "AT&D1|" + sent_command("ATDT5551234;") + "<1500>+++<1500>ATH0|"},
      {"pulse, stored init string",
       {"ATZ&D2", "", 'P', false},
       "5551234",
       "ATZ&D2|" + sent_command("ATDP5551234") + "<1500>+++<1500>ATH0|"},
      {"fifteen digits dialled whole",
       {"", "", 'T', false},
       "123456789012345",
       "AT&D1|" + sent_command("ATDT123456789012345") + "<1500>+++<1500>ATH0|"},
      {"own hang-up string",
       {"", "~+++~ATH|", 'T', false},
       "1",
       "AT&D1|" + sent_command("ATDT1") + "<500>+++<500>ATH|"},
      {"hang-up string without a CR of its own",
       {"", "~+++~ATH0", 'T', false},
       "1",
       "AT&D1|" + sent_command("ATDT1") + "<500>+++<500>ATH0|"},
  };
  for (const Case& c : cases) {
    // The modem comes before the port because its constructor maps COM2 to the pseudo-terminal.
    // Being declared first, it also outlives the port and the dialler.
    ModemSimulator modem;
    ComModemPort port('2');
    Dialler dialler(port, c.settings);
    ASSERT_TRUE(dialler.initialise()) << c.what << ": " << dialler.failure();
    EXPECT_TRUE(dialler.dial(c.number, [] { return false; })) << c.what;
    EXPECT_TRUE(dialler.hang_up()) << c.what;
    EXPECT_EQ(modem.transcript(), c.transcript) << c.what;
  }
}

TEST(Dialler, AKeyWhileDiallingHangsUp) {
  ModemSimulator modem;
  ComModemPort port('2');
  Dialler dialler(port, {});
  ASSERT_TRUE(dialler.initialise()) << dialler.failure();
  int asked = 0;
  // The sixth question is answered with yes, when the six characters ATDT55 have gone out. The
  // rest of the number and its CR are never sent, and dial() itself hangs up.
  EXPECT_FALSE(dialler.dial("5551234", [&] { return ++asked == 6; }));
  // Stopping by key is no failure, so false with an empty text tells it apart from a modem fault.
  EXPECT_EQ(dialler.failure(), "");
  EXPECT_EQ(modem.transcript(), "AT&D1|ATDT55<1500>+++<1500>ATH0|");
}

TEST(Dialler, ASilentOrMissingModemStopsWithTheCause) {
  {
    // The inner block ends this modem before the settings are read below, so its destructor has
    // put back the original ones by then.
    ModemSimulator silent(false);
    ComModemPort port('2');
    DialSettings settings;
    settings.reply_ms = 20;
    Dialler dialler(port, settings);
    EXPECT_FALSE(dialler.initialise());
    EXPECT_EQ(dialler.failure(),
              "Modem not answering on COM2 (" + silent.device() + "): no answer to AT&D1");
  }
  const rt::PortSettings before = rt::port_settings();
  rt::PortSettings missing = before;
  // The array counts from zero, so index 1 is COM2.
  missing.serial[1] = "/dev/ordyle-no-such-modem";
  rt::set_port_settings(missing);
  ComModemPort port('2');
  Dialler dialler(port, {});
  EXPECT_FALSE(dialler.initialise());
  EXPECT_EQ(dialler.failure().rfind("Modem not answering on COM2 (/dev/ordyle-no-such-modem): ", 0),
            0u)
      << dialler.failure();
  // The expected start is 57 characters long, so a size above 58 means that at least two
  // characters of cause follow it.
  EXPECT_GT(dialler.failure().size(), 58u) << "the cause is given";
  rt::set_port_settings(before);
}

}  // namespace
}  // namespace contacts
