// Telling UTF-8 text from code page 437 text.
#include "platform/value/text_encoding.h"

#include <cstdint>

#include "platform/value/cp437.h"

namespace rt {
namespace {

// Tells the encodings apart by structure alone: char_length measures one sequence, is_utf8_text
// walks the whole text with it, and text_to_cp437 converts only when that walk succeeds.
bool continuation(uint8_t b) { return (b & 0xC0) == 0x80; }

}  // namespace

size_t char_length(std::string_view text) {
  if (text.empty()) return 0;
  const auto b = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = b(0);
  size_t n = 1;
  // The second byte's range excludes overlong forms, surrogates and code points past U+10FFFF.
  uint8_t low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Plain ASCII, a stray continuation byte and the leads C0, C1 and F5 to FF all end here.
    return 1;
  }
  // The size test must come first, since b(1) reads the second byte.
  if (text.size() < n || b(1) < low || b(1) > high) return 1;
  for (size_t i = 2; i < n; ++i)
    if (!continuation(b(i))) return 1;
  return n;
}

bool is_utf8_text(std::string_view text) {
  bool wide = false;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t n = char_length(text.substr(i));
    // The byte is above 127 here, so length 1 means a malformed sequence and settles the answer
    // for the whole text.
    if (n == 1) return false;
    wide = true;
    i += n;
  }
  return wide;
}

std::string text_to_cp437(std::string_view text) {
  return is_utf8_text(text) ? utf8_to_cp437(text) : std::string(text);
}

}  // namespace rt
