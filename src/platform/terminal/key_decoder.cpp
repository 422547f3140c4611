// The terminal key decoder: control bytes, escape sequences and UTF-8 text to key codes.
#include "platform/terminal/key_decoder.h"

#include <optional>
#include <vector>

#include "platform/screen/keys.h"
#include "platform/value/cp437.h"

namespace rt {
namespace {

constexpr char kEscByte = '\x1b';

// Modifier bits as xterm and kitty number them: the parameter is 1 + the sum of these.
struct Mods {
  bool shift = false, alt = false, ctrl = false;
};

Mods mods_from_param(int param) {
  int bits = param > 0 ? param - 1 : 0;
  return Mods{(bits & 1) != 0, (bits & 10) != 0, (bits & 4) != 0};  // meta counts as Alt
}

// The keys whose modified forms have codes of their own.
enum class Named { kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel };

// clang-format off
int named_key(Named k, Mods m) {
  switch (k) {
    case Named::kUp: return key::kUp;
    case Named::kDown: return key::kDown;
    case Named::kLeft: return m.ctrl ? key::kCtrlLeft : key::kLeft;
    case Named::kRight: return m.ctrl ? key::kCtrlRight : key::kRight;
    case Named::kHome: return m.ctrl ? key::kCtrlHome : key::kHome;
    case Named::kEnd: return m.ctrl ? key::kCtrlEnd : key::kEnd;
    case Named::kPgUp: return m.ctrl ? key::kCtrlPgUp : key::kPgUp;
    case Named::kPgDn: return m.ctrl ? key::kCtrlPgDn : key::kPgDn;
    case Named::kIns: return key::kIns;
    case Named::kDel: return key::kDel;
  }
  return key::kNone;
}
// clang-format on

// F1..F12; only F1..F10 have Shift, Ctrl and Alt codes.
int function_key(int n, Mods m) {
  if (n <= 10) {
    if (m.alt) return key::alt_f(n);
    if (m.ctrl) return key::ctrl_f(n);
    if (m.shift) return key::shift_f(n);
  }
  return key::f(n);
}

int grey_key(char which, Mods m) {
  switch (which) {
    case '+':
      return m.shift ? key::kShiftGreyPlus : key::kGreyPlus;
    case '-':
      return m.shift ? key::kShiftGreyMinus : key::kGreyMinus;
    default:
      return key::kGreyStar;
  }
}

// A printable code page 437 code typed with Alt: letters, digits, minus and equals have codes.
int alt_key(int c) {
  if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  if (c == 'M') return key::ctrl('M');  // Alt-M stands in for Ctrl-M, which arrives as Enter
  if (c >= 'A' && c <= 'Z') return key::alt(static_cast<char>(c));
  if (c >= '0' && c <= '9') return key::alt_digit(c - '0');
  if (c == '-') return key::kAltMinus;
  if (c == '=') return key::kAltEquals;
  return key::kNone;
}

// A control byte on its own (0x00 to 0x1f and 0x7f).
int control_byte(unsigned char b, bool backspace_is_ctrl_h) {
  switch (b) {
    case 0x00:
      return key::kCtrlSpace;
    case 0x08:
      return backspace_is_ctrl_h ? key::kBackspace : key::ctrl('H');
    case 0x09:
      return key::kTab;
    case 0x0d:
      return key::kEnter;
    case 0x1b:
      return key::kEsc;
    case 0x7f:
      return key::kBackspace;
  }
  if (b >= 0x01 && b <= 0x1a) return key::ctrl(static_cast<char>('A' + b - 1));
  return key::kNone;  // Ctrl-\ ] ^ _ have no codes
}

// A typed character: its code page 437 code, or for one the code page lacks the code that says
// which (the field loop refuses it by name). Control characters and U+00A0 are no key here.
int text_key(char32_t c) {
  const int code = unicode_to_cp437(c);
  if (code < 0) return key::unavailable(c);
  return code >= 32 && code <= 254 ? code : key::kNone;
}

// A Unicode key (CSI u or modifyOtherKeys) with its modifiers.
int unicode_key(long code, Mods m) {
  switch (code) {
    case 13:
      return m.ctrl ? key::kCtrlEnter : m.shift ? key::kShiftEnter : key::kEnter;
    case 27:
      return m.ctrl ? key::kCtrlEsc : m.shift ? key::kShiftEsc : key::kEsc;
    case 9:
      return m.shift ? key::kShiftTab : key::kTab;
    case 8:
    case 127:
      return m.ctrl ? key::kCtrlBackspace : m.shift ? key::kShiftBackspace : key::kBackspace;
    case 32:
      if (m.ctrl) return key::kCtrlSpace;
      if (m.shift) return key::kShiftSpace;
      return m.alt ? key::kNone : ' ';
  }
  // kitty's keypad and print-screen codes.
  if (code == 57411) return grey_key('*', m);
  if (code == 57412) return grey_key('-', m);
  if (code == 57413) return grey_key('+', m);
  if (code == 57414) return unicode_key(13, m);
  if (code >= 57399 && code <= 57408) return '0' + static_cast<int>(code - 57399);
  if (code == 57409) return '.';
  if (code == 57410) return '/';
  if (code == 57361) return m.ctrl ? key::kCtrlPrtSc : key::kNone;
  if (code < 32 || code > 0x10ffff) return key::kNone;
  bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
  if (m.ctrl && letter) return key::ctrl(static_cast<char>(code));
  if (m.ctrl) return key::kNone;
  if (m.alt) return code < 128 ? alt_key(static_cast<int>(code)) : key::kNone;
  if (m.shift && code >= 'a' && code <= 'z') code -= 'a' - 'A';
  return text_key(static_cast<char32_t>(code));
}

// The parts of a control sequence: ESC [ <private> <params> <intermediates> <final>.
struct Csi {
  char priv = 0;                          // '<' '=' '>' '?' or 0
  std::vector<std::vector<long>> params;  // ';'-separated, each with its ':' sub-parameters
  char final = 0;
  std::size_t length = 0;
};

// Reads a CSI starting at bytes[0] == ESC, bytes[1] == '['. Returns nullopt when incomplete.
// A sequence broken by a byte that cannot belong to it ends just before that byte, final 0.
std::optional<Csi> parse_csi(std::string_view bytes) {
  Csi csi;
  std::size_t i = 2;
  if (i < bytes.size() && bytes[i] >= '<' && bytes[i] <= '?') csi.priv = bytes[i++];
  std::vector<long> param{-1};
  for (; i < bytes.size(); ++i) {
    unsigned char b = bytes[i];
    if (b >= '0' && b <= '9') {
      if (param.back() < 0) param.back() = 0;
      if (param.back() < 10000000) param.back() = param.back() * 10 + (b - '0');
    } else if (b == ':') {
      param.push_back(-1);
    } else if (b == ';') {
      csi.params.push_back(param);
      param = {-1};
    } else if (b >= 0x20 && b <= 0x2f) {
      // an intermediate byte: no key we know has one; keep scanning for the final
    } else if (b >= 0x40 && b <= 0x7e) {
      csi.params.push_back(param);
      csi.final = static_cast<char>(b);
      csi.length = i + 1;
      return csi;
    } else {
      csi.length = i;  // broken off
      return csi;
    }
  }
  return std::nullopt;
}

long param_at(const Csi& csi, std::size_t index, long fallback) {
  if (index >= csi.params.size() || csi.params[index].empty() || csi.params[index][0] < 0)
    return fallback;
  return csi.params[index][0];
}

// clang-format off
// The arrow, Home, End or F1..F4 key that CSI and SS3 both end with `final`, or kNone.
int arrow_or_pf_key(char final, Mods m) {
  switch (final) {
    case 'A': return named_key(Named::kUp, m);
    case 'B': return named_key(Named::kDown, m);
    case 'C': return named_key(Named::kRight, m);
    case 'D': return named_key(Named::kLeft, m);
    case 'H': return named_key(Named::kHome, m);
    case 'F': return named_key(Named::kEnd, m);
    case 'P': return function_key(1, m);
    case 'Q': return function_key(2, m);
    case 'R': return function_key(3, m);  // without modifiers CSI R is a cursor report in xterm
    case 'S': return function_key(4, m);
  }
  return key::kNone;
}

// The key of a complete CSI sequence, or kNone.
int csi_key(const Csi& csi) {
  if (csi.priv != 0) return key::kNone;  // replies to queries, mouse reports
  Mods m = mods_from_param(static_cast<int>(param_at(csi, 1, 1)));
  if (int k = arrow_or_pf_key(csi.final, m); k != key::kNone) return k;
  switch (csi.final) {
    case 'Z': return key::kShiftTab;
    case 'a': return named_key(Named::kUp, Mods{true, false, false});  // rxvt Shift-arrows
    case 'b': return named_key(Named::kDown, Mods{true, false, false});
    case 'c': return named_key(Named::kRight, Mods{true, false, false});
    case 'd': return named_key(Named::kLeft, Mods{true, false, false});
    case 'u': return unicode_key(param_at(csi, 0, -1), m);
    case '~':
    case '$':
    case '^':
    case '@': break;
    default: return key::kNone;
  }
  long n = param_at(csi, 0, -1);
  if (csi.final == '~' && n == 27) {  // modifyOtherKeys: CSI 27 ; mods ; code ~
    return unicode_key(param_at(csi, 2, -1), m);
  }
  if (csi.final == '$') m.shift = true;  // rxvt marks modifiers by the final byte
  if (csi.final == '^') m.ctrl = true;
  if (csi.final == '@') m.ctrl = m.shift = true;
  switch (n) {
    case 1: case 7: return named_key(Named::kHome, m);
    case 2: return named_key(Named::kIns, m);
    case 3: return named_key(Named::kDel, m);
    case 4: case 8: return named_key(Named::kEnd, m);
    case 5: return named_key(Named::kPgUp, m);
    case 6: return named_key(Named::kPgDn, m);
    case 11: case 12: case 13: case 14: case 15: return function_key(static_cast<int>(n - 10), m);
    case 17: case 18: case 19: case 20: case 21: return function_key(static_cast<int>(n - 11), m);
    case 23: case 24: return function_key(static_cast<int>(n - 12), m);
    // rxvt and the Linux console send Shift-F3..F10 as the VT220's F13..F20.
    case 25: case 26: return key::shift_f(static_cast<int>(n - 22));
    case 28: case 29: return key::shift_f(static_cast<int>(n - 23));
    case 31: case 32: case 33: case 34: return key::shift_f(static_cast<int>(n - 24));
  }
  return key::kNone;
}
// clang-format on

// clang-format off
// The key of SS3 (ESC O) followed by `final`, with an optional modifier digit before it.
int ss3_key(char final, Mods m) {
  if (int k = arrow_or_pf_key(final, m); k != key::kNone) return k;
  switch (final) {
    case 'a': return named_key(Named::kUp, Mods{false, false, true});  // rxvt Ctrl-arrows
    case 'b': return named_key(Named::kDown, Mods{false, false, true});
    case 'c': return named_key(Named::kRight, Mods{false, false, true});
    case 'd': return named_key(Named::kLeft, Mods{false, false, true});
    // The keypad in application mode.
    case 'j': return grey_key('*', m);
    case 'k': return grey_key('+', m);
    case 'm': return grey_key('-', m);
    case 'M': return unicode_key(13, m);
    case 'o': return '/';
    case 'l': return ',';
    case 'n': return '.';
    case 'X': return '=';
  }
  if (final >= 'p' && final <= 'y') return '0' + (final - 'p');
  return key::kNone;
}
// clang-format on

// Length of the UTF-8 sequence a lead byte announces, 0 for a byte that cannot lead one.
std::size_t utf8_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xc2 && lead <= 0xdf) return 2;
  if (lead >= 0xe0 && lead <= 0xef) return 3;
  if (lead >= 0xf0 && lead <= 0xf4) return 4;
  return 0;
}

DecodeResult key_of(int key, std::size_t length) {
  if (key == key::kNone) return {DecodeResult::kSkip, 0, length};
  return {DecodeResult::kKey, key, length};
}

DecodeResult decode_utf8(std::string_view bytes, bool more_may_follow) {
  std::size_t n = utf8_length(static_cast<unsigned char>(bytes[0]));
  if (n == 0) return {DecodeResult::kSkip, 0, 1};
  if (n == 1) return key_of(static_cast<unsigned char>(bytes[0]), 1);
  for (std::size_t i = 1; i < n; ++i) {
    if (i >= bytes.size()) {
      return more_may_follow ? DecodeResult{DecodeResult::kNeedMore, 0, 0}
                             : DecodeResult{DecodeResult::kSkip, 0, bytes.size()};
    }
    if ((static_cast<unsigned char>(bytes[i]) & 0xc0) != 0x80) return {DecodeResult::kSkip, 0, i};
  }
  char32_t u = static_cast<unsigned char>(bytes[0]) & (0x7f >> n);
  for (std::size_t i = 1; i < n; ++i) u = (u << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3f);
  return key_of(text_key(u), n);
}

}  // namespace

KeyDecoder::KeyDecoder(bool backspace_is_ctrl_h) : backspace_is_ctrl_h_(backspace_is_ctrl_h) {}

void KeyDecoder::add_sequence(std::string bytes, int key) {
  if (bytes.size() < 2 || bytes[0] != kEscByte) return;
  extra_[std::move(bytes)] = key;
}

DecodeResult KeyDecoder::decode(std::string_view bytes, bool more_may_follow) const {
  if (bytes.empty()) return {DecodeResult::kNeedMore, 0, 0};
  unsigned char b = bytes[0];
  if (b == kEscByte) return decode_escape(bytes, more_may_follow);
  if (b < 0x20 || b == 0x7f) return key_of(control_byte(b, backspace_is_ctrl_h_), 1);
  return decode_utf8(bytes, more_may_follow);
}

DecodeResult KeyDecoder::decode_escape(std::string_view bytes, bool more_may_follow) const {
  const DecodeResult need_more{DecodeResult::kNeedMore, 0, 0};
  // The terminal's own sequences first: a full match wins, a proper prefix waits.
  bool extra_prefix = false;
  for (auto it = extra_.lower_bound(std::string(bytes.substr(0, 1))); it != extra_.end(); ++it) {
    const std::string& seq = it->first;
    if (bytes.substr(0, seq.size()) == seq) return {DecodeResult::kKey, it->second, seq.size()};
    if (seq.size() > bytes.size() && seq.compare(0, bytes.size(), bytes) == 0) extra_prefix = true;
  }
  if (extra_prefix && more_may_follow) return need_more;

  if (bytes.size() == 1) return more_may_follow ? need_more : key_of(key::kEsc, 1);
  unsigned char next = bytes[1];
  if (next == '[') {
    // ESC [ [ A..E: the Linux console's F1..F5.
    if (bytes.size() >= 3 && bytes[2] == '[') {
      if (bytes.size() == 3) return more_may_follow ? need_more : key_of(key::kNone, 3);
      char f = bytes[3];
      return key_of(f >= 'A' && f <= 'E' ? key::f(f - 'A' + 1) : key::kNone, 4);
    }
    std::optional<Csi> csi = parse_csi(bytes);
    if (!csi) return more_may_follow ? need_more : key_of(key::kNone, bytes.size());
    if (csi->final == 0) return key_of(key::kNone, csi->length);
    return key_of(csi_key(*csi), csi->length);
  }
  if (next == 'O') {
    // SS3 with an optional modifier digit: ESC O P, ESC O 5 P (older xterm).
    std::size_t i = 2;
    int mod = 1;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i < 4) mod = bytes[i++] - '0';
    if (i >= bytes.size()) {
      if (more_may_follow) return need_more;
      return key_of(i == 2 ? key::alt('O') : key::kNone, i);  // ESC O alone is Alt-O
    }
    return key_of(ss3_key(bytes[i], mods_from_param(mod)), i + 1);
  }
  if (next == kEscByte) return key_of(key::kEsc, 1);  // Esc twice: the first is a plain Esc
  if (next < 0x20 || next == 0x7f) {
    // Alt with a control key: Alt-Enter, Alt-BkSp and Ctrl-Alt letters count as the key alone.
    return key_of(control_byte(next, backspace_is_ctrl_h_), 2);
  }
  if (next < 0x80) return key_of(alt_key(next), 2);
  // Alt with a non-ASCII character: no code; drop the whole character.
  DecodeResult rest = decode_utf8(bytes.substr(1), more_may_follow);
  if (rest.status == DecodeResult::kNeedMore) return rest;
  return {DecodeResult::kSkip, 0, 1 + rest.length};
}

}  // namespace rt
