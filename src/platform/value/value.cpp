// Values, their text and number forms, and conversion to and from typed storage.
#include "platform/value/value.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/value/decimal.h"

namespace rt {

// Moves values between typed bytes and the text-or-number form that expressions use. load turns a
// Ref's bytes into a Value and store converts a Value back by the target's type, both switching on
// the Ref's type. Conversions between text and number pass through number_text and leading_number,
// so comparison, arithmetic and concatenation share the same rules. Numbers are copied in their
// native byte order, which is why the layout is checked at compile time.
static_assert(std::endian::native == std::endian::little,
              "stored numbers are little-endian and read in place");

std::string number_text(double number) {
  // Covers negative zero too, which printf would show as "-0"; infinities and NaN also read "0".
  if (!std::isfinite(number) || number == 0) return "0";
  char buf[400];
  if (number == std::trunc(number) && std::fabs(number) < 1e18) {
    std::snprintf(buf, sizeof buf, "%.0f", number);
    return buf;
  }
  // Fifteen significant digits keep 0.1 + 0.2 as "0.3"; the fixed form avoids exponents.
  int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(number))));
  // Digits after the point shrink as the whole part grows: 1234.25 has magnitude 3, so 11 decimals
  // are printed and the trailing zeros stripped to give "1234.25".
  int decimals = std::max(0, 14 - magnitude);
  std::snprintf(buf, sizeof buf, "%.*f", decimals, number);
  std::string text = buf;
  // Without a point the zeros are part of the number, so stripping them would turn 1e20 into 1.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") return "0";
  return text;
}

double leading_number(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  // The sign is taken by hand and applied at the end, because from_chars does not accept a leading
  // plus.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  size_t digits_start = i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // A lone sign or point holds no digit and reads as 0, as does an empty text.
  if (digits == 0) return 0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    // The exponent counts only when a digit follows it: "2e3x" reads as 2000, but "5e" and "5e+"
    // stay 5.
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
      end = j;
    }
  }
  double result = 0;
  // from_chars is locale-independent (the terminal layer sets a locale for wide characters).
  const std::errc ec = std::from_chars(text.data() + digits_start, text.data() + end, result).ec;
  if (ec == std::errc::result_out_of_range) {
    // Too small (a negative exponent) reads as 0, too large as infinity.
    std::string_view number = text.substr(digits_start, end - digits_start);
    size_t e = number.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    result = tiny ? 0 : HUGE_VAL;
  } else if (ec != std::errc()) {
    return 0;
  }
  return negative ? -result : result;
}

std::string Value::text() const { return is_text_ ? text_ : number_text(number_); }

double Value::number() const { return is_text_ ? leading_number(text_) : number_; }

int64_t Value::integer() const {
  double n = std::trunc(number());
  // NaN must go first, since it fails both range tests below and would reach the cast.
  if (std::isnan(n)) return 0;
  // The limits lie just inside the int64 range, about 9.22e18, because casting a double beyond
  // that range is undefined.
  if (n >= 9.2e18) return INT64_MAX;
  if (n <= -9.2e18) return INT64_MIN;
  return static_cast<int64_t>(n);
}

namespace {

// Truncates toward zero and wraps into `bits` bits, two's complement.
uint64_t wrap_bits(double number, int bits) {
  if (!std::isfinite(number)) return 0;
  double modulus = std::ldexp(1.0, bits);
  double r = std::fmod(std::trunc(number), modulus);
  // fmod keeps the sign of its dividend, so negatives are lifted into range: for 8 bits, -1
  // becomes 255, while 300 simply leaves 44.
  if (r < 0) r += modulus;
  return static_cast<uint64_t>(r);
}

void store_text(const Ref& ref, const std::string& text) {
  // Longer text is cut at the field's width and shorter text filled with blanks; no terminator is
  // written.
  size_t n = std::min<size_t>(text.size(), ref.size);
  std::memcpy(ref.data, text.data(), n);
  std::memset(ref.data + n, ' ', ref.size - n);
}

}  // namespace

Value load(const Ref& ref) {
  switch (ref.type) {
    case Type::String:
    case Type::Picture:
    case Type::Group:
      return Value(std::string(ref.data, ref.size));
    case Type::Byte:
      // The unsigned cast keeps a BYTE in 0..255 even where char is signed.
      return Value(static_cast<uint8_t>(ref.data[0]));
    case Type::Short: {
      int16_t v;
      // memcpy is used because a field may start at any offset in its record, so the bytes need
      // not be aligned for the type.
      std::memcpy(&v, ref.data, 2);
      return Value(v);
    }
    case Type::Long: {
      int32_t v;
      std::memcpy(&v, ref.data, 4);
      return Value(v);
    }
    case Type::Real: {
      double v;
      std::memcpy(&v, ref.data, 8);
      return Value(v);
    }
    case Type::Decimal:
      return Value(decode_decimal(ref.data, ref.digits, ref.places));
  }
  return Value();
}

void store(const Ref& ref, const Value& value) {
  switch (ref.type) {
    case Type::String:
    case Type::Picture:
    case Type::Group:
      store_text(ref, value.text());
      return;
    case Type::Byte:
      ref.data[0] = static_cast<char>(wrap_bits(value.number(), 8));
      return;
    case Type::Short: {
      // The wrapped result is unsigned, and load reads the same bits back as signed: 40000 is
      // stored as is and returns as -25536.
      uint16_t v = static_cast<uint16_t>(wrap_bits(value.number(), 16));
      std::memcpy(ref.data, &v, 2);
      return;
    }
    case Type::Long: {
      uint32_t v = static_cast<uint32_t>(wrap_bits(value.number(), 32));
      std::memcpy(ref.data, &v, 4);
      return;
    }
    case Type::Real: {
      double v = value.number();
      std::memcpy(ref.data, &v, 8);
      return;
    }
    case Type::Decimal:
      encode_decimal(ref.data, ref.digits, ref.places, value.number());
      return;
  }
}

namespace {

std::weak_ordering compare_padded(std::string_view a, std::string_view b) {
  size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The missing tail counts as blanks rather than as lowest, so "AB" ranks above "AB" followed
    // by byte 0x01.
    unsigned char ca = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    unsigned char cb = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (ca != cb) return ca < cb ? std::weak_ordering::less : std::weak_ordering::greater;
  }
  return std::weak_ordering::equivalent;
}

std::weak_ordering compare_numbers(double a, double b) {
  if (a < b) return std::weak_ordering::less;
  if (a > b) return std::weak_ordering::greater;
  // NaN is neither less nor greater, so it lands here as equivalent to any number.
  return std::weak_ordering::equivalent;
}

}  // namespace

std::weak_ordering compare(const Value& a, const Value& b) {
  // Two texts never compare by numeric value: "10" is less than "9" as text, but greater than the
  // number 9.
  if (a.is_text() && b.is_text()) return compare_padded(a.text(), b.text());
  return compare_numbers(a.number(), b.number());
}

std::weak_ordering compare(const Ref& a, const Ref& b) {
  if (a.is_text() && b.is_text()) {
    // Texts are compared in place, without building two Value copies; other pairs go through load.
    return compare_padded(std::string_view(a.data, a.size), std::string_view(b.data, b.size));
  }
  return compare(load(a), load(b));
}

Value operator+(const Value& a, const Value& b) { return Value(a.number() + b.number()); }
Value operator-(const Value& a, const Value& b) { return Value(a.number() - b.number()); }
Value operator*(const Value& a, const Value& b) { return Value(a.number() * b.number()); }
Value operator/(const Value& a, const Value& b) {
  double d = b.number();
  // The divisor is tested first, so a zero, or a text with no leading number, gives 0 instead of
  // infinity or NaN.
  return Value(d == 0 ? 0.0 : a.number() / d);
}
Value operator%(const Value& a, const Value& b) {
  double d = b.number();
  return Value(d == 0 ? 0.0 : std::fmod(a.number(), d));
}
Value operator-(const Value& a) { return Value(-a.number()); }

std::string concat(std::initializer_list<Value> parts) {
  std::string out;
  for (const Value& part : parts) {
    out += part.text();
    // Parts of 200 and 100 characters are cut to 255, and whatever follows is dropped unread.
    if (out.size() >= kMaxConcat) {
      out.resize(kMaxConcat);
      break;
    }
  }
  return out;
}

}  // namespace rt
