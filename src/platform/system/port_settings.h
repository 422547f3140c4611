// Where the printer ports LPT1..LPT4 and the serial ports COM1, COM2 lead on this machine: the
// settings file `ordyle.conf` in the program home.
//
// Format: one setting a line, `PORT = DESTINATION`; blank lines and lines whose first non-blank
// character is '#' are ignored; port names and the destination kinds are case-insensitive.
//
//   LPT1 = queue OFFICE          a CUPS queue: each print job goes to `lp -d OFFICE`
//   LPT2 = device /dev/usb/lp0   a printer device, written directly
//   LPT3 = file LPT3.PRN         a file, appended to; a relative name lies in the program home
//   COM1 = /dev/ttyUSB0          the serial device of a port (an absolute path)
//
// A port not named keeps its default: LPT1 the default CUPS queue when `lpstat -d` names one,
// else the file LPT1.PRN in the home; LPT2..LPT4 the files LPT2.PRN..LPT4.PRN in the home; COM1
// /dev/ttyS0 and COM2 /dev/ttyS1. A line that cannot be understood is skipped and reported; the
// other lines still count. So is a line that would be unsafe or cannot work: a queue name that
// starts with '-' (lp and lpstat would take it for an option) or holds blanks, '/' or '#'; a
// printer device that exists but is not a character device; a serial device that exists but is
// not a terminal device. A device missing now is taken: it may be plugged in before it is used.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class DestinationKind { Queue, Device, File };

struct PrinterDestination {
  DestinationKind kind = DestinationKind::File;
  std::string target;  // the queue name, or the absolute path of the device or file

  bool operator==(const PrinterDestination&) const = default;
};

struct PortSettings {
  std::array<PrinterDestination, 4> printers;  // LPT1..LPT4
  std::array<std::string, 2> serial;           // COM1, COM2: device paths

  bool operator==(const PortSettings&) const = default;
};

// The settings file's name within the home.
inline constexpr char kPortSettingsFile[] = "ordyle.conf";

// The defaults described above for a home. Asks `lpstat -d` for the default queue; when lpstat
// is missing or names none, LPT1 is a file too.
PortSettings default_port_settings(const std::filesystem::path& home);

// The queue named by the output of `lpstat -d` ("system default destination: NAME"), or "" (also
// for a name that ordyle.conf would refuse).
std::string default_queue_from_lpstat(std::string_view output);

// Applies the lines of `text` over `settings`. Returns one message per line that was skipped,
// such as `ordyle.conf line 3: unknown port "LPT5" (use LPT1..LPT4, COM1 or COM2)`.
std::vector<std::string> parse_port_settings(std::string_view text,
                                             const std::filesystem::path& home,
                                             PortSettings& settings);

// Reads `home`/ordyle.conf over the defaults and makes the result the settings in force. A
// missing file is no problem; an unreadable one is reported. Returns the problems found.
std::vector<std::string> load_port_settings(const std::filesystem::path& home);

// The settings in force: the ones last set or loaded, else the defaults for rt::home().
const PortSettings& port_settings();
void set_port_settings(const PortSettings& settings);

// The port a DOS device name stands for: "LPT1".."LPT4" -> 0..3 and "PRN" -> 0 (printer ports),
// "COM1", "COM2" -> 0, 1 and "AUX" -> 0 (serial ports); a trailing ':' and letter case are
// ignored. -1 for any other name.
int printer_port_number(std::string_view device_name);
int serial_port_number(std::string_view device_name);

// "queue OFFICE", "device /dev/usb/lp0", "file /home/me/.local/share/ordyle/LPT2.PRN".
std::string describe(const PrinterDestination& destination);

}  // namespace rt
