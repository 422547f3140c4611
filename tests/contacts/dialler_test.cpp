// The modem conversation against a Hayes modem played on a pseudo-terminal.
#include "contacts/dialler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"

namespace contacts {
namespace {

// The modem: the master end of a pty, read by a thread that stamps each byte with the test's
// clock (milliseconds, moved on only by the dialler's pauses) and answers "OK" to each command.
class ModemSimulator {
 public:
  explicit ModemSimulator(bool answers = true) : answers_(answers) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
    reader_ = std::thread([this] { run(); });
  }
  ~ModemSimulator() {
    stop_ = true;
    reader_.join();
    close(master_);
  }
  const std::string& device() const { return device_; }

  // Waits until `count` bytes have arrived, then moves the clock on.
  void pause(size_t count, int ms) {
    while (arrived_count() < count) std::this_thread::yield();
    now_ms_ += ms;
  }
  // What arrived: CR as "|", and a gap between bytes as "<N>" (milliseconds).
  std::string transcript() {
    std::lock_guard lock(mutex_);
    std::string out;
    long last = 0;
    for (const Arrival& a : arrived_) {
      if (a.ms != last) out += "<" + std::to_string(a.ms - last) + ">";
      last = a.ms;
      out += a.byte == '\r' ? '|' : a.byte;
    }
    return out;
  }

 private:
  struct Arrival {
    char byte;
    long ms;
  };
  size_t arrived_count() {
    std::lock_guard lock(mutex_);
    return arrived_.size();
  }
  void run() {
    std::string line;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
      char c;
      if (read(master_, &c, 1) != 1) continue;
      {
        std::lock_guard lock(mutex_);
        arrived_.push_back({c, now_ms_.load()});
      }
      if (c != '\r') {
        line += c;
      } else {
        if (answers_ && line.rfind("AT", 0) == 0) (void)!write(master_, "\r\nOK\r\n", 6);
        line.clear();
      }
    }
  }

  bool answers_;
  int master_ = -1;
  std::string device_;
  std::atomic<bool> stop_{false};
  std::atomic<long> now_ms_{0};
  std::mutex mutex_;
  std::vector<Arrival> arrived_;
  std::thread reader_;
};

// COM2 as the program drives it, with its pauses told to the simulator instead of slept.
class SimulatedPort : public ComModemPort {
 public:
  explicit SimulatedPort(ModemSimulator& modem) : ComModemPort('2'), modem_(modem) {}
  uint8_t send(uint8_t byte) override {
    ++sent_;
    return ComModemPort::send(byte);
  }
  void pause(int ms) override { modem_.pause(sent_, ms); }
  // Waits until the modem has every byte sent.
  void settle() { modem_.pause(sent_, 0); }

 private:
  ModemSimulator& modem_;
  size_t sent_ = 0;
};

class DiallerTest : public ::testing::Test {
 protected:
  void map_com2(const std::string& device) {
    rt::PortSettings settings = rt::port_settings();
    settings.serial[1] = device;
    rt::set_port_settings(settings);
  }
  void TearDown() override { rt::serial_close_all(); }
};

// A dial command as the modem receives it: blanks up to 24 characters, then CR.
std::string sent_command(std::string command) {
  command.resize(24, ' ');
  return command + "|";
}

TEST(DialNumber, KeepsDiallingCharactersDropsPunctuationRefusesTheRest) {
  struct Case {
    std::string typed;
    std::string digits;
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

TEST_F(DiallerTest, DialsAndHangsUpWithTheGuardTimes) {
  struct Case {
    const char* what;
    DialSettings settings;
    std::string number;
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
  };
  for (const Case& c : cases) {
    ModemSimulator modem;
    map_com2(modem.device());
    SimulatedPort port(modem);
    Dialler dialler(port, c.settings);
    ASSERT_TRUE(dialler.initialise()) << c.what << ": " << dialler.failure();
    EXPECT_TRUE(dialler.dial(c.number, [] { return false; })) << c.what;
    EXPECT_TRUE(dialler.hang_up()) << c.what;
    port.settle();
    EXPECT_EQ(modem.transcript(), c.transcript) << c.what;
    rt::serial_close_all();
  }
}

TEST_F(DiallerTest, AKeyWhileDiallingHangsUp) {
  ModemSimulator modem;
  map_com2(modem.device());
  SimulatedPort port(modem);
  Dialler dialler(port, {});
  ASSERT_TRUE(dialler.initialise()) << dialler.failure();
  int asked = 0;
  EXPECT_FALSE(dialler.dial("5551234", [&] { return ++asked == 6; }));
  EXPECT_EQ(dialler.failure(), "");
  port.settle();
  EXPECT_EQ(modem.transcript(), "AT&D1|ATDT55<1500>+++<1500>ATH0|");
}

TEST_F(DiallerTest, ASilentOrMissingModemStopsWithTheCause) {
  {
    ModemSimulator silent(false);
    map_com2(silent.device());
    SimulatedPort port(silent);
    DialSettings settings;
    settings.reply_ms = 20;
    Dialler dialler(port, settings);
    EXPECT_FALSE(dialler.initialise());
    EXPECT_EQ(dialler.failure(),
              "Modem not answering on COM2 (" + silent.device() + "): no answer to AT&D1");
  }
  rt::serial_close_all();
  map_com2("/dev/ordyle-no-such-modem");
  ComModemPort port('2');
  Dialler dialler(port, {});
  EXPECT_FALSE(dialler.initialise());
  EXPECT_EQ(dialler.failure().rfind("Modem not answering on COM2 (/dev/ordyle-no-such-modem): ", 0),
            0u)
      << dialler.failure();
  EXPECT_GT(dialler.failure().size(), 58u) << "the cause is given";
}

}  // namespace
}  // namespace contacts
