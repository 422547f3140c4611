// Display pictures: parsing the notation, formatting values, reading typed text back.
#include "platform/value/picture.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/value/clock.h"
#include "platform/value/date.h"
#include "platform/value/decimal.h"

namespace rt {
namespace {

// Turns notation such as @n9.2 into a Picture, lays values out in its fixed width and reads typed
// text back into values. Picture::parse settles kind, width and flags once; format and parse_input
// then switch on the kind and pass the work to the number, date or time helpers. The readers
// return nullopt for refused text and 0 for blank text, so the two outcomes stay apart. parse_into
// runs parse_input, then a range check against the target, then the store, so a refusal leaves the
// target untouched. No state is kept between calls, but reading a date may consult today's year.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view trim(std::string_view text) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(' ');
  return text.substr(start, end - start + 1);
}

// Reads all of `text` as a decimal number; false when anything else is in it.
bool read_int(std::string_view text, int& out) {
  // Nine digits at most keep the value within a 32-bit int, so from_chars cannot overflow. On a
  // refusal `out` is not written, so callers must test the result before using it.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (!is_digit(c)) return false;
  }
  std::from_chars(text.data(), text.data() + text.size(), out);
  return true;
}

std::string pad_right(std::string text, size_t width) {
  // resize also cuts, so the result has exactly `width` characters even when the text is longer.
  text.resize(width, ' ');
  return text;
}

std::string two_digits(int n, char lead) {
  std::string out(2, lead);
  // Only tens and units are kept: 5 with a blank lead gives " 5", and 1994 would give "94".
  if (n >= 10) out[0] = static_cast<char>('0' + n / 10 % 10);
  out[1] = static_cast<char>('0' + n % 10);
  return out;
}

// --- numbers ---------------------------------------------------------------------------------

// The number laid out for the picture, or nullopt when it does not fit.
std::optional<std::string> layout_number(const Picture& p, double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Rounding comes before the sign test, so -0.004 at two places is no longer below zero and shows
  // without a minus; fabs then drops the sign that a negative zero would still carry.
  double rounded = round_half_away(value, p.places());
  bool negative = rounded < 0;
  char buf[400];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(rounded),
                                 std::chars_format::fixed, p.places());
  // A double can have 309 digits before the point, and with many places the text can outgrow the
  // buffer. to_chars then reports an error, which counts as not fitting.
  if (ec != std::errc()) return std::nullopt;
  std::string digits(buf, end);
  size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point);  // with '.'
  int number_width = p.width() - (p.trailing_minus() ? 1 : 0);
  bool sign_inside = negative && !p.trailing_minus();
  if (p.zero_fill()) {
    // Zeros fill what the fraction and an inside sign leave free: for -42 in @n06_ that is 6 - 0 -
    // 1 = 5, giving 00042 and then -00042.
    int wanted = number_width - static_cast<int>(fraction.size()) - (sign_inside ? 1 : 0);
    if (static_cast<int>(whole.size()) < wanted) whole.insert(0, wanted - whole.size(), '0');
  }
  std::string body = (sign_inside ? "-" : "") + whole + fraction;
  if (p.commas()) {
    std::string grouped = whole;
    // Commas go in from the right, so an insertion does not shift the places still to come:
    // 1234567 gets one at 4, then one at 1, and becomes 1,234,567.
    for (int at = static_cast<int>(grouped.size()) - 3; at > 0; at -= 3) grouped.insert(at, ",");
    std::string with_commas = (sign_inside ? "-" : "") + grouped + fraction;
    // Where the commas make it too wide the number is still shown, without them.
    if (static_cast<int>(with_commas.size()) <= number_width) body = with_commas;
  }
  if (static_cast<int>(body.size()) > number_width) return std::nullopt;
  std::string out(number_width - body.size(), ' ');
  out += body;
  // The extra position is filled for positive numbers too, so that the digits of a column line up.
  if (p.trailing_minus()) out += negative ? '-' : ' ';
  return out;
}

// Typed number: blanks and commas ignored; sign before or after; digits with a point; exponent.
std::optional<double> read_number(std::string_view typed) {
  std::string text;
  for (char c : typed) {
    if (c != ' ' && c != ',') text += c;
  }
  if (text.empty()) return 0.0;
  bool negative = false;
  size_t i = 0;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  // When a leading minus was already taken, a trailing one stays in the text and the end check
  // below refuses it, as in "-12-".
  if (!negative && text.back() == '-') {
    negative = true;
    text.pop_back();
  }
  size_t start = i, digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (is_digit(text[i])) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // A sign or a point alone has no digit and is refused, unlike blank input, which has already
  // returned 0.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    size_t exponent_digits = 0;
    while (j < text.size() && is_digit(text[j])) ++j, ++exponent_digits;
    if (exponent_digits == 0) return std::nullopt;
    i = j;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  // from_chars takes no leading plus, so it starts after the sign. A number beyond the range of a
  // double gives an error and is refused.
  auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + i, value);
  if (ec != std::errc() || ptr != text.data() + i) return std::nullopt;
  return negative ? -value : value;
}

// --- dates -----------------------------------------------------------------------------------

std::string format_date(const Picture& p, int32_t day_number) {
  if (!valid_date(day_number)) return std::string(p.width(), ' ');
  int d = day_of(day_number), m = month_of(day_number), y = year_of(day_number);
  if (p.style() == 4) {
    return pad_right(
        std::string(kMonthNames[m - 1]) + " " + two_digits(d, '0') + ", " + std::to_string(y),
        p.width());
  }
  std::string year = p.style() == 1 ? two_digits(y % 100, '0') : std::to_string(y);
  return two_digits(m, ' ') + "/" + two_digits(d, '0') + "/" + year;
}

// A typed year: two digits (or one) in the hundred years around today, four digits as they are.
std::optional<int> read_year(std::string_view text) {
  int year;
  if (!read_int(text, year)) return std::nullopt;
  if (text.size() <= 2) {
    int current = year_of(today());
    if (current == 0) current = 2000;
    // The window opens 50 years before the current year, and adding 100 before the second modulo
    // keeps the offset in 0..99 when year - base is negative. With 1994 as the current year the
    // base is 1944: 05 gives -1939, remainder -39, offset 61, so 2005; 44 gives 1944 and 43 gives
    // 2043.
    int base = current - 50;
    return base + ((year - base) % 100 + 100) % 100;
  }
  if (text.size() == 4) return year;
  return std::nullopt;
}

// A month written as a name (at least its first three letters), 0 when it is none.
int month_from_name(std::string_view word) {
  // Three letters are enough to tell the twelve names apart; with two, "ma" would fit both March
  // and May.
  if (word.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    std::string_view name = kMonthNames[m];
    // Skipping words longer than the name keeps name[i] in range below.
    if (word.size() > name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < word.size(); ++i) same = same && lower(word[i]) == lower(name[i]);
    if (same) return m + 1;
  }
  return 0;
}

// Splits the text into runs of digits or letters, takes month, day and year from them by position,
// then checks them against the calendar.
std::optional<int32_t> read_date(std::string_view typed) {
  std::string_view text = trim(typed);
  if (text.empty()) return 0;
  std::vector<std::string_view> parts;
  bool separated = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // A run of separators counts as one, so "January 05, 1994" splits into three parts although a
    // comma and a blank stand side by side.
    if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',') {
      separated = true;
      ++i;
      continue;
    }
    size_t start = i;
    bool alpha = !is_digit(c);
    while (i < text.size() && text[i] != '/' && text[i] != '-' && text[i] != '.' &&
           text[i] != ' ' && text[i] != ',') {
      // `alpha` is fixed by the first character of the part, so "5th" and "sep30" are both
      // refused.
      if (is_digit(text[i]) == alpha) return std::nullopt;  // digits and letters mixed
      ++i;
    }
    parts.push_back(text.substr(start, i - start));
  }
  std::string_view month_text, day_text, year_text;
  int month = 0;
  if (!separated) {
    // Without separators the length decides: 010594 splits into 01, 05 and 94, and 01051994 into
    // 01, 05 and 1994.
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    month_text = text.substr(0, 2);
    day_text = text.substr(2, 2);
    year_text = text.substr(4);
  } else {
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    month_text = parts[0];
    day_text = parts[1];
    if (parts.size() == 3) year_text = parts[2];
  }
  if (!month_text.empty() && !is_digit(month_text[0])) {
    month = month_from_name(month_text);
    if (month == 0) return std::nullopt;
  } else if (month_text.size() > 2 || !read_int(month_text, month)) {
    return std::nullopt;
  }
  int day;
  if (day_text.size() > 2 || !read_int(day_text, day)) return std::nullopt;
  int year;
  if (year_text.empty()) {
    year = year_of(today());
    if (year == 0) return std::nullopt;
  } else {
    std::optional<int> y = read_year(year_text);
    if (!y) return std::nullopt;
    year = *y;
  }
  // The year has to be settled first because the length of February depends on it: 2/29 passes for
  // 1996 and fails for 1994.
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(month, year)) return std::nullopt;
  int32_t result = date(day, month, year);
  // A 0 returned from here would mean a blank date, so it is turned into a refusal.
  if (result == 0) return std::nullopt;
  return result;
}

// --- times -----------------------------------------------------------------------------------

std::string format_time(const Picture& p, int32_t time) {
  if (!valid_time(time)) return std::string(p.width(), ' ');
  return two_digits(hour_of(time), p.style() == 1 ? ' ' : '0') + ":" +
         two_digits(minute_of(time), '0');
}

std::optional<int32_t> read_time(std::string_view typed) {
  std::string_view text = trim(typed);
  if (text.empty()) return 0;
  std::string_view hour_text, minute_text;
  size_t sep = text.find_first_of(":.");
  if (sep != std::string_view::npos) {
    hour_text = trim(text.substr(0, sep));
    minute_text = trim(text.substr(sep + 1));
    // Minutes after a separator need both digits, so "9:5" is refused instead of being guessed as
    // 9:05 or 9:50.
    if (minute_text.size() != 2) return std::nullopt;
  } else if (text.size() <= 2) {
    hour_text = text;
    minute_text = "00";
  } else if (text.size() <= 4) {
    // The last two digits are the minutes: 930 splits into 9 and 30, 1745 into 17 and 45.
    hour_text = text.substr(0, text.size() - 2);
    minute_text = text.substr(text.size() - 2);
  } else {
    return std::nullopt;
  }
  int hour, minute;
  if (hour_text.size() > 2 || !read_int(hour_text, hour) || !read_int(minute_text, minute)) {
    return std::nullopt;
  }
  int32_t time = make_time(hour, minute);
  if (time == 0) return std::nullopt;
  return time;
}

int32_t as_time(const Value& value) {
  if (value.is_text()) return time_from_text(value.text());
  double n = value.number();
  // The limit of 1e9 lies within int32_t, which keeps the cast defined; NaN, infinities and larger
  // values become 0. A fraction is cut off.
  return std::isfinite(n) && std::fabs(n) < 1e9 ? static_cast<int32_t>(n) : 0;
}

int32_t as_date(const Value& value) {
  if (value.is_text()) {
    std::string text = value.text();
    // Text laid out by a date picture holds a slash or, for @d4, a comma, so it takes this path
    // and is read back as the same kind of text a user types. What read_date refuses becomes 0.
    if (text.find_first_of("/-.,") != std::string::npos) return read_date(text).value_or(0);
  }
  double n = value.number();
  return std::isfinite(n) && std::fabs(n) < 1e9 ? static_cast<int32_t>(n) : 0;
}

}  // namespace

// Works with two objects: `invalid` keeps width_ at 0, which is what valid() tests, and is
// returned wherever the notation fails, so no half-filled Picture gets out. Both keep the notation
// as given, and the kind letter may be in either case.
Picture Picture::parse(std::string_view text) {
  Picture invalid;
  invalid.notation_ = std::string(text);
  if (text.size() < 3 || text[0] != '@') return invalid;
  Picture p;
  p.notation_ = std::string(text);
  char kind = lower(text[1]);
  std::string_view rest = text.substr(2);
  int n = 0;
  switch (kind) {
    case 's':
      if (!read_int(rest, n) || n < 1 || n > 65535) return invalid;
      p.kind_ = Kind::Text;
      p.width_ = static_cast<uint16_t>(n);
      return p;
    case 'd': {
      static constexpr struct {
        std::string_view notation;
        uint8_t style;
        uint16_t width;
      } kDates[] = {{"1", 1, 8}, {"2", 2, 10}, {"4", 4, 21}};
      for (const auto& d : kDates) {
        if (rest != d.notation) continue;
        p.kind_ = Kind::Date;
        p.style_ = d.style;
        p.width_ = d.width;
        return p;
      }
      return invalid;
    }
    case 't':
      if (rest != "1" && rest != "01") return invalid;
      p.kind_ = Kind::Time;
      p.style_ = rest == "1" ? 1 : 0;
      p.width_ = 5;
      return p;
    case 'n': {
      p.kind_ = Kind::Number;
      size_t i = 0;
      while (i < rest.size() && is_digit(rest[i])) ++i;
      std::string_view width = rest.substr(0, i);
      // A leading 0 is a flag only when more digits follow: 06 means width 6 with zeros, while a
      // bare 0 is taken as the width and refused below.
      if (width.size() > 1 && width[0] == '0') {
        p.zero_fill_ = true;
        width.remove_prefix(1);
      }
      if (!read_int(width, n) || n < 1 || n > 255) return invalid;
      int places = 0;
      if (i < rest.size() && rest[i] == '.') {
        size_t start = ++i;
        while (i < rest.size() && is_digit(rest[i])) ++i;
        // The places must be fewer than the width because the point takes one position itself. A
        // point with no digits after it fails in read_int.
        if (!read_int(rest.substr(start, i - start), places) || places >= n) return invalid;
      }
      // Zero filling turns commas off by itself, so @n06 and @n06_ behave alike. The '_' and '-'
      // marks may follow in either order.
      p.commas_ = !p.zero_fill_;
      for (; i < rest.size(); ++i) {
        if (rest[i] == '_') {
          p.commas_ = false;
        } else if (rest[i] == '-' && !p.trailing_minus_) {
          p.trailing_minus_ = true;
        } else {
          return invalid;
        }
      }
      p.places_ = static_cast<uint8_t>(places);
      // The minus position comes on top of the stated width: @n5- is 6 wide, and layout_number
      // takes that position off again before placing the digits.
      p.width_ = static_cast<uint16_t>(n + (p.trailing_minus_ ? 1 : 0));
      return p;
    }
  }
  return invalid;
}

// A width of 0 gives @s0, which parse refuses, so the result is then not valid().
Picture Picture::text(uint16_t width) { return parse("@s" + std::to_string(width)); }

std::string format(const Picture& picture, const Value& value) {
  if (!picture.valid()) return "";
  switch (picture.kind()) {
    case Picture::Kind::Text:
      return pad_right(value.text().substr(0, picture.width()), picture.width());
    case Picture::Kind::Date:
      return format_date(picture, as_date(value));
    case Picture::Kind::Time:
      return format_time(picture, as_time(value));
    case Picture::Kind::Number: {
      double n = value.number();
      // The whole text is tried as a typed number first, and value.number() stands only when that
      // fails. Blank text reads as 0 here and so shows as a zero, not as blanks.
      if (value.is_text()) n = read_number(value.text()).value_or(n);
      std::optional<std::string> laid = layout_number(picture, n);
      return laid ? *laid : std::string(picture.width(), '#');
    }
  }
  return "";
}

bool parse_input(const Picture& picture, std::string_view typed, Value& out) {
  if (!picture.valid()) return false;
  switch (picture.kind()) {
    case Picture::Kind::Text:
      out = Value(std::string(typed.substr(0, picture.width())));
      return true;
    case Picture::Kind::Date: {
      std::optional<int32_t> d = read_date(typed);
      if (!d) return false;
      out = Value(*d);
      return true;
    }
    case Picture::Kind::Time: {
      std::optional<int32_t> t = read_time(typed);
      if (!t) return false;
      out = Value(*t);
      return true;
    }
    case Picture::Kind::Number: {
      std::optional<double> n = read_number(typed);
      // Laying the number out doubles as the test of whether it fits, after rounding: 99.96 for
      // @n4.1 becomes 100.0, five characters for four positions, and is refused.
      if (!n || !layout_number(picture, *n)) return false;
      out = Value(round_half_away(*n, picture.places()));
      return true;
    }
  }
  return false;
}

namespace {

// Whether a number can be stored into a numeric target as it is (no wrap, no clamp).
bool holds(const Ref& target, double n) {
  switch (target.type) {
    case Type::Byte:
      return n >= 0 && n <= 255;
    case Type::Short:
      return n >= INT16_MIN && n <= INT16_MAX;
    case Type::Long:
      return n >= INT32_MIN && n <= INT32_MAX;
    case Type::Decimal: {
      // The limit is ten to the power of the whole digits. DECIMAL(5,2) has three, so it is 1000;
      // 999.999 rounds to 1000.00 and is refused although its own whole part would fit.
      double limit = 1;
      for (int i = 0; i < target.digits - target.places; ++i) limit *= 10;
      return std::fabs(round_half_away(n, target.places)) < limit;
    }
    default:
      return true;
  }
}

}  // namespace

bool parse_into(const Picture& picture, std::string_view typed, const Ref& target) {
  Value value;
  if (!parse_input(picture, typed, value)) return false;
  if (!value.is_text() && !holds(target, value.number())) return false;
  // A date goes into any text target in the picture's layout, but a number does so only for a
  // Picture target; a String or Group gets the number itself through store.
  bool formatted_text = picture.kind() == Picture::Kind::Date ||
                        (picture.kind() == Picture::Kind::Number && target.type == Type::Picture);
  // A String or Group gets the zero-led form whatever the picture, so 9:30 typed under @t1 is
  // stored as "09:30", a form that time_from_text can read back.
  if (target.is_text() && picture.kind() == Picture::Kind::Time) {
    store(target, target.type == Type::Picture ? format(picture, value)
                                               : time_text(static_cast<int32_t>(value.number())));
  } else if (target.is_text() && formatted_text) {
    store(target, format(picture, value));
  } else {
    store(target, value);
  }
  return true;
}

std::string time_text(int32_t time) {
  // Five blanks match the width of "hh:mm", and time_from_text turns them back into 0.
  if (!valid_time(time)) return "     ";
  return two_digits(hour_of(time), '0') + ":" + two_digits(minute_of(time), '0');
}

int32_t time_from_text(std::string_view text) {
  std::string_view t = trim(text);
  size_t colon = t.find(':');
  // Takes one or two hour digits and exactly two for the minutes: in "9:30" the colon is at 1 and
  // 4 - 1 - 1 = 2. Unlike read_time, it accepts neither a point nor bare digits.
  if (colon == std::string_view::npos || colon == 0 || colon > 2 || t.size() - colon - 1 != 2) {
    return 0;
  }
  int hour, minute;
  if (!read_int(t.substr(0, colon), hour) || !read_int(t.substr(colon + 1), minute)) return 0;
  return make_time(hour, minute);
}

}  // namespace rt
