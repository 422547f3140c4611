// termios set-up and status of a serial port.
#include "platform/system/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/os_error.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// Drives one serial line through a non-blocking descriptor and reports its state in BIOS-style
// bits. An open stores the descriptor and then optionally configures it, and sending and receiving
// try the transfer first and poll only when the line is not ready. Each status reading is compared
// with the previous one to find changed modem lines, and send() takes such a reading too. Failures
// to open, configure or send on an open port leave a message naming the device.
speed_t speed_for(int baud) {
  switch (baud) {
    case 110:
      return B110;
    case 150:
      return B150;
    case 300:
      return B300;
    case 600:
      return B600;
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
  }
  return B0;
}

void set_port_error(const std::string& device) {
  set_error(error_code(), "Serial port " + device + ": " + error_text());
}

}  // namespace

SerialParams decode_serial_setting(uint8_t setting) {
  static constexpr int kBauds[8] = {110, 150, 300, 600, 1200, 2400, 4800, 9600};
  SerialParams p;
  // Example: 0xFB is 111 11 0 11 in binary, giving 9600 baud, even parity, 1 stop bit and 8 data
  // bits. Parity value 2 falls through to none, like 0.
  p.baud = kBauds[setting >> 5];
  int parity = (setting >> 3) & 3;
  p.parity = parity == 1 ? 'O' : parity == 3 ? 'E' : 'N';
  p.stop_bits = (setting & 4) ? 2 : 1;
  p.data_bits = 5 + (setting & 3);
  return p;
}

uint8_t modem_status_bits(int lines, int previous_lines) {
  auto on = [](int set, int line) { return (set & line) != 0; };
  uint8_t bits = 0;
  if (on(lines, TIOCM_CTS)) bits |= kModemCts;
  if (on(lines, TIOCM_DSR)) bits |= kModemDsr;
  if (on(lines, TIOCM_RNG)) bits |= kModemRing;
  if (on(lines, TIOCM_CAR)) bits |= kModemDcd;
  // The XOR leaves the lines that differ between the readings. With CTS and RI before and CTS and
  // DSR now, the result is 0x36: CTS, DSR, DSR changed and ring ended.
  int changed = lines ^ previous_lines;
  if (on(changed, TIOCM_CTS)) bits |= kModemDeltaCts;
  if (on(changed, TIOCM_DSR)) bits |= kModemDeltaDsr;
  if (on(previous_lines, TIOCM_RNG) && !on(lines, TIOCM_RNG)) bits |= kModemRingEnded;
  if (on(changed, TIOCM_CAR)) bits |= kModemDeltaDcd;
  return bits;
}

SerialPort::~SerialPort() { close(); }

SerialPort::SerialPort(SerialPort&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      device_(std::move(other.device_)),
      previous_lines_(other.previous_lines_) {}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    device_ = std::move(other.device_);
    previous_lines_ = other.previous_lines_;
  }
  return *this;
}

bool SerialPort::open(const std::string& device, const SerialParams* params) {
  close();
  // O_NONBLOCK stays set for the life of the port, because send() and receive() count on an
  // immediate return to apply their own time limits.
  int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    set_os_error(errno, "open", device);
    set_port_error(device);
    return false;
  }
  // An ordinary file would open without complaint, but it has no line settings.
  if (!isatty(fd)) {
    ::close(fd);
    set_error(kDeviceNotReady, "Serial port " + device + ": not a serial device");
    return false;
  }
  // Stored before configure(), which works on the members. If that fails, close() releases the
  // descriptor again.
  fd_ = fd;
  device_ = device;
  // Starting from no lines makes the first status() report each connected CTS, DSR and DCD as
  // changed.
  previous_lines_ = 0;
  if (params && !configure(*params)) {
    close();
    return false;
  }
  clear_error();
  return true;
}

bool SerialPort::configure(const SerialParams& params) {
  speed_t speed = speed_for(params.baud);
  termios t{};
  // The descriptor, speed and data bits are checked before the terminal is asked, and the range 5
  // to 8 also protects the kSizes index below.
  if (fd_ < 0 || speed == B0 || params.data_bits < 5 || params.data_bits > 8 ||
      tcgetattr(fd_, &t) != 0) {
    set_error(kDeviceNotReady, "Serial port " + device_ + ": cannot set " +
                                   std::to_string(params.baud) + " baud, " + params.parity +
                                   std::to_string(params.data_bits) +
                                   std::to_string(params.stop_bits));
    return false;
  }
  cfmakeraw(&t);
  // cfmakeraw has already chosen 8 bits, and the size is a field of several bits, so it must be
  // cleared before another size is OR-ed in.
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  static constexpr tcflag_t kSizes[4] = {CS5, CS6, CS7, CS8};
  // CLOCAL ignores the modem control lines, so a missing carrier does not block the port, and
  // CREAD enables the receiver.
  t.c_cflag |= kSizes[params.data_bits - 5] | CLOCAL | CREAD;
  // PARENB alone means even parity; PARODD turns it into odd.
  if (params.parity != 'N') t.c_cflag |= PARENB | (params.parity == 'O' ? PARODD : 0);
  if (params.stop_bits == 2) t.c_cflag |= CSTOPB;
  // With both at zero a read returns at once, giving 0 when nothing has arrived, and receive()
  // then waits in poll.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  if (tcsetattr(fd_, TCSANOW, &t) != 0) {
    set_os_error(errno, "configure", device_);
    set_port_error(device_);
    return false;
  }
  return true;
}

void SerialPort::close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second close harmless. device_ is kept.
  fd_ = -1;
}

uint8_t SerialPort::send(uint8_t byte, int timeout_ms) {
  if (fd_ < 0) return kLineTimeOut;
  for (;;) {
    ssize_t n = ::write(fd_, &byte, 1);
    if (n == 1) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      set_os_error(errno, "write", device_);
      set_port_error(device_);
      return kLineTimeOut;
    }
    pollfd p{fd_, POLLOUT, 0};
    int ready = poll(&p, 1, timeout_ms);
    // An interrupted wait goes round again with the full timeout, so signals can stretch the total
    // beyond timeout_ms.
    if (ready == 0 || (ready < 0 && errno != EINTR)) {
      set_error(kDeviceNotReady, "Serial port " + device_ + ": the port did not take the byte");
      return kLineTimeOut;
    }
  }
  // This call also updates previous_lines_, so modem changes it sees are not reported again by the
  // next status().
  return static_cast<uint8_t>(status() >> 8);
}

int SerialPort::receive(int timeout_ms) {
  if (fd_ < 0) return -1;
  for (;;) {
    uint8_t byte = 0;
    ssize_t n = ::read(fd_, &byte, 1);
    if (n == 1) return byte;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return -1;
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, timeout_ms);
    if (ready < 0 && errno == EINTR) continue;
    // A hang-up without waiting data wakes poll without POLLIN and ends the call with -1.
    if (ready <= 0 || !(p.revents & POLLIN)) return -1;
  }
}

uint16_t SerialPort::status() {
  if (fd_ < 0) return kLineTimeOut << 8;
  uint8_t line = 0;
  int waiting = 0;
  if (ioctl(fd_, FIONREAD, &waiting) == 0 && waiting > 0) line |= kLineDataReady;
  pollfd p{fd_, POLLOUT, 0};
  if (poll(&p, 1, 0) == 1 && (p.revents & POLLOUT)) line |= kLineHoldingEmpty;
  int queued = 0;
  // Room for another byte is not enough here: the output queue must also have drained completely.
  if (ioctl(fd_, TIOCOUTQ, &queued) == 0 && queued == 0 && (line & kLineHoldingEmpty)) {
    line |= kLineShiftEmpty;
  }
  int lines = 0;
  if (ioctl(fd_, TIOCMGET, &lines) != 0) {
    if (errno == ENOTTY || errno == EINVAL) {
      lines = TIOCM_CTS | TIOCM_DSR | TIOCM_CAR;  // no modem lines at all: a line always connected
    } else {
      lines = 0;  // the device went away
      line |= kLineTimeOut;
    }
  }
  uint8_t modem = modem_status_bits(lines, previous_lines_);
  previous_lines_ = lines;
  // An idle pseudo-terminal without modem lines gives 0x60BB on the first reading and 0x60B0 on
  // the next, once the change bits are gone.
  return static_cast<uint16_t>(line << 8 | modem);
}

}  // namespace rt
