// Dialling a Hayes-command modem: the initialisation, the dial command and the hang-up, over a
// small port interface so that the protocol runs without screens and against a simulator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace contacts {

// The serial line parameter byte of every initialisation: 300 baud, no parity, 1 stop bit, 8 bits.
inline constexpr uint8_t kModemSetting = 0x43;
inline constexpr char kDefaultInitString[] = "AT&D1";
// "~" is a pause of half a second and "|" a carriage return: "+++" needs its guard times.
inline constexpr char kDefaultHangUpString[] = "~~~+++~~~ATH0|";
inline constexpr int kHangUpPauseMs = 500;
// How long the modem has to answer "OK" to the initialisation string.
inline constexpr int kModemReplyMs = 2000;

// One serial port as the dialler drives it.
class ModemPort {
 public:
  virtual ~ModemPort() = default;
  // "COM2 (/dev/ttyS1)": names the port in messages.
  virtual std::string name() const = 0;
  // Opens the port and sets it up at `setting`. False when it cannot (cause() says why).
  virtual bool init(uint8_t setting) = 0;
  // Sends one byte and returns the line status after it (bit 7: time-out).
  virtual uint8_t send(uint8_t byte) = 0;
  // The next byte the modem sent within `timeout_ms`, or -1.
  virtual int receive(int timeout_ms) = 0;
  virtual void pause(int ms) = 0;
  // Why the last init or send failed ("the port did not take the byte").
  virtual std::string cause() const = 0;
};

// A number reduced to what the modem dials: digits, "*", "#", ",", "W", "P", "T", "@" and "!"
// (letters in either case) are kept; blanks, "-", "(", ")" and "/" are dropped. Any other
// character ("5551234;&F&W" would put the modem back in command mode and reset it) refuses the
// whole number: `refused` holds the first one and `digits` is empty.
struct DialNumber {
  std::string digits;
  char refused = 0;
};
DialNumber dial_number(std::string_view typed);
// "Not a dialling character in the number: ;" for a refused number.
std::string refusal_text(const DialNumber& number);

struct DialSettings {
  std::string init;     // CNT:INITSTR; blank: kDefaultInitString
  std::string hang_up;  // CNT:TERMSTR; blank: kDefaultHangUpString
  char method = 'T';    // CNT:DIAL: 'P' pulse, anything else tone
  bool suffix = false;  // append ";" so that the modem returns to command mode after dialling
  int reply_ms = kModemReplyMs;
};

// The dial command: "ATDT" or "ATDP", the number and the suffix, padded with blanks to 24.
std::string dial_command(const std::string& digits, const DialSettings& settings);

// One conversation with the modem. Every byte's line status is examined: a time-out or a device
// error stops at once and failure() says "Modem not answering on COM2 (/dev/ttyS1): CAUSE".
class Dialler {
 public:
  Dialler(ModemPort& port, DialSettings settings);

  // Initialises the port, drops what the modem sent before, sends the initialisation string and
  // CR and waits for "OK".
  bool initialise();
  // Sends the dial command and CR. After each byte `key_waiting` is asked: true hangs up and
  // returns false with failure() empty (the user cancelled).
  bool dial(const std::string& digits, const std::function<bool()>& key_waiting);
  // Sends the hang-up string ("~" a pause, "|" a CR), then a CR unless it ends with "|".
  bool hang_up();

  const std::string& failure() const { return failure_; }

 private:
  bool send(char c);
  bool fail(const std::string& cause);
  bool await_ok(const std::string& command);

  ModemPort& port_;
  DialSettings settings_;
  std::string failure_;
};

// How ComModemPort pauses: a test's function (moving a fake clock) instead of sleeping;
// nullptr restores real sleeping. `sent` is modem_bytes_sent() at the pause, so that the test's
// modem can take every byte before its clock moves.
using ModemSleeper = std::function<void(int ms, uint64_t sent)>;
void set_modem_sleeper(ModemSleeper sleeper);
// The bytes every ComModemPort has had taken by its port, since the program started.
uint64_t modem_bytes_sent();

// The port of CNT:PORT ('1' COM1, '2' or blank COM2) on the device ordyle.conf maps it to.
class ComModemPort : public ModemPort {
 public:
  explicit ComModemPort(char port_digit);
  std::string name() const override;
  bool init(uint8_t setting) override;
  uint8_t send(uint8_t byte) override;
  int receive(int timeout_ms) override;
  void pause(int ms) override;
  std::string cause() const override { return cause_; }

 private:
  void take_cause();
  int port_;  // 0 COM1, 1 COM2
  std::string cause_;
};

}  // namespace contacts
