// Whether the printer in use, or a device, takes output now.
#pragma once

#include <cstdint>
#include <string_view>

// 1 when RPT_PORT's destination is ready. Otherwise a window says "PRINTER (port) Not Ready"
// and offers "Retry" (asks again) and "Cancel"; Cancel or Esc return 0.
int32_t PRINTR_READY();

// 1 when the device (a printer port such as "LPT2" or "PRN", a serial port such as "COM1" or
// "AUX") is ready by what its mapped destination says, 0 otherwise and for any other name.
int32_t READY(std::string_view device);
