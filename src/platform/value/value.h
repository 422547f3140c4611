// Run-time values: a text or a number, and the conversions between them and typed storage.
//
// A Value is what an expression yields: either a text or a number. Numbers are IEEE doubles, which
// hold every BYTE, SHORT, LONG and DECIMAL(15,p) value exactly. load() reads any Ref as a Value
// and store() writes a Value into any Ref, converting as the run-time does:
//   - text to number reads the leading number of the text ("12abc" is 12, "abc" is 0);
//   - number to text gives the shortest plain form: whole numbers without a point ("42", "-7"),
//     others with up to 15 significant digits and no exponent ("0.5", "1234.25");
//   - into a STRING, picture text or GROUP the text is cut at the width or padded with blanks;
//   - into a DECIMAL(d,p) the number is rounded half away from zero to p places; a value beyond
//     d digits is held at the largest value of that sign (never wrapped, never a wrong digit);
//   - into BYTE, SHORT or LONG the number is truncated toward zero and then wrapped into the
//     type's range modulo 2^bits (two's complement), as the hardware does: storing 2^31 into a
//     LONG sets just its sign bit (the flag word relies on that), 256 into a BYTE gives 0.
//     NaN and infinities store 0.
//   - into a REAL the double is kept as it is.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/field.h"

namespace rt {

// Longest text a concatenation yields.
inline constexpr size_t kMaxConcat = 255;

class Value {
 public:
  Value() = default;  // the number 0
  Value(std::string text) : is_text_(true), text_(std::move(text)) {}
  Value(std::string_view text) : is_text_(true), text_(text) {}
  Value(const char* text) : is_text_(true), text_(text ? text : "") {}
  // One character is a text of that character, not its code.
  Value(char c) : is_text_(true), text_(1, c) {}
  Value(double number) : number_(number) {}
  template <std::integral T>
  Value(T number) : number_(static_cast<double>(number)) {}

  bool is_text() const { return is_text_; }
  // The text; a number formats as described above.
  std::string text() const;
  // The number; a text reads its leading number (blanks skipped, then an optional sign, digits,
  // an optional point and digits, an optional exponent); a text without one is 0.
  double number() const;
  // number() truncated toward zero, held within int64 (NaN gives 0).
  int64_t integer() const;

 private:
  bool is_text_ = false;
  double number_ = 0;
  std::string text_;
};

// Reads the value held in `ref`: text types give their full text (trailing blanks included),
// numeric types their number.
Value load(const Ref& ref);
// Writes `value` into `ref`, converting as described at the top of this file.
void store(const Ref& ref, const Value& value);

// The plain text form of a number (the form Value::text() gives).
std::string number_text(double number);
// The leading number of a text (the form Value::number() reads).
double leading_number(std::string_view text);

// Comparison: two texts compare byte by byte (unsigned) as if the shorter were padded with
// blanks, so "AB" == "AB  "; when either side is a number both compare as numbers.
std::weak_ordering compare(const Value& a, const Value& b);
inline bool operator==(const Value& a, const Value& b) { return compare(a, b) == 0; }
inline std::weak_ordering operator<=>(const Value& a, const Value& b) { return compare(a, b); }
// Compares the values held in two Refs the same way.
std::weak_ordering compare(const Ref& a, const Ref& b);

// Arithmetic on the numbers of the operands. Division or remainder by zero yields 0 rather than
// stopping the program; the remainder has the sign of the dividend (like fmod).
Value operator+(const Value& a, const Value& b);
Value operator-(const Value& a, const Value& b);
Value operator*(const Value& a, const Value& b);
Value operator/(const Value& a, const Value& b);
Value operator%(const Value& a, const Value& b);
Value operator-(const Value& a);

// Concatenation of the texts of the parts, cut at kMaxConcat characters.
std::string concat(std::initializer_list<Value> parts);
template <class... Parts>
std::string concat(const Parts&... parts) {
  return concat({Value(parts)...});
}

}  // namespace rt
