// The software-interrupt extension function, serving the BIOS printer and serial services from the
// ports' real destinations and devices (platform/system).
//
// The 19-byte register group: eight 16-bit little-endian registers AX, BX, CX, DX, SI, DI, DS, ES
// (bytes 0..15; AH is byte 1, AL byte 0), the interrupt number (byte 16) and the flags word
// (bytes 17..18, carry in bit 0).
//
// Served, with DX the port number:
//   17h function 2 (AH = 2): printer status of LPT1..LPT4 (DX 0..3) in AH; another DX answers
//                            time-out and I/O error, as a missing printer does.
//   14h function 0 (AH = 0): opens COM1/COM2 (DX 0..1) at the parameter byte in AL;
//                            AH line status, AL modem status.
//   14h function 1 (AH = 1): sends AL; AH line status (bit 7: not sent), AL kept.
//   14h function 3 (AH = 3): AH line status, AL modem status.
// Carry is cleared after a served call. Any other interrupt or function is not served: the
// registers are left as they are and carry is set.
#pragma once

#include <cstdint>
#include <span>

#include "ext/bytes.h"

inline constexpr size_t kRegisterGroupSize = 19;

// Offsets within the register group.
namespace regs {
inline constexpr size_t kAX = 0, kBX = 2, kCX = 4, kDX = 6, kSI = 8, kDI = 10, kDS = 12, kES = 14;
inline constexpr size_t kInterrupt = 16;
inline constexpr size_t kFlags = 17;
inline constexpr uint16_t kCarry = 0x0001;

uint16_t get(std::span<const char, kRegisterGroupSize> group, size_t offset);
void set(std::span<char, kRegisterGroupSize> group, size_t offset, uint16_t value);
}  // namespace regs

void INTERRUPT(std::span<char, kRegisterGroupSize> group);
// The same on a group variable or record group of 19 bytes. Another size is a fault of the
// procedure: fatal stop, the group is left as it is.
void INTERRUPT(const rt::Var& group);
