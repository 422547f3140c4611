// A new user dials a contact's number through the modem on COM2, here a Hayes modem played on a
// pseudo-terminal that ordyle.conf maps the port to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux_session.h"

namespace e2e {
namespace {

// The modem: answers "OK" to each AT command and keeps what arrived with the time it came.
class PtyModem {
 public:
  PtyModem() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
    // The slave stays open here too, so that the pty lives between the program's opens.
    slave_ = open(device_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    reader_ = std::thread([this] { run(); });
  }
  ~PtyModem() {
    stop_ = true;
    reader_.join();
    close(slave_);
    close(master_);
  }
  const std::string& device() const { return device_; }
  // What arrived, CR as "|", a pause of 1 second or more as "<pause>".
  std::string transcript() {
    std::lock_guard lock(mutex_);
    std::string out;
    for (size_t i = 0; i < arrived_.size(); ++i) {
      if (i > 0 && arrived_[i].at - arrived_[i - 1].at >= std::chrono::seconds(1)) out += "<pause>";
      out += arrived_[i].byte == '\r' ? '|' : arrived_[i].byte;
    }
    return out;
  }

 private:
  struct Arrival {
    char byte;
    std::chrono::steady_clock::time_point at;
  };
  void run() {
    std::string line;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
      char c;
      if (read(master_, &c, 1) != 1) continue;
      {
        std::lock_guard lock(mutex_);
        arrived_.push_back({c, std::chrono::steady_clock::now()});
      }
      if (c != '\r') {
        line += c;
        continue;
      }
      if (line.rfind("AT", 0) == 0) (void)!write(master_, "\r\nOK\r\n", 6);
      line.clear();
    }
  }

  int master_ = -1, slave_ = -1;
  std::string device_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::vector<Arrival> arrived_;
  std::thread reader_;
};

TEST(DialJourney, ANewContactsNumberIsDialledAndHungUpWithTheGuardTimes) {
  PtyModem modem;
  ASSERT_FALSE(modem.device().empty());
  TempHome home;
  std::filesystem::create_directories(home.ordyle_home());
  std::ofstream(home.ordyle_home() / "ordyle.conf") << "COM2 = " << modem.device() << "\n";

  TmuxSession session({{ordyle_binary()}, home.environment(), home.path().string()});
  ASSERT_TRUE(session.wait_for("Name List"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Contacts by Last Name"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Adding a new record"));
  session.type("Acme Tools");
  session.send_keys({"Enter"});
  session.type("Alice");
  session.send_keys({"Enter", "Enter"});
  session.type("Baker");
  session.send_keys({"M-4", "Enter"});  // section 4: the first telephone number
  session.type("(555) 123-4567");
  session.send_keys({"F2"});
  ASSERT_TRUE(session.wait_for("Baker, Alice: Acme Tools"));

  session.send_keys({"C-a"});
  ASSERT_TRUE(session.wait_for("Action Menu"));
  session.type("D");
  ASSERT_TRUE(session.wait_for("Select Number, Press ENTER to Dial"));
  ASSERT_TRUE(session.wait_for("Alice Baker"));
  session.send_keys({"Enter"});
  ASSERT_TRUE(session.wait_for("Press Any Key to Dial"));
  session.type(" ");
  ASSERT_TRUE(session.wait_for("Press Any Key to Disconnect"));
  session.type(" ");
  ASSERT_TRUE(session.wait_until_gone("Press Any Key to Disconnect"));
  ASSERT_TRUE(session.wait_for("Select Number, Press ENTER to Dial"));

  std::string command = "ATDT5551234567";
  command.resize(24, ' ');
  EXPECT_EQ(modem.transcript(), "AT&D1|" + command + "|<pause>+++<pause>ATH0|");
  session.send_keys({"F7"});
}

}  // namespace
}  // namespace e2e
