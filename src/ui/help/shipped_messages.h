// The help messages we ship (share/help/messages.txt): their text format and its reading.
//
// The format, one message after another:
//   # a comment: any line that starts with '#'
//   [PROCEDURE/Label] 1F
//   first line
//   second line
//   third line
// The header names the procedure (at most 12 characters; "%GLOBAL" for the shared messages) and
// the label (at most 18); the optional two hexadecimal digits give the colours as background then
// foreground (white on blue, 1F, when left out). Up to three text lines follow (UTF-8, kept as
// code page 437; at most 79, 79 and 77 characters); blank lines at the end of a message do not
// count.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace help {

struct ShippedMessage {
  std::string proc;                  // code page 437
  std::string label;                 // code page 437
  uint8_t attr = 0x1F;               // background (bits 4-6) and foreground (bits 0-3)
  std::array<std::string, 3> lines;  // code page 437, without trailing blanks
};

// Reads `text`. On success returns true with every message in file order. On a fault returns
// false with `error` naming the line ("line 12: the label is longer than 18 characters"); `out`
// then holds the messages before the fault.
bool parse_messages(std::string_view text, std::vector<ShippedMessage>* out, std::string* error);

}  // namespace help
