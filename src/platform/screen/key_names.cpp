// Names of key codes.
#include "platform/screen/key_names.h"

#include <cstdio>

#include "platform/screen/keys.h"

namespace rt {
namespace {

// clang-format off
const char* const kNamed[] = {
  "Esc", "Enter", "BkSp", "Tab", "grey *", "Home", "Up", "PgUp", "grey -", "Left", "Right",
  "grey +", "End", "Down", "PgDn", "Ins", "Del", "Shift-Esc", "Shift-Enter", "Shift-BkSp",
  "Shift-Tab", "Shift-grey -", "Shift-grey +", "Ctrl-Esc", "Ctrl-Enter", "Ctrl-BkSp",
  "Ctrl-PrtSc", "Ctrl-Home", "Ctrl-PgUp", "Ctrl-Left", "Ctrl-Right", "Ctrl-End", "Ctrl-PgDn",
  "Shift-Space", "Ctrl-Space",
};
// clang-format on

}  // namespace

// Turns a key code into readable text by testing the special codes first and then one range after
// another, falling back to the bare number.
std::string key_name(int code) {
  using namespace key;
  if (code == kNone) return "no key";
  if (code == kHelp) return "help (7000)";
  if (code == kUnavailable) return "unavailable character (7001)";
  // The offset above the base is the Unicode character, so unavailable(0x141) reads "unavailable
  // U+0141".
  if (code >= kUnavailableBase) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(code - kUnavailableBase));
    return std::string("unavailable ") + hex;
  }
  if (code >= 32 && code <= 254) return "'" + std::string(1, static_cast<char>(code)) + "'";
  // The table is indexed by distance from Esc, so its order must follow the codes in keys.h
  // without gaps: kUp, 262, picks entry 6.
  if (code >= kEsc && code <= kCtrlSpace) return kNamed[code - kEsc];
  // 577 is ctrl('A'), so 579 becomes 'A' + 2, "Ctrl-C".
  if (code >= ctrl('A') && code <= ctrl('Z')) return "Ctrl-" + std::string(1, 'A' + code - 577);
  if (code >= alt('A') && code <= alt('Z')) return "Alt-" + std::string(1, 'A' + code - 1089);
  // Subtracting the code of Alt-0 leaves the digit itself: 1077 gives "Alt-5".
  if (code >= alt_digit(0) && code <= alt_digit(9)) return "Alt-" + std::to_string(code - 1072);
  if (code == kAltMinus) return "Alt--";
  if (code == kAltEquals) return "Alt-=";
  if (code >= f(1) && code <= f(12)) return "F" + std::to_string(code - 2048);
  if (code >= ctrl_f(1) && code <= ctrl_f(10)) return "Ctrl-F" + std::to_string(code - 2560);
  if (code >= alt_f(1) && code <= alt_f(10)) return "Alt-F" + std::to_string(code - 3072);
  if (code >= shift_f(1) && code <= shift_f(10)) return "Shift-F" + std::to_string(code - 3584);
  // Codes between the ranges end here, such as 2061, one past F12, which gives "key 2061".
  return "key " + std::to_string(code);
}

}  // namespace rt
