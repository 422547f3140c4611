// The character set the exchange file is written in: code page 437 unless the EXPORT line of
// ordyle.conf in the program home asks for UTF-8:
//
//   EXPORT = UTF-8      (or CP437, the default; case-insensitive)
#pragma once

#include <string>
#include <string_view>

namespace exchange {

enum class ExportEncoding { kCp437, kUtf8 };

struct ExportSetting {
  ExportEncoding encoding = ExportEncoding::kCp437;
  std::string problem;  // "" or why the line cannot be used: "ordyle.conf line 3: ..."
};

// The setting in the text of ordyle.conf (the last EXPORT line counts).
ExportSetting parse_export_setting(std::string_view settings);
// The setting in the program home's ordyle.conf (none: code page 437).
ExportSetting export_setting();

}  // namespace exchange
