// Packed decimals: the nibble layout, limits, signs, rounding and damaged bytes.
#include "platform/value/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/value/field.h"

namespace rt {
namespace {

// Packs values into decimal bytes and checks them from both sides: this helper turns the bytes
// into hex text to compare with a written layout, while decode_decimal and decimal_units read them
// back as a value or as whole units. Most buffers are the 4 bytes that seven digits take: seven
// digit nibbles, then a sign nibble.
std::string hex(const char* bytes, int size) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (int i = 0; i < size; ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (i) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

TEST(PackedDecimal, NibbleLayout) {
  struct Case {
    int digits, places;
    double value;
    const char* bytes;
  };
  // clang-format off
  const Case cases[] = {
      {7, 2, -1234.5,    "01 23 45 0D"},
      {7, 2, 99999.99,   "99 99 99 9C"},
      {7, 2, -99999.99,  "99 99 99 9D"},
      {7, 2, 0,          "00 00 00 0C"},
      {7, 2, -0.001,     "00 00 00 0C"},  // rounds to zero: no negative zero
      {7, 2, 0.01,       "00 00 00 1C"},
      {7, 0, 1234567,    "12 34 56 7C"},
      {6, 1, -12345.6,   "01 23 45 6D"},  // even digits: a leading pad nibble
      {1, 0, 7,          "7C"},
  };
  // clang-format on
  for (const Case& c : cases) {
    char bytes[10];
    int size = decimal_bytes(c.digits);
    encode_decimal(bytes, c.digits, c.places, c.value);
    EXPECT_EQ(hex(bytes, size), c.bytes) << c.value;
  }
}

TEST(PackedDecimal, Decimal72RoundTripsAtItsLimitsAndSigns) {
  for (double v : {99999.99, -99999.99, 0.0, 0.01, -0.01, 1.0, -1.0, 12345.67, -0.5}) {
    char bytes[4];
    encode_decimal(bytes, 7, 2, v);
    EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), v) << v;
  }
}

TEST(PackedDecimal, SweepOfEveryHundredthAndItsNegative) {
  char bytes[4];
  // The step 997 shares no factor with 10, so the low digits keep changing. The last value reached
  // is 9,999,910, just short of the limit.
  for (int64_t units = 0; units <= 9999999; units += 997) {
    for (int64_t u : {units, -units}) {
      set_decimal_units(bytes, 7, u);
      ASSERT_EQ(decimal_units(bytes, 7), u);
      // Most hundredths have no exact double, such as 9.97 for 997 units, so encoding must round
      // back to the same unit.
      double v = static_cast<double>(u) / 100;
      encode_decimal(bytes, 7, 2, v);
      ASSERT_EQ(decimal_units(bytes, 7), u) << v;
    }
  }
}

TEST(PackedDecimal, RoundsHalfAwayFromZero) {
  struct Case {
    double value, stored;
  };
  // The double nearest 1.005 lies just below it, and times 100 it gives 100.49999999999999, yet
  // 1.01 is expected. 0.125 is an exact tie.
  const Case cases[] = {{1.005, 1.01},   {-1.005, -1.01}, {2.675, 2.68},      {0.125, 0.13},
                        {-0.125, -0.13}, {1.004, 1.0},    {1234.565, 1234.57}};
  for (const Case& c : cases) {
    char bytes[4];
    encode_decimal(bytes, 7, 2, c.value);
    EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), c.stored) << c.value;
  }
  EXPECT_DOUBLE_EQ(round_half_away(0.5, 0), 1);
  EXPECT_DOUBLE_EQ(round_half_away(-2.5, 0), -3);
}

TEST(PackedDecimal, TooLargeIsHeldAtTheLargestOfItsSign) {
  char bytes[4];
  encode_decimal(bytes, 7, 2, 100000);
  EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), 99999.99);
  // Scaled to hundredths this is far beyond int64_t, so the limit must apply before any conversion
  // to an integer.
  encode_decimal(bytes, 7, 2, -1e30);
  EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), -99999.99);
  encode_decimal(bytes, 7, 2, 99999.995);  // rounds up past the limit
  EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), 99999.99);
  // NaN fails every ordered comparison, so a range check alone would not catch it. It is stored as
  // zero.
  encode_decimal(bytes, 7, 2, std::nan(""));
  EXPECT_DOUBLE_EQ(decode_decimal(bytes, 7, 2), 0);
}

TEST(PackedDecimal, DamagedNibblesReadAsZeroAndSignsBAndDAreNegative) {
  // The digit nibbles are 1, F, 2, 3, 4, 5, 6 and the sign is C. F counts as 0 but keeps its
  // place, which gives 1023456.
  const char damaged[4] = {'\x1F', '\x23', '\x45', '\x6C'};  // F is no digit
  EXPECT_EQ(decimal_units(damaged, 7), 1023456);
  const char b_sign[4] = {'\x00', '\x00', '\x01', '\x2B'};
  EXPECT_EQ(decimal_units(b_sign, 7), -12);
  const char f_sign[4] = {'\x00', '\x00', '\x01', '\x2F'};
  EXPECT_EQ(decimal_units(f_sign, 7), 12);
}

}  // namespace
}  // namespace rt
