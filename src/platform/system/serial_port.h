// A serial port driven with termios, and the BIOS layouts of its settings and status.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct SerialParams {
  int baud = 300;
  char parity = 'N';  // 'N' none, 'O' odd, 'E' even
  int stop_bits = 1;
  int data_bits = 8;

  bool operator==(const SerialParams&) const = default;
};

// The parameter byte of the BIOS serial initialise function: bits 7..5 baud rate (110, 150, 300,
// 600, 1200, 2400, 4800, 9600), bits 4..3 parity (x0 none, 01 odd, 11 even), bit 2 two stop
// bits, bits 1..0 word length (5 to 8 bits). 0x43 is 300 baud, no parity, 1 stop bit, 8 bits.
SerialParams decode_serial_setting(uint8_t setting);

// Line status (AH of interrupt 14h, function 3).
inline constexpr uint8_t kLineDataReady = 0x01;
inline constexpr uint8_t kLineHoldingEmpty = 0x20;  // another byte can be sent now
inline constexpr uint8_t kLineShiftEmpty = 0x40;    // everything sent has left the port
inline constexpr uint8_t kLineTimeOut =
    0x80;  // the port does not answer (missing device, send not taken)

// Modem status (AL of interrupt 14h, function 3).
inline constexpr uint8_t kModemDeltaCts = 0x01;
inline constexpr uint8_t kModemDeltaDsr = 0x02;
inline constexpr uint8_t kModemRingEnded = 0x04;  // RI went from on to off
inline constexpr uint8_t kModemDeltaDcd = 0x08;
inline constexpr uint8_t kModemCts = 0x10;
inline constexpr uint8_t kModemDsr = 0x20;
inline constexpr uint8_t kModemRing = 0x40;
inline constexpr uint8_t kModemDcd = 0x80;

// The modem status byte for the TIOCM_* lines now and at the previous reading.
uint8_t modem_status_bits(int lines, int previous_lines);

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(SerialPort&& other) noexcept;
  SerialPort& operator=(SerialPort&& other) noexcept;
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens the device without waiting for a carrier and, unless `params` is null, sets it raw at
  // those parameters. An open port is closed first. False with the error set and a message
  // naming the device ("Serial port /dev/ttyS1: FILE NOT FOUND ...") when it cannot be opened.
  bool open(const std::string& device, const SerialParams* params);
  // Sets the line parameters of the open port. False with the error set.
  bool configure(const SerialParams& params);
  bool is_open() const { return fd_ >= 0; }
  void close();
  const std::string& device() const { return device_; }

  // Sends one byte, waiting at most `timeout_ms` for room. Returns the line status after it;
  // kLineTimeOut set when the byte was not taken (or the port is not open).
  uint8_t send(uint8_t byte, int timeout_ms);
  // The next byte received within `timeout_ms`, or -1 (nothing came, or the port is not open).
  int receive(int timeout_ms);
  // The line status in the high byte and the modem status in the low byte. A device without
  // modem lines (a pseudo-terminal) counts as a connected line: CTS, DSR and DCD on. A port
  // that is not open answers kLineTimeOut << 8.
  uint16_t status();

 private:
  int fd_ = -1;
  std::string device_;
  int previous_lines_ = 0;
};

}  // namespace rt
