// A Hayes modem played on a pseudo-terminal for the journeys that dial: ordyle.conf maps a port
// to device(), and the modem answers "OK" to each AT command and keeps what arrived with the time
// it came.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/tmux_session.h"

namespace e2e {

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

// From the contact under the list's bar: the action menu's Dial, the first number (of the contact
// shown as `name`) dialled and hung up again with two keys, back at the number window.
inline ::testing::AssertionResult dial_from_the_list(const TmuxSession& session,
                                                     const std::string& name) {
  session.send_keys({"C-a"});
  if (auto ok = session.wait_for("Action Menu"); !ok) return ok;
  session.type("D");
  if (auto ok = session.wait_for("Select Number, Press ENTER to Dial"); !ok) return ok;
  if (auto ok = session.wait_for(name); !ok) return ok;
  session.send_keys({"Enter"});
  if (auto ok = session.wait_for("Press Any Key to Dial"); !ok) return ok;
  session.type(" ");
  if (auto ok = session.wait_for("Press Any Key to Disconnect"); !ok) return ok;
  session.type(" ");
  if (auto ok = session.wait_until_gone("Press Any Key to Disconnect"); !ok) return ok;
  return session.wait_for("Select Number, Press ENTER to Dial");
}

// What the modem receives for a tone call of `digits` and its hang-up: the initialisation, the
// command padded to 24, the guard pauses around "+++", then "ATH0".
inline std::string tone_call_transcript(const std::string& digits) {
  std::string command = "ATDT" + digits;
  command.resize(24, ' ');
  return "AT&D1|" + command + "|<pause>+++<pause>ATH0|";
}

}  // namespace e2e
