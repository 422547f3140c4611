// Reading the EXPORT line of ordyle.conf.
#include "exchange/export_encoding.h"

#include <fstream>
#include <sstream>

#include "platform/system/home.h"
#include "platform/system/port_settings.h"
#include "platform/value/text.h"

namespace exchange {
namespace {

// Finds the character set for the export in the settings text. export_setting reads the whole file
// and hands it to parse_export_setting, which takes it line by line and skips whatever is not an
// EXPORT line. A file that cannot be opened yields an empty text and so the defaults. Trimming
// also removes a carriage return, so CR LF files read the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

ExportSetting parse_export_setting(std::string_view settings) {
  ExportSetting setting;
  int number = 0;
  while (!settings.empty()) {
    const size_t end = settings.find('\n');
    const std::string_view line = trim(settings.substr(0, end));
    settings = end == std::string_view::npos ? std::string_view() : settings.substr(end + 1);
    // Counts skipped lines too, so that the number in `problem` is the line's place in the file.
    ++number;
    const size_t eq = line.find('=');
    if (line.starts_with('#') || eq == std::string_view::npos ||
        rt::upper(trim(line.substr(0, eq))) != "EXPORT") {
      continue;
    }
    const std::string value = rt::upper(trim(line.substr(eq + 1)));
    setting.problem.clear();
    if (value == "UTF-8" || value == "UTF8") {
      setting.encoding = ExportEncoding::kUtf8;
    } else if (value == "CP437" || value == "437") {
      setting.encoding = ExportEncoding::kCp437;
    } else {
      setting.problem = std::string(rt::kPortSettingsFile) + " line " + std::to_string(number) +
                        ": unknown EXPORT \"" + std::string(trim(line.substr(eq + 1))) +
                        "\" (use CP437 or UTF-8)";
    }
  }
  return setting;
}

ExportSetting export_setting() {
  std::ifstream in(rt::home() / rt::kPortSettingsFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return parse_export_setting(text.str());
}

}  // namespace exchange
