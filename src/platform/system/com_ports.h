// The serial ports COM1 and COM2 as the BIOS serial services (interrupt 14h) present them, on
// the devices of the port settings. Each port is opened on first use and stays open.
#pragma once

#include <cstdint>

namespace rt {

// How long a send waits for the port to take a byte before it reports a time-out.
inline constexpr int kSerialSendTimeoutMs = 2000;

// Function 0: opens port 0 or 1 (COM1, COM2) on its device and sets it raw at the parameter
// byte (decode_serial_setting). Returns the status word as function 3 does; when the device is
// missing or refuses, kLineTimeOut << 8 with the error set to a message naming the device.
uint16_t serial_init(int port, uint8_t setting);

// Function 1: sends one byte. Returns the line status (AH); kLineTimeOut when the byte was not
// sent. A port not yet initialised is opened with its device's current parameters.
uint8_t serial_send(int port, uint8_t byte);

// Function 2: the next byte received within `timeout_ms`, or -1 when none came.
int serial_receive(int port, int timeout_ms);

// Function 3: the line status (high byte) and modem status (low byte). A port not yet
// initialised is opened without changing its parameters.
uint16_t serial_status(int port);

// Closes both ports (tests, and the settings changing their devices).
void serial_close_all();

}  // namespace rt
