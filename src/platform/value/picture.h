// Display pictures: how a value is shown in a field of fixed width and how typed text is read back.
//
// Pictures:
//   @sN     text, left-aligned, cut or blank-padded to N.
//   @d1     mm/dd/yy (8), @d2 mm/dd/yyyy (10): the month's leading zero shows as a blank.
//   @d4     "Month dd, yyyy", left-aligned in 21 ("January 05, 1994").
//   @t1     hh:mm (5) with the hour's leading zero shown as a blank; @t01 with the zero.
//   @nW     whole number right-aligned in W with thousands commas (counted in W).
//   @nW_    without commas;  @n0W_  W digits with leading zeros.
//   @nW.D   D places after a point (W counts the point and commas); @nW.D_ without commas.
//   @nW-    as @nW plus one position at the right: '-' for a negative value, else blank (W+1 wide).
// Formatting gives exactly width() characters:
//   - a number whose commas would not fit is shown without them (@n5 shows 12345 as "12345",
//     @n8 shows 9999999 as " 9999999"); a number whose digits do not fit even so shows as
//     width() '#' characters;
//   - a negative number in a picture without a '-' position shows a '-' just before its first
//     digit (before the zeros of @n0W_) when that still fits, else the '#' characters;
//   - numbers are rounded half away from zero to the picture's places; a value that rounds to zero
//     shows without a sign; zero shows as a single 0 (0.0 for one place) at the right;
//   - a date 0 (or no valid date) and a time 0 (or no valid time) show as blanks;
//   - date and time pictures read a number as a day or time number; a text given to a time picture
//     is the stored text form "hh:mm" (or "h:mm") of a time field, shown in the picture's layout
//     (a blank or unreadable text shows blank); a text given to a date picture with a separator
//     in it is read as a typed date, else as a day number; a text given to a number picture is
//     read as a typed number ("1,234", "12-"), else by its leading number. So text already
//     formatted by a picture shows again as it was.
// Reading typed text (parse_input) accepts:
//   - dates: month, day and year separated by '/', '-', '.' or blanks (m/d/yy, mm/dd/yyyy, 1-5-94
//     ...), or digits only: mmddyy or mmddyyyy (6 or 8 digits); month and day alone mean the
//     current year; a two-digit year is taken in the hundred years around today (from 50 years
//     before this year to 49 after), four digits as they are (1801..2099). The month may also be
//     written as its name or its first three or more letters ("January 05, 1994", "sep 30 2026",
//     the @d4 layout). The month and day must exist (2/30 is refused). Blank input is no date (0).
//   - times: h, hh, h:mm, hh:mm (':' or '.' as separator), or digits hmm, hhmm; hour 0..23 and
//     minutes 0..59. Blank input is no time (0).
//   - numbers: blanks and commas are ignored; an optional '-' before the digits or (any numeric
//     picture) after them; digits with an optional point; an optional exponent (e or E). The value
//     is rounded to the picture's places and refused when it would not fit the picture. Blank
//     input is 0.
//   - text: anything, cut to the width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/value/field.h"
#include "platform/value/value.h"

namespace rt {

class Picture {
 public:
  enum class Kind : uint8_t { Text, Date, Time, Number };

  // A picture from its notation ("@s20", "@n9.2", ...). A malformed text gives a picture whose
  // valid() is false: it formats as an empty text and accepts no input.
  static Picture parse(std::string_view text);
  // A text picture of `width` characters (@sN).
  static Picture text(uint16_t width);

  bool valid() const { return width_ > 0; }
  Kind kind() const { return kind_; }
  uint16_t width() const { return width_; }
  // Number pictures: only digits, '.', '-', 'e' and 'E' may be typed. Date and time pictures are
  // not numeric in this sense (they take their separators).
  bool numeric() const { return kind_ == Kind::Number; }

  // Date pictures: 1, 2 or 4. Time pictures: 1 (blank for the hour's leading zero) or 0 (@t01).
  int style() const { return style_; }
  // Number pictures.
  int places() const { return places_; }
  bool commas() const { return commas_; }
  bool zero_fill() const { return zero_fill_; }
  bool trailing_minus() const { return trailing_minus_; }

  // The notation it was parsed from.
  const std::string& notation() const { return notation_; }

 private:
  Kind kind_ = Kind::Text;
  uint16_t width_ = 0;
  uint8_t style_ = 0;
  uint8_t places_ = 0;
  bool commas_ = false;
  bool zero_fill_ = false;
  bool trailing_minus_ = false;
  std::string notation_;
};

// `value` shown with the picture: exactly picture.width() characters (see the top of this file).
std::string format(const Picture& picture, const Value& value);
// Reads typed text for the picture. On success sets `out` (a text for text pictures, else a number:
// a day number, a time number or the value) and returns true; on failure returns false and leaves
// `out` as it was.
bool parse_input(const Picture& picture, std::string_view typed, Value& out);
// Reads typed text and stores it into `target`:
//   - a time picture gives a text target (a time field kept as text) the form "hh:mm" with the
//     hour's zero, blank for no time, and a numeric target the time number;
//   - a picture-text target receives the picture's own formatting; a text target of a date
//     picture too;
//   - every other target receives the value through store().
// False (target untouched) when the text is refused or its number does not fit a numeric target
// (more than a BYTE, SHORT or LONG holds, or more whole digits than a DECIMAL has): typed input is
// never wrapped or clamped.
bool parse_into(const Picture& picture, std::string_view typed, const Ref& target);
// The text form "hh:mm" of a time number (blanks for no time), as time fields store it.
std::string time_text(int32_t time);
// The time number of a stored text "hh:mm" or "h:mm" (leading blanks allowed); 0 when blank or
// unreadable.
int32_t time_from_text(std::string_view text);

}  // namespace rt
