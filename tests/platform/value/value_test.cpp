// Values: text and number forms, conversion into every storage type, comparison, concatenation.
#include "platform/value/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/value/variables.h"

namespace rt {
namespace {

// Pins down how a value changes between text and number, and what storing it into a typed slot
// does to it. Values are built from numbers, texts and characters, then read back directly or
// through a Ref, which ties raw bytes to a type and size. Comparison, arithmetic and concatenation
// rest on the same conversions, so a change to number parsing or formatting shows up in several
// tests.
TEST(ValueText, NumbersFormatInTheirPlainForm) {
  struct Case {
    double number;
    const char* text;
  };
  // The sum 0.1 + 0.2 is slightly above 0.3 as a double, so the text must be rounded. Negative
  // zero loses its sign, and neither large nor small numbers switch to exponent form.
  const Case cases[] = {{0, "0"},
                        {42, "42"},
                        {-7, "-7"},
                        {0.5, "0.5"},
                        {1234.25, "1234.25"},
                        {0.1 + 0.2, "0.3"},
                        {-0.0, "0"},
                        {1e15, "1000000000000000"},
                        {2147483648.0, "2147483648"},
                        {1e-7, "0.0000001"}};
  for (const Case& c : cases) EXPECT_EQ(Value(c.number).text(), c.text) << c.number;
}

TEST(ValueNumber, TextsReadTheirLeadingNumber) {
  struct Case {
    const char* text;
    double number;
  };
  // Reading stops at the first character that cannot continue the number: the comma ends "1,234"
  // at 1, and an exponent without digits is ignored, so "1e" is 1. With no digits at all the
  // result is 0.
  const Case cases[] = {{"12abc", 12}, {"  -3.5 ", -3.5}, {"abc", 0},    {"", 0},
                        {"+7", 7},     {"1e3", 1000},     {"1e", 1},     {".5", 0.5},
                        {"1,234", 1},  {"-", 0},          {"  0042", 42}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Value(c.text).number(), c.number) << c.text;
  EXPECT_DOUBLE_EQ(Value("1e-400").number(), 0);
  EXPECT_TRUE(std::isinf(Value("-1e400").number()));
  EXPECT_EQ(Value(-3.99).integer(), -3);
  // Too large for 64 bits, the value stops at the limit instead of wrapping as the stores below
  // do.
  EXPECT_EQ(Value("1e300").integer(), INT64_MAX);
}

// Stores into a fresh Ref of the type and reads the value back.
template <class T>
double stored(Type type, const Value& v) {
  T slot{};
  // The Ref points into the local slot, so T must have the size and layout that the type stands
  // for.
  Ref ref{reinterpret_cast<char*>(&slot), type, sizeof(T)};
  store(ref, v);
  return load(ref).number();
}

TEST(ValueStore, WholeNumbersTruncateTowardZeroAndWrap) {
  struct Case {
    Value value;
    double byte, shrt, lng;
  };
  // clang-format off
  const Case cases[] = {
      {Value(3.9),          3,   3,      3},
      {Value(-3.9),         253, -3,     -3},
      {Value(256),          0,   256,    256},
      {Value(65535),        255, -1,     65535},
      {Value(2147483648.0), 0,   0,      -2147483648.0},  // bit 31 of a flag word
      {Value(4294967295.0), 255, -1,     -1},
      {Value("  77xyz"),    77,  77,     77},
      {Value(NAN),          0,   0,      0},
      {Value(INFINITY),     0,   0,      0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The fraction goes first, then the low bits are kept: -3.9 becomes -3, which is 256 - 3 = 253
    // in an unsigned byte, and 65535 has all 16 low bits set, which reads as -1 in a short.
    EXPECT_EQ(stored<uint8_t>(Type::Byte, c.value), c.byte) << c.value.text();
    EXPECT_EQ(stored<int16_t>(Type::Short, c.value), c.shrt) << c.value.text();
    EXPECT_EQ(stored<int32_t>(Type::Long, c.value), c.lng) << c.value.text();
  }
  EXPECT_DOUBLE_EQ(stored<double>(Type::Real, Value("2.5e2")), 250);
}

TEST(ValueText, ACharacterIsAText) {
  // A char is an integer type in C++, yet it must not turn into the number 89 here.
  Value y('Y');
  EXPECT_TRUE(y.is_text());
  EXPECT_EQ(y.text(), "Y");
  String<1> flag;
  flag = 'N';
  EXPECT_EQ(flag.str(), "N");
}

TEST(ValueStore, TextsAreCutOrPadded) {
  // All five bytes hold text with no room for a terminating zero, hence the explicit length in the
  // checks.
  char bytes[5];
  Ref ref{bytes, Type::String, 5};
  store(ref, Value("Smithson"));
  EXPECT_EQ(std::string(bytes, 5), "Smith");
  store(ref, Value("Al"));
  EXPECT_EQ(std::string(bytes, 5), "Al   ");
  store(ref, Value(-12.5));
  EXPECT_EQ(std::string(bytes, 5), "-12.5");
  EXPECT_EQ(load(ref).text(), "-12.5");
  EXPECT_TRUE(load(ref).is_text());
}

TEST(ValueStore, DecimalsRound) {
  Decimal<7, 2> amount;
  amount = "12.345";
  EXPECT_EQ(amount.str(), "12.35");
  amount = -12.345;
  EXPECT_EQ(amount.str(), "-12.35");
  amount = 1e9;
  // Seven digits with two decimals end at 99999.99; a larger number is held there.
  EXPECT_EQ(amount.str(), "99999.99");
}

TEST(ValueCompare, TextsCompareBlankPaddedAndNumbersNumerically) {
  EXPECT_EQ(Value("AB"), Value("AB  "));
  // The shorter text is padded, so the third characters are both blanks and the fourth decides:
  // blank sorts before C.
  EXPECT_LT(Value("AB"), Value("AB C"));
  EXPECT_LT(Value("AB"), Value("ABC"));
  EXPECT_LT(Value("Z"), Value("a"));                  // byte order, case kept
  EXPECT_LT(Value("z"), Value(std::string("\x80")));  // bytes compare unsigned
  EXPECT_EQ(Value("10"), Value(10));                  // a number on either side: numbers
  EXPECT_LT(Value(9), Value("10"));
  EXPECT_GT(Value("9"), Value("10"));  // two texts: text order
  String<4> a = "AB";
  String<8> b = "AB";
  EXPECT_EQ(compare(a.ref(), b.ref()), std::weak_ordering::equivalent);
  int32_t n = 3;
  EXPECT_EQ(compare(ref(n), b.ref()), std::weak_ordering::greater);  // 3 against the number 0
}

TEST(ValueArithmetic, OperatorsAndDivisionByZero) {
  EXPECT_EQ((Value(7) + Value("5")).number(), 12);
  EXPECT_EQ((Value(7) - Value(10)).number(), -3);
  EXPECT_EQ((Value(2.5) * Value(4)).number(), 10);
  EXPECT_EQ((Value(7) / Value(2)).number(), 3.5);
  EXPECT_EQ((Value(7) / Value(0)).number(), 0);
  // The remainder takes the sign of the dividend: -7 is -2 times 3, minus 1.
  EXPECT_EQ((Value(-7) % Value(3)).number(), -1);
  EXPECT_EQ((Value(7) % Value(0)).number(), 0);
  EXPECT_EQ((-Value(4)).number(), -4);
}

TEST(ValueConcat, JoinsTextsAndCutsAt255) {
  EXPECT_EQ(concat("Page ", 3, " of ", 12.5), "Page 3 of 12.5");
  std::string long_text(200, 'x');
  std::string joined = concat(long_text, long_text);
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(joined, std::string(255, 'x'));
  String<6> code = "AB";
  // A fixed-length string joins with its padding, here four blanks.
  EXPECT_EQ(concat(code, "|"), "AB    |");
}

}  // namespace
}  // namespace rt
