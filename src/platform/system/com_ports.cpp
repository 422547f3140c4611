// One open SerialPort per COM port, opened on first use.
#include "platform/system/com_ports.h"

#include <array>
#include <string>

#include "platform/system/os_error.h"
#include "platform/system/port_settings.h"
#include "platform/system/serial_port.h"
#include "platform/value/error.h"

namespace rt {
namespace {

// Sends, receives, set-up and status calls take a zero-based port number and get their SerialPort
// from port_for(), which works on one static array shared by them all. When it yields null, they
// report that in their return value.
std::array<SerialPort, 2>& ports() {
  static std::array<SerialPort, 2> open_ports;
  return open_ports;
}

// The open port, opened (without new parameters) when needed; null when there is none.
SerialPort* port_for(int port) {
  // Port 2 is refused with a message naming COM3, before it can index past the array.
  if (port < 0 || port > 1) {
    set_error(kDeviceNotReady, "No serial port COM" + std::to_string(port + 1));
    return nullptr;
  }
  SerialPort& p = ports()[port];
  const std::string& device = port_settings().serial[port];
  // If the configured device name has changed since the port was opened, the same object is opened
  // again on the new device.
  if (p.is_open() && p.device() == device) return &p;
  return p.open(device, nullptr) ? &p : nullptr;
}

}  // namespace

uint16_t serial_init(int port, uint8_t setting) {
  SerialPort* p = port_for(port);
  // The shift puts the code in the high byte, whereas serial_send() returns it unshifted in its
  // single byte.
  if (!p) return kLineTimeOut << 8;
  SerialParams params = decode_serial_setting(setting);
  if (!p->configure(params)) return kLineTimeOut << 8;
  return p->status();
}

uint8_t serial_send(int port, uint8_t byte) {
  SerialPort* p = port_for(port);
  return p ? p->send(byte, kSerialSendTimeoutMs) : kLineTimeOut;
}

int serial_receive(int port, int timeout_ms) {
  SerialPort* p = port_for(port);
  // No byte value, 0 to 255, equals -1.
  return p ? p->receive(timeout_ms) : -1;
}

uint16_t serial_status(int port) {
  SerialPort* p = port_for(port);
  return p ? p->status() : kLineTimeOut << 8;
}

void serial_close_all() {
  // The objects stay in the array, so a later call can reopen them through port_for().
  for (SerialPort& p : ports()) p.close();
}

}  // namespace rt
