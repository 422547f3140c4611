// Packed decimal encoding (layout in decimal.h) and decimal rounding of doubles.
#include "platform/value/decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace rt {
namespace {

// Converts between packed nibbles, scaled integers and doubles. Encoding rounds a double to whole
// units, then set_decimal_units limits them to the field and writes the nibbles; decoding reads
// the units and divides by a power of ten. Rounding works on decimal text, and round_half_away
// shares that routine, so both round alike. Digit counts above 18 would overflow the int64
// arithmetic.
int64_t max_units(int digits) {
  int64_t m = 1;
  for (int i = 0; i < digits; ++i) m *= 10;
  return m - 1;
}

int nibble(const char* bytes, int index) {
  unsigned char b = static_cast<unsigned char>(bytes[index / 2]);
  return index % 2 == 0 ? b >> 4 : b & 0x0F;
}

void set_nibble(char* bytes, int index, int value) {
  unsigned char& b = reinterpret_cast<unsigned char&>(bytes[index / 2]);
  b = index % 2 == 0 ? static_cast<unsigned char>((b & 0x0F) | (value << 4))
                     : static_cast<unsigned char>((b & 0xF0) | value);
}

double power10(int n) {
  double p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The units of `value` at `places` places, rounded half away from zero on the value's shortest
// decimal form (so that 1.005 is seen as 1.005, not as the binary 1.00499999...). False when the
// units would not fit 18 digits.
bool round_units(double value, int places, int64_t& units) {
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  if (ec != std::errc()) return false;
  std::string_view text(buf, static_cast<size_t>(end - buf));
  size_t point = text.find('.');
  std::string_view whole = text.substr(0, point);
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  // A lone zero is not a significant digit; dropping it lets a value below one use all 18 places.
  if (whole == "0") whole = "";
  if (whole.size() + static_cast<size_t>(places) > 18) return false;
  int64_t u = 0;
  for (char c : whole) u = u * 10 + (c - '0');
  for (int i = 0; i < places; ++i) {
    u = u * 10 + (i < static_cast<int>(fraction.size()) ? fraction[i] - '0' : 0);
  }
  // The first dropped digit alone decides. For 1.005 at 2 places, u is 100 and the dropped 5 makes
  // it 101.
  if (static_cast<int>(fraction.size()) > places && fraction[places] >= '5') ++u;
  units = value < 0 ? -u : u;
  return true;
}

}  // namespace

int64_t decimal_units(const char* bytes, int digits) {
  int total = 2 * ((digits + 2) / 2);
  int64_t units = 0;
  // Starts after any pad nibble: with 6 digits total is 8 and the digits are nibbles 1 to 6; with
  // 7 digits they are 0 to 6.
  for (int i = total - 1 - digits; i < total - 1; ++i) {
    int d = nibble(bytes, i);
    units = units * 10 + (d <= 9 ? d : 0);
  }
  int sign = nibble(bytes, total - 1);
  return (sign == 0xD || sign == 0xB) ? -units : units;
}

void set_decimal_units(char* bytes, int digits, int64_t units) {
  int size = (digits + 2) / 2;
  int total = 2 * size;
  int64_t limit = max_units(digits);
  bool negative = units < 0;
  // Negating as unsigned also works for the lowest int64, whose positive value does not fit an
  // int64.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  if (magnitude > static_cast<uint64_t>(limit)) magnitude = static_cast<uint64_t>(limit);
  std::memset(bytes, 0, static_cast<size_t>(size));
  set_nibble(bytes, total - 1, (negative && magnitude != 0) ? 0xD : 0xC);
  // Fills from the last digit backwards, so unused leading places get zeros.
  for (int i = total - 2; i >= total - 1 - digits; --i) {
    set_nibble(bytes, i, static_cast<int>(magnitude % 10));
    magnitude /= 10;
  }
}

double decode_decimal(const char* bytes, int digits, int places) {
  return static_cast<double>(decimal_units(bytes, digits)) / power10(places);
}

void encode_decimal(char* bytes, int digits, int places, double value) {
  int64_t units = 0;
  if (std::isnan(value)) {
    units = 0;
  } else if (!round_units(value, places, units)) {
    // units is not set when rounding fails, so the sign is taken from value.
    units = value < 0 ? -max_units(digits) : max_units(digits);
  }
  set_decimal_units(bytes, digits, units);
}

double round_half_away(double value, int places) {
  if (!std::isfinite(value)) return value;
  int64_t units;
  // Beyond 18 digits a double has no fraction left to round at these places.
  if (!round_units(value, places, units)) return value;
  return static_cast<double>(units) / power10(places);
}

}  // namespace rt
