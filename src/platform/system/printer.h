// The printer ports: output to a port's destination and the printer status a BIOS would give.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/system/output.h"
#include "platform/system/port_settings.h"

namespace rt {

// Bits of the printer status byte (AH of interrupt 17h, function 2).
inline constexpr uint8_t kPrinterTimeOut = 0x01;  // nothing answers: no such queue or device
inline constexpr uint8_t kPrinterIoError =
    0x08;  // the destination refuses output (queue disabled, no permission)
inline constexpr uint8_t kPrinterSelected = 0x10;    // on line
inline constexpr uint8_t kPrinterOutOfPaper = 0x20;  // the queue reports empty media
inline constexpr uint8_t kPrinterNotBusy = 0x80;     // ready to take output
inline constexpr uint8_t kPrinterReady = kPrinterNotBusy | kPrinterSelected;

// Opens one print job on a destination. A queue collects the job in a temporary file and hands
// it to `lp -d QUEUE` on close (an empty job is not sent; lp's complaint becomes the error text);
// a device is opened for writing; a file is appended to. `port_name` ("LPT1") is for messages.
// Null with the error set when the device or file cannot be opened.
std::unique_ptr<Output> open_printer_output(const PrinterDestination& destination,
                                            const std::string& port_name);
// The same for port 0..3 (LPT1..LPT4) of the settings in force; another number fails with
// kDeviceNotReady.
std::unique_ptr<Output> open_printer_output(int port);

// A print job on a port by its DOS name ("LPT2", "PRN", "COM1"; case and a trailing ':' ignored):
// a printer port as above, a serial port's device written directly. Null with the error set
// (naming the port) for any other name or when the destination cannot be opened.
std::unique_ptr<Output> open_port_output(std::string_view device_name);

// Where a port by its DOS name leads, for messages: "queue OFFICE", "device /dev/ttyS0"; "" for
// another name.
std::string describe_port(std::string_view device_name);

// Whether a port by its DOS name takes output now, asked of the destination it is mapped to: a
// printer port is ready unless its status (below) lacks "not busy" or has time-out, I/O error
// or out of paper; a serial port when its status word (com_ports.h) shows a sender ready
// (0x3000) and a line up (0x0060). Any other name is not ready.
bool port_ready(std::string_view device_name);

// The status byte from what the destination says now: a queue from `lpstat -l -p QUEUE`
// (enabled -> ready; disabled -> I/O error; empty media -> out of paper; unknown or lpstat
// missing -> time-out and I/O error), a device from whether it opens for writing, a file from
// whether it (or, when missing, its folder) is writable.
uint8_t printer_status(const PrinterDestination& destination);
// The same for port 0..3; any other number answers time-out and I/O error.
uint8_t printer_status(int port);

// The status a queue has by the exit status and output of `lpstat -l -p QUEUE`.
uint8_t printer_status_from_lpstat(const std::string& queue, int exit_status,
                                   const std::string& output);

}  // namespace rt
