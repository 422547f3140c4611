// Record bytes to typed columns and back.
#include "platform/store/columns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/decimal.h"

namespace rt {
namespace {

// --- Code page 437 <-> UTF-8 ---------------------------------------------------------------

// The UTF-8 of each byte: 0x00..0x7F as themselves (control characters stay control
// characters in data), 0x80..0xFF as their glyphs.
const std::array<std::string, 256>& utf8_of_byte() {
  // The table is built on the first call and kept from then on; the language makes that first
  // build happen once even with several threads calling.
  static const auto table = [] {
    std::array<std::string, 256> t;
    for (int b = 0; b < 256; ++b) {
      t[b] = b < 0x80 ? std::string(1, static_cast<char>(b))
                      : unicode_to_utf8(cp437_to_unicode(static_cast<uint8_t>(b)));
    }
    return t;
  }();
  return table;
}

// True for an empty text as well. Bytes below 0x80 are the same in code page 437 and UTF-8, so
// both converters copy such a text without looking up its characters.
bool ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; });
}

std::string to_utf8(std::string_view bytes) {
  if (ascii(bytes)) return std::string(bytes);
  const auto& table = utf8_of_byte();
  std::string out;
  // Only a first guess at the room: a glyph above 0x7F takes two or three bytes in UTF-8, so a
  // text of box drawing characters may still make the string grow.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) out += table[static_cast<uint8_t>(c)];
  return out;
}

std::string hex4(char32_t c) {
  char buf[16];
  // Four digits are the least, not the most: U+00E9 is padded with zeros, while U+1F600 shows all
  // five of its digits.
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

// The code page 437 bytes of UTF-8 `text`, or "" with *problem set.
std::string from_utf8(std::string_view text, std::string* problem) {
  // Callers must test *problem and not the result, since an empty text properly gives "" too. The
  // NUL is refused because read_column() and memo_values() never give text that holds one.
  if (ascii(text)) {
    if (text.find('\0') != std::string_view::npos) *problem = "holds a NUL character";
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<uint8_t>(text[i]);
    // The high bits of the lead byte tell how many bytes follow: 110 means one, 1110 two, 11110
    // three. A continuation byte (10) standing where a lead belongs gives -1.
    const int extra = lead < 0x80         ? 0
                      : (lead >> 5) == 6  ? 1
                      : (lead >> 4) == 14 ? 2
                      : (lead >> 3) == 30 ? 3
                                          : -1;
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text is refused before the loop below reads past it.
    if (extra < 0 || (extra > 0 && i + extra >= text.size())) {
      *problem = "holds text that is not UTF-8";
      return "";
    }
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three bytes to
    // follow. For C3 A9 that is 3, and the loop makes it 3 << 6 | 0x29 = 0xE9, the letter é.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        *problem = "holds text that is not UTF-8";
        return "";
      }
      c = (c << 6) | (next & 0x3F);
    }
    i += extra + 1;
    // Characters below 0x80 bypass unicode_to_cp437() so that control characters stay as they are,
    // matching the lower half of utf8_of_byte(). A zero is turned into a failure here and gets its
    // own message below.
    const int code = c == 0 ? -1 : c < 0x80 ? static_cast<int>(c) : unicode_to_cp437(c);
    if (code < 0) {
      *problem = c == 0 ? "holds a NUL character"
                        : "holds the character " + hex4(c) + ", which code page 437 lacks";
      return "";
    }
    out += static_cast<char>(code);
  }
  return out;
}

// The result is a view into `s` and lives no longer than its bytes. Only the blank counts, not a
// tab or a NUL, and a text of nothing but blanks gives an empty view.
std::string_view without_trailing_blanks(std::string_view s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
}

// --- Numbers in record bytes ---------------------------------------------------------------

int64_t read_integer(Type type, const char* p) {
  // Going through unsigned bytes keeps a byte of 0x80 or more from being sign-extended over its
  // neighbours. The low byte comes first whatever the machine's own order: FE FF read as a Short
  // is 0xFFFE, which the cast to int16_t makes -2.
  const auto* u = reinterpret_cast<const uint8_t*>(p);
  switch (type) {
    case Type::Byte:
      return u[0];
    case Type::Short:
      return static_cast<int16_t>(u[0] | u[1] << 8);
    default:
      // The shifts are done unsigned because a top byte of 0x80 or more moved up by 24 would not
      // fit a signed int.
      return static_cast<int32_t>(static_cast<uint32_t>(u[0]) | static_cast<uint32_t>(u[1]) << 8 |
                                  static_cast<uint32_t>(u[2]) << 16 |
                                  static_cast<uint32_t>(u[3]) << 24);
  }
}

// Keeps only the low bytes of `v`, low byte first, so the value must have been checked with
// integer_fits() where it comes from outside. A Short of -2 becomes FE FF, which read_integer()
// turns back into -2.
void write_integer(Type type, int64_t v, char* p) {
  const int bytes = type == Type::Byte ? 1 : type == Type::Short ? 2 : 4;
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)));
}

// BYTE is the one unsigned type here, so -1 is refused for it while SHORT and LONG take negative
// numbers.
bool integer_fits(Type type, int64_t v) {
  switch (type) {
    case Type::Byte:
      return v >= 0 && v <= 255;
    case Type::Short:
      return v >= INT16_MIN && v <= INT16_MAX;
    default:
      return v >= INT32_MIN && v <= INT32_MAX;
  }
}

const char* type_name(Type type) {
  switch (type) {
    case Type::Byte:
      return "BYTE";
    case Type::Short:
      return "SHORT";
    case Type::Decimal:
      return "DECIMAL";
    default:
      return "LONG";
  }
}

// `n` may be 18 at most, as 10^19 is beyond an int64_t; zero or less gives 1.
int64_t power10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// The units of a packed decimal whose bytes are exactly what writing those units gives.
bool canonical_decimal(const Column& c, const char* p, int64_t* units) {
  *units = decimal_units(p, c.digits);
  char again[kMaxDecimalDigits];
  set_decimal_units(again, c.digits, *units);
  // Bytes that decode to a number but would be written differently, such as a negative zero, fail
  // here. The caller then keeps the raw bytes, since the number alone could not restore them.
  return std::memcmp(again, p, c.size) == 0;
}

// The sign is taken off first because the whole part may be zero: -5 units with 2 places must show
// "-0.05", and -5 / 100 has no sign left to print.
std::string decimal_text(int64_t units, int places) {
  const bool negative = units < 0;
  // Negating in unsigned arithmetic is defined even for the lowest int64_t, whose positive
  // counterpart does not exist.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : units;
  const uint64_t scale = static_cast<uint64_t>(power10(places));
  std::string s = std::to_string(magnitude / scale);
  if (places > 0) {
    std::string frac = std::to_string(magnitude % scale);
    // The remainder loses its leading zeros in to_string() and gets them back here: -1205 units
    // with 2 places give 12 and "5", padded to "-12.05".
    s += "." + std::string(places - frac.size(), '0') + frac;
  }
  return negative ? "-" + s : s;
}

// The units of decimal text such as "-12.5" for `c`, false when it is no such number or does
// not fit.
bool parse_decimal(const Column& c, std::string_view s, int64_t* units) {
  bool negative = false;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  const size_t point = s.find('.');
  std::string_view whole = s.substr(0, point);
  std::string_view frac = point == std::string_view::npos ? "" : s.substr(point + 1);
  auto digits_only = [](std::string_view d) {
    return std::all_of(d.begin(), d.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  };
  // One side of the point may be empty, so ".5" and "5." are numbers, but a lone sign, a lone
  // point or an empty text is not. A second point lands in `frac` and fails as a non-digit.
  if ((whole.empty() && frac.empty()) || !digits_only(whole) || !digits_only(frac)) return false;
  // Nothing is rounded or cut: with 2 places "1.500" is refused even though its last digit is a
  // zero.
  if (frac.size() > c.places) return false;
  while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
  // Leading zeros are gone by now, so the length is the count of real digits. The lone "0" is let
  // through for a column whose digits are all places: "0.25" suits a DECIMAL(2,2), which has no
  // room before the point.
  if (whole.size() > static_cast<size_t>(c.digits - c.places) && whole != "0") return false;
  int64_t v = 0;
  for (char ch : whole) v = v * 10 + (ch - '0');
  for (char ch : frac) v = v * 10 + (ch - '0');
  // Scales up for the places not typed: "-12.5" with 2 places collects 125, times 10 is 1250, and
  // the sign makes it -1250 units.
  v *= power10(c.places - static_cast<int>(frac.size()));
  *units = negative ? -v : v;
  return true;
}

// `day` must have passed valid_date(); read_column() checks that before it calls.
std::string iso_date(int32_t day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year_of(day), month_of(day), day_of(day));
  return buf;
}

// Digits of `s` from `at`, `n` of them, as a number; -1 when they are not all digits.
int number_at(std::string_view s, size_t at, size_t n) {
  // A range past the end counts as no number, so callers need not check lengths first. Signs and
  // blanks are refused too, and so -1 can only mean failure.
  if (at + n > s.size()) return -1;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

// The day number of "YYYY-MM-DD" in the program's years, 0 when it is none.
int32_t parse_date(std::string_view s) {
  // The exact length and the dashes fix where each part stands, so "2024-1-5" is refused and not
  // guessed at.
  if (s.size() != 10 || s[4] != '-' || s[7] != '-') return 0;
  const int y = number_at(s, 0, 4), m = number_at(s, 5, 2), d = number_at(s, 8, 2);
  // The -1 of a failed number_at() falls below the lower bound of each part. The month is tested
  // before days_in_month() is asked, so that function sees only 1 to 12.
  if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > days_in_month(m, y)) {
    return 0;
  }
  return date(d, m, y);
}

std::string time_text(int32_t t) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%02d", hour_of(t), minute_of(t), second_of(t),
                hundredths_of(t));
  return buf;
}

// The time number of "hh:mm", "hh:mm:ss" or "hh:mm:ss.cc", 0 when it is none.
int32_t parse_time(std::string_view s) {
  // These three lengths are the three accepted shapes, and they let the separators be tested at
  // fixed places. "9:30" has four characters and is refused; the hour needs both digits.
  if (s.size() != 5 && s.size() != 8 && s.size() != 11) return 0;
  if (s[2] != ':' || (s.size() > 5 && s[5] != ':') || (s.size() > 8 && s[8] != '.')) return 0;
  const int h = number_at(s, 0, 2), m = number_at(s, 3, 2);
  // Parts the text leaves out count as zero, so "09:30" and "09:30:00.00" give the same time
  // number.
  const int sec = s.size() > 5 ? number_at(s, 6, 2) : 0;
  const int cc = s.size() > 8 ? number_at(s, 9, 2) : 0;
  if (h < 0 || m < 0 || sec < 0 || cc < 0) return 0;
  return make_time(h, m, sec, cc);
}

// What a value is, for messages: "the text 'abc'", "the number 2.5".
std::string described(const ColumnValue& v) {
  switch (v.kind) {
    case ColumnValue::Integer:
      return "the number " + std::to_string(v.integer);
    case ColumnValue::Real: {
      char buf[32];
      // Seventeen significant digits tell any two doubles apart, so the message shows the stored
      // value itself: 2.5 stays "2.5", but 0.1 shows as 0.10000000000000001.
      std::snprintf(buf, sizeof buf, "%.17g", v.real);
      return std::string("the number ") + buf;
    }
    case ColumnValue::Text:
      return "the text '" + v.text + "'";
    case ColumnValue::Bytes:
      return std::to_string(v.text.size()) + " bytes of binary data";
    default:
      return "NULL";
  }
}

// --- Building the columns ------------------------------------------------------------------

ColumnKind kind_of(const FieldDef& f, const std::vector<std::string>& dates,
                   const std::vector<std::string>& times) {
  // The names are compared exactly as the field declares them, before lower() makes the column
  // name, so the lists must use the same case as the field definitions.
  auto named = [&](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), f.name) != names.end();
  };
  switch (f.type) {
    case Type::Byte:
    case Type::Short:
      return ColumnKind::Integer;
    case Type::Long:
      // A field named in both lists becomes a date, as that list is asked first.
      return named(dates)   ? ColumnKind::Date
             : named(times) ? ColumnKind::Time
                            : ColumnKind::Integer;
    case Type::Real:
      return ColumnKind::Real;
    case Type::Decimal:
      // A day number is whole; with places the packed units would be a multiple of it, so such a
      // field stays a plain decimal whatever the list says.
      return named(dates) && f.places == 0 ? ColumnKind::Date : ColumnKind::Decimal;
    default:
      return ColumnKind::Text;
  }
}

// Changes A to Z alone and ignores the locale, so a column gets the same name on every machine.
std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

// Expects a name already in lower case, as the comparison is exact. Besides the names in the
// header it holds back "n" and a "k" followed by digits alone, such as "k1"; "k" by itself and
// "key1" stay free.
bool reserved(const std::string& name) {
  if (name == kRecnoColumn || name == kRecordColumn || name == "n" || name == kMemoColumn ||
      name == kMemoSizeColumn || name == kExactRecordColumn || name == kExactMemoColumn) {
    return true;
  }
  return name.size() > 1 && name[0] == 'k' &&
         std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `c` lies within the record, its kind suits its type and its bytes are as many as
// its type takes: the conversions read and write no more than that.
bool fits(const Column& c, uint32_t record_size) {
  // The sum is made as an int, so an offset and size that together pass 65535 do not wrap round to
  // a small number.
  if (c.offset + c.size > record_size) return false;
  const bool number = c.type == Type::Byte || c.type == Type::Short || c.type == Type::Long;
  switch (c.kind) {
    case ColumnKind::Text:
      if (c.type != Type::String && c.type != Type::Picture) return false;
      break;
    case ColumnKind::Integer:
      if (!number) return false;
      break;
    case ColumnKind::Real:
      if (c.type != Type::Real) return false;
      break;
    case ColumnKind::Decimal:
      if (c.type != Type::Decimal) return false;
      break;
    case ColumnKind::Date:
    case ColumnKind::Time:
      // The conversions handle a date or time as a whole number or as packed units that are one,
      // so these are the types accepted here.
      if (!number && !(c.type == Type::Decimal && c.places == 0)) return false;
      break;
  }
  switch (c.type) {
    case Type::Byte:
      return c.size == 1;
    case Type::Short:
      return c.size == 2;
    case Type::Long:
      return c.size == 4;
    case Type::Real:
      return c.size == 8;
    case Type::Decimal:
      return c.size == decimal_bytes(c.digits);
    default:
      // A text may have any size that lies within the record, since its size is its own and not
      // its type's.
      return true;
  }
}

}  // namespace

// Works in passes over a map of covered bytes: plain fields claim theirs first, groups then take
// ranges still wholly free, and what is left becomes fillers. Sorting and naming come last, so the
// names depend on the order of offsets and not on the order of declaration.
std::vector<Column> record_columns(const std::vector<FieldDef>& fields, uint16_t size,
                                   const std::vector<std::string>& dates,
                                   const std::vector<std::string>& times) {
  std::vector<bool> covered(size, false);
  std::vector<Column> out;
  auto take = [&](const FieldDef& f, ColumnKind kind) {
    // A field that is empty or reaches past the record gets no column; its bytes inside the record
    // stay free for a group or a filler.
    if (f.size == 0 || f.offset + f.size > size) return;
    // The first claim wins. Of two fields over the same bytes only the one declared earlier gets a
    // column, and a group with even one byte taken gets none, because writing a row back must set
    // each byte from one column alone.
    if (std::any_of(covered.begin() + f.offset, covered.begin() + f.offset + f.size,
                    [](bool b) { return b; })) {
      return;  // its bytes are another column's
    }
    std::fill(covered.begin() + f.offset, covered.begin() + f.offset + f.size, true);
    // Stored as a String because fits() accepts no Group, and parse_columns() would otherwise
    // refuse the text written for this column.
    Type type = f.type == Type::Group ? Type::String : f.type;
    out.push_back({lower(f.name), kind, type, f.offset, f.size, f.digits, f.places});
  };
  for (const FieldDef& f : fields) {
    if (f.type != Type::Group) take(f, kind_of(f, dates, times));
  }
  for (const FieldDef& f : fields) {  // a group over bytes no field declares holds them itself
    if (f.type == Type::Group) take(f, ColumnKind::Text);
  }
  // Each unbroken stretch of free bytes becomes one column named after its start: bytes 10 to 13
  // left over give "filler_10" of size 4.
  for (uint16_t at = 0; at < size;) {
    if (covered[at]) {
      ++at;
      continue;
    }
    uint16_t end = at;
    while (end < size && !covered[end]) ++end;
    out.push_back({"filler_" + std::to_string(at), ColumnKind::Text, Type::String, at,
                   static_cast<uint16_t>(end - at)});
    at = end;
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Column& a, const Column& b) { return a.offset < b.offset; });
  // Names settle from the front: a column is compared only with those before it, which no longer
  // change. Of two fields called "code" the second becomes "code_", and a third "code__". The
  // underscore is added until the name is neither reserved nor in use.
  for (size_t i = 0; i < out.size(); ++i) {
    auto taken = [&](const std::string& name) {
      if (reserved(name)) return true;
      for (size_t j = 0; j < i; ++j) {
        if (out[j].name == name) return true;
      }
      return false;
    };
    while (taken(out[i].name)) out[i].name += "_";
  }
  return out;
}

// Kind and type are written as their enum numbers, so reordering ColumnKind or Type would change
// the meaning of texts already kept. Names must hold no white space, as parse_columns() splits the
// line at it.
std::string columns_text(const std::vector<Column>& columns) {
  std::string s;
  for (const Column& c : columns) {
    s += c.name + " " + std::to_string(static_cast<int>(c.kind)) + " " +
         std::to_string(static_cast<int>(c.type)) + " " + std::to_string(c.offset) + " " +
         std::to_string(c.size) + " " + std::to_string(c.digits) + " " + std::to_string(c.places) +
         "\n";
  }
  return s;
}

// `columns` is set only once every line has passed, so a refused text leaves it untouched. An
// empty text is valid and gives no columns; a blank line is not.
bool parse_columns(std::string_view text, uint32_t record_size, std::vector<Column>* columns) {
  std::istringstream in{std::string(text)};
  std::vector<Column> out;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Column c;
    // Read as ints because a stream takes a uint8_t for a character: "7" would come in as its
    // character code and not as the number.
    int kind, type, offset, size, digits, places;
    if (!(fields >> c.name >> kind >> type >> offset >> size >> digits >> places)) return false;
    if (kind < 0 || kind > static_cast<int>(ColumnKind::Time) || type < 0 ||
        type > static_cast<int>(Type::Group) || offset < 0 || size <= 0 || offset + size > 65535 ||
        digits < 0 || digits > kMaxDecimalDigits || places < 0 || places > digits) {
      return false;
    }
    c.kind = static_cast<ColumnKind>(kind);
    c.type = static_cast<Type>(type);
    c.offset = static_cast<uint16_t>(offset);
    c.size = static_cast<uint16_t>(size);
    c.digits = static_cast<uint8_t>(digits);
    c.places = static_cast<uint8_t>(places);
    // Columns that pass here may be used by read_column() and set_column() without further checks,
    // as those two trust the offset, size and type they are given.
    if (!fits(c, record_size)) return false;
    out.push_back(std::move(c));
  }
  *columns = std::move(out);
  return true;
}

// Each kind tries its readable form and falls back to raw() when set_column() could not rebuild
// the same bytes from it. `record` must hold at least offset + size bytes.
void read_column(const Column& c, const char* record, ColumnValue* out) {
  const char* p = record + c.offset;
  const std::string_view bytes(p, c.size);
  // Each value is set into `out` field by field so that its text keeps its room.
  auto set = [&](ColumnValue::Kind kind, std::string_view text = {}, int64_t integer = 0,
                 double real = 0) {
    out->kind = kind;
    out->integer = integer;
    out->real = real;
    // assign() reuses the string's buffer where it is large enough, which saves an allocation per
    // value when the same `out` serves many rows.
    out->text.assign(text);
  };
  auto raw = [&] { set(ColumnValue::Bytes, bytes); };
  switch (c.kind) {
    case ColumnKind::Text: {
      // Tested before trimming and converting, because from_utf8() refuses a NUL and the value
      // could never be written back as text.
      if (bytes.find('\0') != std::string_view::npos) return raw();
      const std::string_view shown = without_trailing_blanks(bytes);
      // The common case goes straight from the record into `out`, without the temporary string
      // that to_utf8() returns.
      if (ascii(shown)) return set(ColumnValue::Text, shown);
      return set(ColumnValue::Text, to_utf8(shown));
    }
    case ColumnKind::Integer:
      return set(ColumnValue::Integer, {}, read_integer(c.type, p));
    case ColumnKind::Real: {
      double d;
      std::memcpy(&d, p, sizeof d);
      // SQLite keeps neither a NaN nor the sign of a zero.
      if (std::isnan(d) || (d == 0 && std::signbit(d))) return raw();
      return set(ColumnValue::Real, {}, 0, d);
    }
    case ColumnKind::Decimal: {
      int64_t units;
      if (!canonical_decimal(c, p, &units)) return raw();
      return set(ColumnValue::Text, decimal_text(units, c.places));
    }
    case ColumnKind::Date:
    case ColumnKind::Time: {
      int64_t n;
      if (c.type == Type::Decimal) {
        if (!canonical_decimal(c, p, &n)) return raw();
      } else {
        n = read_integer(c.type, p);
      }
      // Zero is how the record says "none"; set_column() writes a NULL back as zero, so the two
      // agree.
      if (n == 0) return set(ColumnValue::Null);
      const bool date_kind = c.kind == ColumnKind::Date;
      // A packed decimal can hold more than 32 bits, so the range is tested before the casts;
      // otherwise a huge number could be cut down to one that looks like a valid day.
      if (n < INT32_MIN || n > INT32_MAX ||
          !(date_kind ? valid_date(static_cast<int32_t>(n))
                      : valid_time(static_cast<int32_t>(n)))) {
        return raw();
      }
      return set(ColumnValue::Text, date_kind ? iso_date(static_cast<int32_t>(n))
                                              : time_text(static_cast<int32_t>(n)));
    }
  }
  // Reached only by a kind outside the enum, as each case above returns.
  raw();
}

ColumnValue column_value(const Column& c, const char* record) {
  ColumnValue v;
  read_column(c, record, &v);
  return v;
}

// The reverse of read_column(). Every check comes before the first write to `p`, which is what
// leaves the record unchanged when a message is returned; a new case must keep that order.
std::string set_column(const Column& c, const ColumnValue& v, char* record) {
  char* p = record + c.offset;
  // Raw bytes are taken before the kind is looked at, since read_column() may give them for
  // several kinds. The size must match exactly: nothing is padded or cut.
  if (v.kind == ColumnValue::Bytes) {
    if (v.text.size() != c.size) {
      return "holds " + described(v) + ", not the field's " + std::to_string(c.size);
    }
    std::memcpy(p, v.text.data(), c.size);
    return "";
  }
  auto wrong = [&](const char* wanted) { return "holds " + described(v) + ", not " + wanted; };
  // Writes a whole number into a number field (a packed decimal as its units).
  auto put_number = [&](int64_t n) {
    if (c.type == Type::Decimal) {
      set_decimal_units(p, c.digits, n);
    } else {
      write_integer(c.type, n, p);
    }
  };
  switch (c.kind) {
    case ColumnKind::Text: {
      if (v.kind == ColumnValue::Null) {
        std::memset(p, ' ', c.size);
        return "";
      }
      if (v.kind != ColumnValue::Text) return wrong("text");
      std::string problem;
      std::string bytes = from_utf8(v.text, &problem);
      if (!problem.empty()) return problem;
      // Measured after conversion, in code page 437 bytes: "é" takes two bytes in UTF-8 but only
      // one in the field.
      if (bytes.size() > c.size) {
        return "holds text of " + std::to_string(bytes.size()) +
               " characters, longer than the field's " + std::to_string(c.size);
      }
      std::memcpy(p, bytes.data(), bytes.size());
      // Restores the padding read_column() took off, and clears what a longer earlier value left
      // behind.
      std::memset(p + bytes.size(), ' ', c.size - bytes.size());
      return "";
    }
    case ColumnKind::Integer: {
      if (v.kind == ColumnValue::Null) {
        write_integer(c.type, 0, p);
        return "";
      }
      if (v.kind != ColumnValue::Integer) return wrong("a whole number");
      if (!integer_fits(c.type, v.integer)) {
        return "holds " + described(v) + ", beyond what a " + type_name(c.type) + " holds";
      }
      write_integer(c.type, v.integer, p);
      return "";
    }
    case ColumnKind::Real: {
      double d = 0;
      if (v.kind == ColumnValue::Integer) {
        d = static_cast<double>(v.integer);
      } else if (v.kind == ColumnValue::Real) {
        d = v.real;
      } else if (v.kind != ColumnValue::Null) {
        return wrong("a number");
      }
      std::memcpy(p, &d, sizeof d);
      return "";
    }
    case ColumnKind::Decimal: {
      int64_t units = 0;
      if (v.kind == ColumnValue::Integer) {
        const int64_t limit = power10(c.digits - c.places);
        // The limit is tested before scaling, which keeps the product within the field's digits: a
        // DECIMAL(7,2) has a limit of 100000, so 99999 becomes 9999900 units and 100000 is
        // refused.
        if (v.integer <= -limit || v.integer >= limit) {
          return "holds " + described(v) + ", beyond what a DECIMAL(" + std::to_string(c.digits) +
                 "," + std::to_string(c.places) + ") holds";
        }
        units = v.integer * power10(c.places);
      } else if (v.kind == ColumnValue::Text) {
        if (!parse_decimal(c, v.text, &units)) {
          return "holds " + described(v) + ", not a number a DECIMAL(" + std::to_string(c.digits) +
                 "," + std::to_string(c.places) + ") holds";
        }
      } else if (v.kind != ColumnValue::Null) {
        // A Real ends up here even when it looks whole, because a double cannot hold most decimal
        // fractions exactly; only whole numbers and text are taken.
        return wrong("an exact decimal");
      }
      set_decimal_units(p, c.digits, units);
      return "";
    }
    case ColumnKind::Date:
    case ColumnKind::Time: {
      const bool date_kind = c.kind == ColumnKind::Date;
      if (v.kind == ColumnValue::Null) {
        put_number(0);
        return "";
      }
      const int32_t n = v.kind != ColumnValue::Text ? 0
                        : date_kind                 ? parse_date(v.text)
                                                    : parse_time(v.text);
      // Zero stands both for a value that is no text and for a text that does not parse. It can
      // never be a real result, since it is the number kept for "none".
      if (n == 0) {
        return "holds " + described(v) + ", not a " +
               (date_kind ? "date (YYYY-MM-DD, 1801 to 2099)" : "time (hh:mm:ss.cc)");
      }
      put_number(n);
      return "";
    }
  }
  return "holds a column of an unknown kind";
}

// Packed: pieces of a count of bytes taken as they are (0..255), those bytes, and a count of
// blanks that follow them (0..255).
void pack_record(std::string_view bytes, std::string* packed) {
  std::string& out = *packed;
  out.clear();
  out.reserve(bytes.size() / 2 + 8);
  for (size_t i = 0; i < bytes.size();) {
    const size_t start = i;
    // A run ends only at two blanks in a row or at a blank that ends the record. A single blank
    // inside stays in the run, as a new piece would cost two count bytes: "A B" packs as 3, "A B",
    // 0.
    while (i < bytes.size() && i - start < 255 &&
           !(bytes[i] == ' ' && (i + 1 == bytes.size() || bytes[i + 1] == ' '))) {
      ++i;
    }
    out += static_cast<char>(i - start);
    out.append(bytes.substr(start, i - start));
    const size_t blanks = i;
    while (i < bytes.size() && i - blanks < 255 && bytes[i] == ' ') ++i;
    // Both counts are written even when zero, so "AB  C" gives 2, "AB", 2, then 1, "C", 0. Three
    // hundred blanks take two pieces, 0, 255 and 0, 45. Each pass consumes at least one byte, so
    // the loop ends.
    out += static_cast<char>(i - blanks);
  }
}

std::string pack_record(std::string_view bytes) {
  std::string out;
  pack_record(bytes, &out);
  return out;
}

bool unpack_record(std::string_view packed, uint32_t size, std::string* bytes) {
  // Blanks first, then the runs copied into place: one allocation for a record read into a new
  // row, where appending run by run grows the text again and again.
  bytes->assign(size, ' ');
  size_t done = 0;
  for (size_t at = 0; at < packed.size();) {
    const size_t taken = static_cast<uint8_t>(packed[at++]);
    // The extra 1 is the blank count that must follow the run, so the read of it below stays
    // inside `packed`. The second test keeps the copy inside `bytes`.
    if (at + taken + 1 > packed.size() || done + taken > size) return false;
    std::memcpy(bytes->data() + done, packed.data() + at, taken);
    at += taken;
    // Blanks need no writing, as the text is already full of them; moving `done` past them is
    // enough.
    done += taken + static_cast<uint8_t>(packed[at++]);
    if (done > size) return false;
  }
  // A packing that stops short is refused as well. After a false result `bytes` may be partly
  // filled and must not be used.
  return done == size;
}

void memo_values(std::string_view memo, ColumnValue* text, ColumnValue* size) {
  *text = {};
  *size = {};
  if (memo.empty()) return;
  *size = ColumnValue::of_integer(static_cast<int64_t>(memo.size()));
  // The length is given because the set starts with a NUL, at which a plain literal would end and
  // leave nothing to look for.
  if (memo.find_first_of(std::string_view("\0\n\r", 3)) != std::string_view::npos) {
    *text = ColumnValue::of_bytes(std::string(memo));  // its lines could not be told apart
    return;
  }
  std::string joined;
  size_t kept = 0;  // the length of `joined` up to its last line with text
  for (size_t at = 0; at < memo.size(); at += kMemoLineWidth) {
    if (at > 0) joined += '\n';
    joined += to_utf8(without_trailing_blanks(memo.substr(at, kMemoLineWidth)));
    // A blank line adds nothing after its '\n', so `kept` stays at the last line with text while
    // blank lines between texts survive. An 80-byte memo of "Hello" and blanks builds "Hello\n",
    // keeps 5, and the size column remembers the 80.
    if (joined.size() > 0 && joined.back() != '\n') kept = joined.size();
  }
  joined.resize(kept);
  if (!joined.empty()) *text = ColumnValue::of_text(std::move(joined));
}

// Lays the lines out again 72 bytes apart, then uses the stated size to settle how many blanks
// follow. `memo` is assigned only on success.
std::string memo_from(const ColumnValue& text, const ColumnValue& size, uint32_t memo_max,
                      std::string* memo) {
  auto too_long = [&](size_t n) {
    return "holds a memo of " + std::to_string(n) + " characters, longer than the " +
           std::to_string(memo_max) + " it may hold";
  };
  // -1 stands for a missing size; it lies below any `end`, so the choice of length further down
  // passes over it.
  const int64_t stated = size.kind == ColumnValue::Integer ? size.integer : -1;
  if (text.kind == ColumnValue::Bytes) {
    if (memo_max && text.text.size() > memo_max) return too_long(text.text.size());
    *memo = text.text;
    return "";
  }
  if (text.kind != ColumnValue::Null && text.kind != ColumnValue::Text) {
    return "holds " + described(text) + ", not the memo's text";
  }
  std::string out;
  size_t end = 0;  // just past the last character that is not a blank
  if (text.kind == ColumnValue::Text) {
    std::string_view rest = text.text;
    for (int line = 1;; ++line) {
      const size_t eol = rest.find('\n');
      std::string_view piece = rest.substr(0, eol);
      // Text edited elsewhere may come back with "\r\n" line ends; memo_values() never gives a
      // '\r' in text, so one is dropped here.
      if (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
      std::string problem;
      std::string bytes = from_utf8(piece, &problem);
      if (!problem.empty()) return "line " + std::to_string(line) + " of the memo " + problem;
      if (bytes.size() > kMemoLineWidth) {
        return "holds a memo line " + std::to_string(line) + " of " + std::to_string(bytes.size()) +
               " characters, longer than " + std::to_string(kMemoLineWidth);
      }
      const std::string_view shown = without_trailing_blanks(bytes);
      if (!shown.empty()) end = out.size() + shown.size();
      out += bytes;
      // Padding each line, the last one too, puts line n at a multiple of 72, which is where
      // memo_values() cuts.
      out.append(kMemoLineWidth - bytes.size(), ' ');
      if (eol == std::string_view::npos) break;
      rest.remove_prefix(eol + 1);
    }
  }
  if (memo_max && end > memo_max) return too_long(end);
  // The stated length gives the blanks after the text; without a usable one, whole lines.
  size_t length = out.size();
  // A size smaller than `end` is ignored because it would cut off text, as happens when the text
  // was lengthened without its size being changed.
  if (stated >= static_cast<int64_t>(end) && (!memo_max || stated <= memo_max)) {
    length = static_cast<size_t>(stated);
  } else if (memo_max && length > memo_max) {
    length = memo_max;
  }
  // `length` is at least `end` on each path above, so shrinking drops only blanks; growing adds
  // them: "Hello" with a stated 80 goes from 72 to 80 bytes.
  out.resize(length, ' ');
  *memo = std::move(out);
  return "";
}

}  // namespace rt
