// A Hayes modem played on the master end of a pseudo-terminal: a thread reads what the program
// sends, stamps each byte with a test clock that only the program's pauses move, and answers
// "OK" to every AT command (unless told to stay silent).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contacts/dialler.h"
#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"

namespace contacts_test {

class ModemSimulator {
 public:
  // Maps COM2 to the pty's slave and takes over the modem's pauses.
  explicit ModemSimulator(bool answers = true)
      : answers_(answers), settings_before_(rt::port_settings()) {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) device_ = ptsname(master_);
    rt::PortSettings settings = rt::port_settings();
    settings.serial[1] = device_;
    rt::set_port_settings(settings);
    sent_before_ = contacts::modem_bytes_sent();
    contacts::set_modem_sleeper([this](int ms, uint64_t sent) { pause(ms, sent); });
    reader_ = std::thread([this] { run(); });
  }
  ~ModemSimulator() {
    stop_ = true;
    reader_.join();
    contacts::set_modem_sleeper(nullptr);
    rt::serial_close_all();
    rt::set_port_settings(settings_before_);
    close(master_);
  }
  ModemSimulator(const ModemSimulator&) = delete;
  ModemSimulator& operator=(const ModemSimulator&) = delete;

  const std::string& device() const { return device_; }

  // Once the bytes the program had sent at `sent` (modem_bytes_sent()) have arrived, moves the
  // clock on by `ms`.
  void pause(int ms, uint64_t sent) {
    for (;;) {
      {
        std::lock_guard lock(mutex_);
        if (arrived_.size() >= sent - sent_before_) {
          now_ms_ += ms;
          return;
        }
      }
      std::this_thread::yield();
    }
  }
  // What arrived: CR as "|", and a gap between bytes as "<N>" (milliseconds).
  std::string transcript() {
    pause(0, contacts::modem_bytes_sent());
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
  void run() {
    std::string line;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 5) <= 0 || !(p.revents & POLLIN)) continue;
      char c;
      {
        std::lock_guard lock(mutex_);
        if (read(master_, &c, 1) != 1) continue;
        arrived_.push_back({c, now_ms_});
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
  rt::PortSettings settings_before_;
  uint64_t sent_before_ = 0;
  int master_ = -1;
  std::string device_;
  std::atomic<bool> stop_{false};
  long now_ms_ = 0;  // under mutex_
  std::mutex mutex_;
  std::vector<Arrival> arrived_;
  std::thread reader_;
};

}  // namespace contacts_test
