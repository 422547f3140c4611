// MODEM and DIAL: dialling one telephone number through the modem on the contact's port.
#pragma once

#include <cstdint>
#include <string_view>

// The bit of CFN:FLAGS that appends ";" to every dialled number.
inline constexpr int64_t kSuffixOption = 2;

// 1 when the modem on `port` ('1' COM1, '2' COM2) is ready, 0 when the port is not ready (the
// device test of READY).
int32_t MODEM(char port);

// Dials `number` with the settings of the control record and the ";" option (`suffix`), then
// waits for a key and hangs up. A number with a character that is not for dialling is refused
// with a message and nothing is sent; a port not ready says "Port is not ready"; a modem that
// stops answering says "Modem not answering on COM2 (/dev/ttyS1): CAUSE". A key pressed while
// the number is sent hangs up at once. Blank settings take their defaults (port 2, "AT&D1",
// "~~~+++~~~ATH0|").
void DIAL(std::string_view number, char port, std::string_view init, std::string_view hangup,
          char method, bool suffix);
