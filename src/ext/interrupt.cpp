// Software interrupts 14h and 17h on the serial and printer ports of platform/system.
#include "ext/interrupt.h"

#include <string>

#include "platform/system/com_ports.h"
#include "platform/system/printer.h"
#include "platform/value/error.h"

namespace regs {

// Answers a software interrupt described by a byte group: the number picks the service, AX and DX
// carry its input, and AX and the carry flag carry the answer back. INTERRUPT unpacks the group,
// serve calls the printer or serial port, and only a served call gets a new AX. Registers are read
// and written byte by byte, low byte first, and each byte goes through uint8_t so that a char of
// 0x80 or more does not sign-extend into the high half.
uint16_t get(std::span<const char, kRegisterGroupSize> group, size_t offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(group[offset]) |
                               (static_cast<uint8_t>(group[offset + 1]) << 8));
}

void set(std::span<char, kRegisterGroupSize> group, size_t offset, uint16_t value) {
  group[offset] = static_cast<char>(value & 0xFF);
  group[offset + 1] = static_cast<char>(value >> 8);
}

}  // namespace regs

namespace {

constexpr uint8_t kSerialInterrupt = 0x14;
constexpr uint8_t kPrinterInterrupt = 0x17;

// The new AX of a served call, or false when the call is not served.
bool serve(uint8_t interrupt, uint16_t ax, uint16_t dx, uint16_t& result) {
  const uint8_t function = ax >> 8;
  const uint8_t al = ax & 0xFF;
  const int port = dx;
  if (interrupt == kPrinterInterrupt && function == 2) {
    // The status replaces AH and AL goes back as it came: AX 0x0241 with status 0x90 gives 0x9041.
    result = static_cast<uint16_t>((rt::printer_status(port) << 8) | al);
    return true;
  }
  if (interrupt != kSerialInterrupt) return false;
  switch (function) {
    case 0:
      result = rt::serial_init(port, al);
      return true;
    case 1:
      result = static_cast<uint16_t>((rt::serial_send(port, al) << 8) | al);
      return true;
    case 3:
      result = rt::serial_status(port);
      return true;
    default:
      return false;
  }
}

}  // namespace

void INTERRUPT(std::span<char, kRegisterGroupSize> group) {
  const uint8_t interrupt = static_cast<uint8_t>(group[regs::kInterrupt]);
  uint16_t ax = 0;
  const bool served =
      serve(interrupt, regs::get(group, regs::kAX), regs::get(group, regs::kDX), ax);
  // The flags word is read, changed in one bit and written back, so its other bits survive both
  // outcomes.
  uint16_t flags = regs::get(group, regs::kFlags);
  if (served) {
    regs::set(group, regs::kAX, ax);
    flags &= static_cast<uint16_t>(~regs::kCarry);
  } else {
    flags |= regs::kCarry;
  }
  regs::set(group, regs::kFlags, flags);
}

void INTERRUPT(const rt::Var& group) {
  const std::span<char> bytes = bytes_of(group);
  if (bytes.size() != kRegisterGroupSize) {
    rt::fatal("INTERRUPT: a register group of " + std::to_string(bytes.size()) +
              " bytes instead of 19");
    // Keeps a group of the wrong size away from first below, which needs at least 19 bytes.
    return;
  }
  INTERRUPT(bytes.first<kRegisterGroupSize>());
}
