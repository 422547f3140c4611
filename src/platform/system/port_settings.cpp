// Reading ordyle.conf and the default port destinations.
#include "platform/system/port_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "platform/system/home.h"
#include "platform/system/process.h"
#include "platform/value/text.h"

namespace rt {
namespace {

// Returns a view into the caller's text, which must outlive it. The '\r' is dropped at the end
// only, so that a file with DOS line ends reads the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// The port name without a trailing ':' and in capitals.
std::string device_key(std::string_view name) {
  name = trim(name);
  // The blanks are gone by now, so "lpt1: " still ends in its colon here and becomes LPT1.
  if (!name.empty() && name.back() == ':') name.remove_suffix(1);
  return upper(name);
}

std::optional<DestinationKind> kind_named(std::string_view word) {
  std::string w = upper(word);
  if (w == "QUEUE") return DestinationKind::Queue;
  if (w == "DEVICE") return DestinationKind::Device;
  if (w == "FILE") return DestinationKind::File;
  return std::nullopt;
}

// Why `name` cannot be a queue, or "": a leading '-' would reach lp and lpstat as an option,
// and CUPS names hold no blanks, '/' or '#'.
std::string queue_name_problem(std::string_view name) {
  // front() needs a name that is not empty; both callers rule out the empty one first.
  if (name.front() == '-') return "may not start with '-'";
  if (name.find_first_of(" \t/#") != std::string_view::npos)
    return "may not hold blanks, '/' or '#'";
  return "";
}

// Called only for what is not a character device, so the last line is left with sockets.
const char* file_kind(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "a regular file";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISBLK(st.st_mode)) return "a block device";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  return "a socket";
}

// Why `path` cannot be a printer device (`terminal` false) or a serial port, or "". A path that
// does not exist now passes: the device may be plugged in later, and its use says what is wrong.
std::string device_problem(const std::string& path, bool terminal) {
  struct stat st;
  // stat follows links, so a symbolic link to a device is judged by the device it leads to.
  if (::stat(path.c_str(), &st) != 0) return "";
  if (!S_ISCHR(st.st_mode)) return "is not a character device: " + path + " is " + file_kind(st);
  if (!terminal) return "";
  // Without O_NONBLOCK a serial line would wait here for its carrier.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "";  // busy or not ours to open: told when the port is used
  const bool tty = ::isatty(fd);
  ::close(fd);
  return tty ? "" : "is not a terminal device: " + path;
}

// Empty until the settings are first set or needed, so that setting them never asks lpstat.
std::optional<PortSettings>& current() {
  static std::optional<PortSettings> settings;
  return settings;
}

}  // namespace

std::string default_queue_from_lpstat(std::string_view output) {
  constexpr std::string_view kLead = "system default destination:";
  size_t at = output.find(kLead);
  if (at == std::string_view::npos) return "";
  std::string_view rest = output.substr(at + kLead.size());
  // Without a line break find gives npos, and substr then takes all that is left. "system default
  // destination: OFFICE" gives "OFFICE" either way.
  rest = trim(rest.substr(0, rest.find('\n')));
  return rest.empty() || !queue_name_problem(rest).empty() ? "" : std::string(rest);
}

PortSettings default_port_settings(const std::filesystem::path& home) {
  PortSettings s;
  // Every printer port gets its file first, so LPT1 has a destination whatever comes of the
  // question to lpstat.
  for (int i = 0; i < 4; ++i) {
    s.printers[i] = {DestinationKind::File,
                     (home / ("LPT" + std::to_string(i + 1) + ".PRN")).string()};
  }
  if (!find_program("lpstat").empty()) {
    // LC_ALL=C keeps the answer in English; default_queue_from_lpstat looks for the English words
    // and would find nothing in a translated line.
    CapturedRun run = run_captured({"env", "LC_ALL=C", "lpstat", "-d"});
    std::string queue = run.status == 0 ? default_queue_from_lpstat(run.output) : "";
    if (!queue.empty()) s.printers[0] = {DestinationKind::Queue, queue};
  }
  s.serial = {"/dev/ttyS0", "/dev/ttyS1"};
  return s;
}

// Lines are applied in order, so the last valid line for a port wins. A skipped line leaves that
// port as it was, whether from the defaults or from an earlier line.
std::vector<std::string> parse_port_settings(std::string_view text,
                                             const std::filesystem::path& home,
                                             PortSettings& settings) {
  std::vector<std::string> problems;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // The last line may lack its line break; the text then becomes empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and remarks are skipped, so that the number in a message matches
    // the one an editor shows.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    auto problem = [&](const std::string& what) {
      problems.push_back(std::string(kPortSettingsFile) + " line " + std::to_string(number) + ": " +
                         what);
    };

    // Only the first '=' divides the line, so a path may hold others: "LPT3 = file a=b.prn" has
    // the value "file a=b.prn".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      problem("expected PORT = DESTINATION, found \"" + std::string(line) + "\"");
      continue;
    }
    std::string port = device_key(line.substr(0, eq));
    // Settings read elsewhere: the store engine, the spelling checker, the ASCII export.
    if (port == "DATABASE" || port == "SPELL" || port == "EXPORT") continue;
    std::string_view value = trim(line.substr(eq + 1));
    if (value.empty()) {
      problem("no destination given for " + port);
      continue;
    }
    // The length is tested first, which makes port[3] valid. COM3 does not match here, falls
    // through to the LPT test and is reported as an unknown port.
    if (port.size() == 4 && port.starts_with("COM") && (port[3] == '1' || port[3] == '2')) {
      if (value.front() != '/') {
        problem("serial device for " + port + " must be an absolute path, found \"" +
                std::string(value) + "\"");
        continue;
      }
      if (std::string why = device_problem(std::string(value), true); !why.empty()) {
        problem("serial device for " + port + " " + why);
        continue;
      }
      // The digit becomes an index: '2' - '1' is 1, the entry of COM2.
      settings.serial[port[3] - '1'] = std::string(value);
      continue;
    }
    if (!(port.size() == 4 && port.starts_with("LPT") && port[3] >= '1' && port[3] <= '4')) {
      problem("unknown port \"" + port + "\" (use LPT1..LPT4, COM1 or COM2)");
      continue;
    }
    // Only the first blank parts the kind from its target, so a file path may hold blanks. With no
    // blank at all, the whole value is the kind and the target stays empty.
    size_t blank = value.find_first_of(" \t");
    std::optional<DestinationKind> kind = kind_named(value.substr(0, blank));
    std::string_view target =
        blank == std::string_view::npos ? std::string_view() : trim(value.substr(blank));
    // The kind is tested before the target, so a lone misspelt word is reported as an unknown
    // destination and not as a missing path. Below this point *kind may be read.
    if (!kind) {
      problem("unknown destination \"" + std::string(value.substr(0, blank)) + "\" for " + port +
              " (use queue NAME, device PATH or file PATH)");
      continue;
    }
    if (target.empty()) {
      problem("no " + std::string(*kind == DestinationKind::Queue ? "queue name" : "path") +
              " given for " + port);
      continue;
    }
    // The checks work on this copy; the settings change only after the last of them has passed.
    PrinterDestination dest{*kind, std::string(target)};
    std::string why;
    switch (*kind) {
      case DestinationKind::Queue:
        why = queue_name_problem(target);
        if (!why.empty()) why = "queue name \"" + dest.target + "\" for " + port + " " + why;
        break;
      case DestinationKind::Device:
        // A relative path is refused before device_problem sees it, so it is never looked up from
        // the current folder.
        why = target.front() != '/' ? "must be an absolute path, found \"" + dest.target + "\""
                                    : device_problem(dest.target, false);
        if (!why.empty()) why = "device for " + port + " " + why;
        break;
      case DestinationKind::File:
        // Joined to the home now, so the stored target does not depend on later changes of home().
        if (target.front() != '/') dest.target = (home / dest.target).string();
        break;
    }
    if (!why.empty()) {
      problem(why);
      continue;
    }
    settings.printers[port[3] - '1'] = dest;
  }
  return problems;
}

std::vector<std::string> load_port_settings(const std::filesystem::path& home) {
  PortSettings settings = default_port_settings(home);
  std::vector<std::string> problems;
  std::filesystem::path file = home / kPortSettingsFile;
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // Catches a file that could not be opened. An empty file is no failure: inserting nothing
    // marks `text` as failed, not `in`, and the parser then gets no lines.
    if (!in) {
      problems.push_back(std::string(kPortSettingsFile) + ": cannot be read (" + file.string() +
                         "); the default ports are used");
    } else {
      problems = parse_port_settings(text.str(), home, settings);
    }
  }
  // Put in force even when there are problems; the ports of the skipped lines keep their earlier
  // values.
  set_port_settings(settings);
  return problems;
}

const PortSettings& port_settings() {
  // The defaults are worked out once, on the first need, and then kept: a later set_home does not
  // move them until settings are loaded or set again.
  if (!current()) current() = default_port_settings(home());
  return *current();
}

// Once settings exist, they are overwritten in place, so a reference from port_settings() stays
// valid and shows the new values.
void set_port_settings(const PortSettings& settings) { current() = settings; }

// The result indexes PortSettings::printers, so the caller must rule out -1 first. "lpt3:" gives
// 2, and PRN shares index 0 with LPT1.
int printer_port_number(std::string_view device_name) {
  std::string key = device_key(device_name);
  if (key == "PRN") return 0;
  if (key.size() == 4 && key.starts_with("LPT") && key[3] >= '1' && key[3] <= '4') {
    return key[3] - '1';
  }
  return -1;
}

// The same for PortSettings::serial: "com2:" gives 1, and AUX shares index 0 with COM1.
int serial_port_number(std::string_view device_name) {
  std::string key = device_key(device_name);
  if (key == "AUX") return 0;
  if (key == "COM1" || key == "COM2") return key[3] - '1';
  return -1;
}

std::string describe(const PrinterDestination& destination) {
  switch (destination.kind) {
    case DestinationKind::Queue:
      return "queue " + destination.target;
    case DestinationKind::Device:
      return "device " + destination.target;
    // File leaves the switch for the final return, so that every path through the function returns
    // a text.
    case DestinationKind::File:
      break;
  }
  return "file " + destination.target;
}

}  // namespace rt
