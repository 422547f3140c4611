// Serial ports over a pseudo-terminal pair standing in for the modem.
#include "platform/system/serial_port.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "platform/system/com_ports.h"
#include "platform/system/port_settings.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// The modem's end of a pty; the port under test opens the other end by its path.
class PtyModem {
 public:
  PtyModem() {
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal. O_NONBLOCK makes
    // a read fail when nothing is waiting, which is how received() knows when to stop.
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    // The other end can be opened only after both grantpt and unlockpt succeed. If a step fails,
    // device_ stays empty, and the tests check that before they go on.
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      device_ = ptsname(master_);
    }
  }
  ~PtyModem() {
    if (master_ >= 0) close(master_);
  }
  const std::string& device() const { return device_; }
  // What the port has sent so far.
  std::string received() {
    // Reading takes the bytes out of the terminal, so a second call returns only what was sent
    // after the first.
    std::string got;
    char buf[256];
    ssize_t n;
    while ((n = read(master_, buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
    return got;
  }

 private:
  int master_ = -1;
  std::string device_;
};

// The status word a modem that is ready for dialling gives (the dialler's readiness test).
bool ready_for_dialling(uint16_t status) { return (status & 0x3000) && (status & 0x0060); }

TEST(SerialSetting, DecodesTheBiosParameterByte) {
  struct Case {
    uint8_t setting;
    SerialParams params;
  };
  // The top three bits choose the speed, the next two the parity, then one bit the stop bits and
  // the last two the data bits. 0x43 is 010 00 0 11: 300 baud, no parity, one stop bit, 8 data
  // bits. Parity 00 and 10 both mean none, as 0x43 and 0x10 show.
  const Case cases[] = {
      {0x43, {300, 'N', 1, 8}}, {0xE3, {9600, 'N', 1, 8}}, {0x1A, {110, 'E', 1, 7}},
      {0x0E, {110, 'O', 2, 7}}, {0x10, {110, 'N', 1, 5}},  {0xA1, {2400, 'N', 1, 6}},
  };
  for (const Case& c : cases) {
    // The cast to int makes a failure print the byte as a number instead of a character.
    EXPECT_EQ(decode_serial_setting(c.setting), c.params) << int(c.setting);
  }
}

TEST(SerialStatus, ModemLinesLandOnTheBiosBits) {
  struct Case {
    int lines, previous;
    uint8_t bits;
  };
  // The high four bits give the lines as they are now and the low four what changed since the
  // previous reading. CTS, DSR and carrier coming on together give 0xB0 plus 0x0B, so 0xBB. Ring
  // differs from the others: only its end is reported as a change.
  const Case cases[] = {
      {0, 0, 0x00},
      {TIOCM_CTS, TIOCM_CTS, 0x10},
      {TIOCM_DSR, TIOCM_DSR, 0x20},
      {TIOCM_RNG, TIOCM_RNG, 0x40},
      {TIOCM_CAR, TIOCM_CAR, 0x80},
      {TIOCM_CTS | TIOCM_DSR | TIOCM_CAR, 0, 0xB0 | 0x01 | 0x02 | 0x08},  // all three came on
      {0, TIOCM_RNG, 0x04},                                               // the ring ended
      {TIOCM_RNG, 0, 0x40},              // a ring starting is no trailing edge
      {TIOCM_RTS | TIOCM_DTR, 0, 0x00},  // our own outputs are not modem status
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modem_status_bits(c.lines, c.previous), c.bits) << c.lines << " after " << c.previous;
  }
}

TEST(SerialPortTest, OpensRawAt300BaudAndSendsBytesUnchanged) {
  PtyModem modem;
  ASSERT_FALSE(modem.device().empty());
  SerialPort port;
  SerialParams params = decode_serial_setting(0x43);
  ASSERT_TRUE(port.open(modem.device(), &params)) << error_text();

  // The line settings belong to the terminal and not to one descriptor, so a second open of the
  // same path can read what the port has set.
  int fd = open(modem.device().c_str(), O_RDWR | O_NOCTTY);
  termios t{};
  ASSERT_EQ(tcgetattr(fd, &t), 0);
  close(fd);
  EXPECT_EQ(cfgetospeed(&t), B300);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(t.c_cflag & (PARENB | CSTOPB));
  EXPECT_FALSE(t.c_oflag & OPOST) << "no CR LF translation on the way out";

  for (char c : std::string("ATDT555~|;\r")) {
    EXPECT_FALSE(port.send(static_cast<uint8_t>(c), 100) & kLineTimeOut);
  }
  EXPECT_EQ(modem.received(), "ATDT555~|;\r");

  uint16_t status = port.status();
  // The line status is the high byte of the word and the modem status the low byte, hence the
  // shift by 8.
  EXPECT_TRUE(status & (kLineHoldingEmpty << 8));
  // A pseudo-terminal has no real modem lines, yet one of the bits in 0x0060 must be set here, or
  // the dialler would never start on such a device.
  EXPECT_TRUE(ready_for_dialling(status)) << std::hex << status;
}

TEST(SerialPortTest, AMissingDeviceIsAClearErrorNotACrash) {
  SerialPort port;
  EXPECT_FALSE(port.open("/dev/ordyle-no-tty", nullptr));
  EXPECT_EQ(error_text(), "Serial port /dev/ordyle-no-tty: FILE NOT FOUND: /dev/ordyle-no-tty");
  // After a failed open the port can still be called: send and status report a time-out.
  EXPECT_EQ(port.send('A', 0), kLineTimeOut);
  EXPECT_EQ(port.status(), 0x8000);

  // /dev/null can be opened but is not a terminal, so it gets a message of its own. The same port
  // object is used again after its first failure.
  EXPECT_FALSE(port.open("/dev/null", nullptr));
  EXPECT_EQ(error_text(), "Serial port /dev/null: not a serial device");
}

TEST(ComPorts, BiosServicesUseTheConfiguredDevices) {
  PtyModem modem;
  ASSERT_FALSE(modem.device().empty());
  PortSettings settings = port_settings();
  // The list is indexed by port number from 0, so COM1 gets the missing device and COM2 the modem.
  settings.serial = {"/dev/ordyle-no-tty", modem.device()};
  set_port_settings(settings);
  // Ports left open under earlier settings are closed, so that serial_init opens the devices just
  // configured.
  serial_close_all();

  uint16_t init = serial_init(1, 0x43);  // COM2
  EXPECT_FALSE(init & 0x8000) << error_text();
  EXPECT_TRUE(ready_for_dialling(serial_status(1)));
  for (char c : std::string("AT&D1\r")) {
    EXPECT_FALSE(serial_send(1, static_cast<uint8_t>(c)) & kLineTimeOut);
  }
  EXPECT_EQ(modem.received(), "AT&D1\r");

  // COM1 fails while COM2 is still open, so the two ports must keep separate states.
  EXPECT_EQ(serial_init(0, 0x43), 0x8000);  // COM1's device is missing
  EXPECT_EQ(error_code(), kFileNotFound);
  EXPECT_FALSE(ready_for_dialling(serial_status(0)));
  EXPECT_EQ(serial_send(0, 'A'), kLineTimeOut);
  EXPECT_EQ(serial_status(2), 0x8000) << "there is no COM3";
  serial_close_all();
}

}  // namespace
}  // namespace rt
