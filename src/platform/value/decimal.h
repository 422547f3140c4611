// Packed decimal storage of DECIMAL(digits, places) fields.
//
// Layout of DECIMAL(d,p) in decimal_bytes(d) = (d+2)/2 bytes: one decimal digit per nibble, the
// most significant byte first and in each byte the high nibble first; the digits are right-aligned
// so that the last nibble of the last byte is the sign: 0xC positive, 0xD negative. With an even d
// the very first nibble is a 0 pad. The point is implied: the digits hold value * 10^p.
// Example: DECIMAL(7,2) of -1234.5 is the digits 0123450 and the sign D: bytes 01 23 45 0D.
// Zero is always stored with the positive sign. Reading, a digit nibble above 9 (a damaged field)
// counts as 0, and the sign nibbles 0xD and 0xB mean negative, every other one positive.
#pragma once

#include <cstdint>

namespace rt {

// Largest number of digits a packed decimal may have here (its units fit an int64).
inline constexpr int kMaxDecimalDigits = 18;

// The scaled integer (value * 10^places) held in a packed DECIMAL of `digits` digits.
int64_t decimal_units(const char* bytes, int digits);
// Writes a scaled integer; a value beyond `digits` digits is held at the largest one of its sign.
void set_decimal_units(char* bytes, int digits, int64_t units);

// The value held, as a double.
double decode_decimal(const char* bytes, int digits, int places);
// Writes `value` rounded half away from zero to `places` places; a value beyond the digits is
// held at the largest value of its sign; NaN stores 0.
void encode_decimal(char* bytes, int digits, int places, double value);

// Rounds `value` to `places` decimal places, halves away from zero, forgiving the binary error of
// decimal literals (1.005 rounds to 1.01). Used by decimals and by number pictures.
double round_half_away(double value, int places);

}  // namespace rt
