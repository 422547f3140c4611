// Text and number functions of the run-time: substrings, justification, search, codes, bits.
//
// Positions are 1-based. Texts are byte strings in code page 437; only a..z have a case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace rt {

// `length` characters from position `start` (1-based; a negative start counts from the end, -1
// being the last character). Parts past either end are left out, so the result may be shorter or
// empty; start 0 counts as 1.
std::string sub(std::string_view text, int start, int length);
// The length of a text (trailing blanks included).
inline int len(std::string_view text) { return static_cast<int>(text.size()); }
// The text without trailing blanks.
std::string clip(std::string_view text);
// Leading blanks removed, then padded or cut to `width` (width < 0: the text's own length).
std::string left(std::string_view text, int width = -1);
// Trailing blanks removed, then right-aligned in `width` (cut on the left when longer).
std::string right(std::string_view text, int width = -1);
// Blanks on both sides removed, then centred in `width` (an odd blank goes to the right).
std::string center(std::string_view text, int width = -1);
// a..z to A..Z; every other byte unchanged.
std::string upper(std::string_view text);
inline char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// True when the texts are equal but for the case of a..z.
bool same_ignoring_case(std::string_view a, std::string_view b);
// `pattern` repeated up to `length` characters (all("-", 5) is "-----"); empty for an empty
// pattern or a length below 1.
std::string all(std::string_view pattern, int length);
// The position of `needle` in `haystack` (1-based), searching from position `start` in steps of
// `step` (a step of the needle's length finds only aligned matches); 0 when absent or the
// needle is empty.
int instring(std::string_view needle, std::string_view haystack, int step = 1, int start = 1);
// The one-character text of a code 0..255 (the code is taken modulo 256).
std::string chr(int code);
// The code (0..255) of the first character, 0 for an empty text.
int val(std::string_view text);
// Bitwise and of two 32-bit numbers.
int32_t bit_and(int32_t a, int32_t b);
// `value` shifted left by `count` bits (right, arithmetically, when `count` is negative); shifts
// of 32 or more give 0 (or -1 shifting a negative number right).
int32_t bit_shift(int32_t value, int count);
double absolute(double value);
// A whole number from `low` to `high` inclusive (the bounds may come in either order).
int32_t random(int32_t low, int32_t high);
// Restarts the random sequence from `seed` (the program seeds from the clock at start; tests fix
// it).
void set_random_seed(uint32_t seed);
// Shorthands for picture.h: the value formatted with the picture notation, and typed text read
// with it (a refused text gives 0).
std::string format(const Value& value, std::string_view picture);
Value deformat(std::string_view text, std::string_view picture);

}  // namespace rt
