// Key codes: every key reaches the screens, the alerted key ranges and the last key code as one
// 16-bit code. Printable characters keep their code page 437 codes (32 to 254).
#pragma once

namespace rt::key {

constexpr int kNone = 0;
constexpr int kEsc = 256, kEnter = 257, kBackspace = 258, kTab = 259, kGreyStar = 260;
constexpr int kHome = 261, kUp = 262, kPgUp = 263, kGreyMinus = 264, kLeft = 265, kRight = 266;
constexpr int kGreyPlus = 267, kEnd = 268, kDown = 269, kPgDn = 270, kIns = 271, kDel = 272;
constexpr int kShiftEsc = 273, kShiftEnter = 274, kShiftBackspace = 275, kShiftTab = 276;
constexpr int kShiftGreyMinus = 277, kShiftGreyPlus = 278, kCtrlEsc = 279, kCtrlEnter = 280;
constexpr int kCtrlBackspace = 281, kCtrlPrtSc = 282, kCtrlHome = 283, kCtrlPgUp = 284;
constexpr int kCtrlLeft = 285, kCtrlRight = 286, kCtrlEnd = 287, kCtrlPgDn = 288;
constexpr int kShiftSpace = 289, kCtrlSpace = 290;

constexpr int ctrl(char letter) { return 512 + (letter & ~0x20); }   // Ctrl-A 577 .. Ctrl-Z 602
constexpr int alt(char letter) { return 1024 + (letter & ~0x20); }   // Alt-A 1089 .. Alt-Z 1114
constexpr int alt_digit(int d) { return 1072 + d; }                  // Alt-0 1072 .. Alt-9 1081
constexpr int kAltMinus = 1069, kAltEquals = 1085;
constexpr int f(int n) { return 2048 + n; }              // F1 2049 .. F10 2058, F11 2059, F12 2060
constexpr int ctrl_f(int n) { return 2560 + n; }         // Ctrl-F1 2561 .. Ctrl-F10 2570
constexpr int alt_f(int n) { return 3072 + n; }          // Alt-F1 3073 .. Alt-F10 3082
constexpr int shift_f(int n) { return 3584 + n; }        // Shift-F1 3585 .. Shift-F10 3594

// No key: F1 is aliased to it at start-up, and it asks for help.
constexpr int kHelp = 7000;

// No key: a character typed that code page 437 lacks (rt::unavailable_character() says which).
// A driver reads it as unavailable(c), a code beyond the 16 bits, which ask_key() turns into this.
constexpr int kUnavailable = 7001;
constexpr int kUnavailableBase = 0x200000;
constexpr int unavailable(char32_t c) { return kUnavailableBase + static_cast<int>(c); }

}  // namespace rt::key
