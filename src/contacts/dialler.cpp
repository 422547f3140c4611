// The modem conversation of dialling.
#include "contacts/dialler.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <utility>

#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"
#include "platform/system/serial_port.h"
#include "platform/value/error.h"

namespace contacts {
namespace {

// Carries out the modem conversation: it cleans the typed number, builds the command strings and
// sends them byte by byte through a ModemPort. Dialler::initialise() has to come first because it
// opens the port; dial() and hang_up() follow on the same line. Each byte passes through
// Dialler::send(), which turns a bad line status into the text in failure_ and ends the step.
// ComModemPort is the implementation on the real serial ports.
constexpr size_t kCommandWidth = 24;
// Line status bits that say a byte was not sent cleanly: time-out, framing, parity, overrun.
constexpr uint8_t kLineFailed = rt::kLineTimeOut | 0x0E;

ModemSleeper& modem_sleeper() {
  static ModemSleeper sleeper;
  return sleeper;
}

// Shared by all ComModemPort objects and never reset, hence a running total rather than a count
// per call.
std::atomic<uint64_t> bytes_sent{0};

std::string trimmed_right(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? "" : text.substr(0, end + 1));
}

}  // namespace

// "(555) 123-4567w" gives "5551234567W": the brackets, blank and dash are dropped and the letter
// is raised.
DialNumber dial_number(std::string_view typed) {
  static constexpr std::string_view kDialled = "0123456789*#,WPT@!";
  static constexpr std::string_view kDropped = " -()/";
  DialNumber number;
  for (char c : typed) {
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (kDialled.find(up) != std::string_view::npos) {
      number.digits += up;
    } else if (kDropped.find(c) == std::string_view::npos) {
      return {"", c};
    }
  }
  return number;
}

std::string refusal_text(const DialNumber& number) {
  return std::string("Not a dialling character in the number: ") + number.refused;
}

std::string dial_command(const std::string& digits, const DialSettings& settings) {
  std::string command = settings.method == 'P' ? "ATDP" : "ATDT";
  command += digits;
  if (settings.suffix) command += ';';
  // "ATDT5551234;" has 12 characters and gains 12 blanks; a command already longer than 24 keeps
  // its full length, since resize() to the bare width would cut off digits.
  command.resize(std::max(command.size(), kCommandWidth), ' ');
  return command;
}

Dialler::Dialler(ModemPort& port, DialSettings settings)
    : port_(port), settings_(std::move(settings)) {
  settings_.init = trimmed_right(settings_.init);
  if (settings_.init.empty()) settings_.init = kDefaultInitString;
  settings_.hang_up = trimmed_right(settings_.hang_up);
  if (settings_.hang_up.empty()) settings_.hang_up = kDefaultHangUpString;
}

bool Dialler::fail(const std::string& cause) {
  failure_ = "Modem not answering on " + port_.name() + ": " + cause;
  return false;
}

bool Dialler::send(char c) {
  uint8_t line = port_.send(static_cast<uint8_t>(c));
  if (line & kLineFailed) {
    std::string cause = port_.cause();
    return fail(cause.empty() ? "line status " + std::to_string(line) : cause);
  }
  return true;
}

bool Dialler::await_ok(const std::string& command) {
  std::string reply;
  // The reply is gathered byte by byte, so echoed text or line ends before "OK" do no harm. The
  // time limit starts afresh with each byte, so the whole wait can exceed reply_ms.
  for (;;) {
    int byte = port_.receive(settings_.reply_ms);
    if (byte < 0) return fail("no answer to " + command);
    reply += static_cast<char>(byte);
    if (reply.find("OK") != std::string::npos) return true;
    if (reply.find("ERROR") != std::string::npos) return fail("ERROR answered to " + command);
  }
}

bool Dialler::initialise() {
  failure_.clear();
  if (!port_.init(kModemSetting)) return fail(port_.cause());
  // What the modem said after an earlier command ("OK", "NO CARRIER") must not answer this one.
  while (port_.receive(0) >= 0) {
  }
  for (char c : settings_.init) {
    if (!send(c)) return false;
  }
  return send('\r') && await_ok(settings_.init);
}

bool Dialler::dial(const std::string& digits, const std::function<bool()>& key_waiting) {
  failure_.clear();
  for (char c : dial_command(digits, settings_)) {
    if (!send(c)) return false;
    // Asked after the padding blanks too, which gives at least 24 chances to cancel before the
    // carriage return goes out.
    if (key_waiting()) {
      hang_up();
      return false;
    }
  }
  return send('\r');
}

// The default string waits 1500 ms, sends "+++", waits another 1500 ms, then sends "ATH0" and a
// carriage return. failure_ is not cleared here, so an earlier failure stays readable.
bool Dialler::hang_up() {
  for (char c : settings_.hang_up) {
    if (c == '~') {
      port_.pause(kHangUpPauseMs);
    } else if (!send(c == '|' ? '\r' : c)) {
      return false;
    }
  }
  // A string stored before "|" meant a carriage return still ends its command.
  return settings_.hang_up.ends_with('|') || send('\r');
}

ComModemPort::ComModemPort(char port_digit) : port_(port_digit == '1' ? 0 : 1) {}

std::string ComModemPort::name() const {
  return "COM" + std::to_string(port_ + 1) + " (" + rt::port_settings().serial[port_] + ")";
}

void ComModemPort::take_cause() {
  // The port's messages start "Serial port DEVICE: "; the name already says which.
  const std::string& text = rt::error_text();
  size_t colon = text.find(": ");
  cause_ = colon == std::string::npos ? text : text.substr(colon + 2);
}

bool ComModemPort::init(uint8_t setting) {
  // The line status sits in the high byte of the result, so the time-out bit is shifted up by 8
  // before the test.
  if (rt::serial_init(port_, setting) & (rt::kLineTimeOut << 8)) {
    take_cause();
    return false;
  }
  return true;
}

uint8_t ComModemPort::send(uint8_t byte) {
  uint8_t line = rt::serial_send(port_, byte);
  if (line & rt::kLineTimeOut) {
    take_cause();
  } else {
    // Counts only bytes the port took; one that timed out is left out.
    ++bytes_sent;
  }
  return line;
}

int ComModemPort::receive(int timeout_ms) { return rt::serial_receive(port_, timeout_ms); }

void set_modem_sleeper(ModemSleeper sleeper) { modem_sleeper() = std::move(sleeper); }

uint64_t modem_bytes_sent() { return bytes_sent; }

void ComModemPort::pause(int ms) {
  if (modem_sleeper()) {
    modem_sleeper()(ms, bytes_sent);
    return;
  }
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  // nanosleep() writes the time still left back into t when a signal interrupts it, so the loop
  // sleeps just the remainder.
  while (nanosleep(&t, &t) != 0) {
  }
}

}  // namespace contacts
