// Writing and reading the lines of the exchange file.
#include "exchange/ascii_format.h"

#include <algorithm>

namespace exchange {
namespace {

// Converts between 22 field texts and one line of the exchange file, and between amounts in whole
// hundredths and their text. Reading is looser than writing: parse_line also takes unquoted values
// and doubled quotes, which format_line does not produce. Nothing is kept between calls, so they
// may come in any order.
constexpr int64_t kLargestAmount = 9'999'999;  // DECIMAL(7,2) in hundredths

std::string_view trim_right(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string format_line(const ExchangeLine& values) {
  std::string out;
  out.reserve(256);
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    for (char c : trim_right(values[i])) out += c == '"' ? ' ' : c;
    out += '"';
  }
  out += "\r\n";
  return out;
}

ExchangeLine parse_line(std::string_view line) {
  ExchangeLine values;
  parse_line(line, &values);
  return values;
}

void parse_line(std::string_view line, ExchangeLine* values) {
  const size_t size = line.size();
  size_t at = 0;
  for (std::string& value : *values) {
    value.clear();
    // `at` passes `size` only once a value has run to the end of the line. After a closing comma
    // it equals `size`, and one more empty value is read.
    if (at > size) continue;  // the line ended: the rest stay empty
    size_t start = at;
    while (start < size && line[start] == ' ') ++start;
    const bool quoted = start < size && line[start] == '"';
    const char stop = quoted ? '"' : ',';
    // An unquoted value starts at `at`, not at `start`, so its leading blanks are kept: `a, b`
    // gives "a" and " b".
    size_t i = quoted ? start + 1 : at;
    size_t run = i;  // the start of the characters not yet taken into the value
    const auto take = [&](size_t end) {
      if (value.size() < kMaxValueChars) {
        value.append(line.data() + run, std::min(end - run, kMaxValueChars - value.size()));
      }
    };
    for (; i < size; ++i) {
      const char c = line[i];
      // In `"a""b"` the first quote of the pair is at 2: take(3) adds `a"`, `run` moves to 4, and
      // the value ends as `a"b`. This test must come before the one for `stop`, or the pair would
      // close the value.
      if (c == '"' && i + 1 < size && line[i + 1] == '"') {  // one quote of the two
        take(i + 1);
        run = ++i + 1;
      } else if (c == stop) {
        break;
      }
    }
    // Also reached when no `stop` was found: a quote left open takes the rest of the line, commas
    // included.
    take(i);
    if (quoted) {  // past the closing quote: ignored up to the comma
      while (i < size && line[i] != ',') ++i;
    }
    at = i + 1;
  }
}

std::string amount_text(int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negated as unsigned, because the smallest int64_t has no positive counterpart.
  const uint64_t units = negative ? 0 - static_cast<uint64_t>(hundredths) : hundredths;
  std::string text = (negative ? "-" : "") + std::to_string(units / 100);
  // 1250 gives "12.5", 1205 gives "12.05" and 1200 gives "12".
  if (const uint64_t cents = units % 100; cents != 0) {
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    if (cents % 10 != 0) text += static_cast<char>('0' + cents % 10);
  }
  return text;
}

std::optional<int64_t> parse_amount(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t units = 0;
  int places = -1;  // decimals after the point, -1 before it
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Tested before the digit is added, so `units` stays below 100,000,000 and cannot overflow
      // however long the text is. A third decimal is refused even when it is 0.
      if (places == 2 || units > kLargestAmount) return std::nullopt;
      units = units * 10 + (c - '0');
      if (places >= 0) ++places;
    } else if (c == '.' && places < 0) {
      places = 0;
    } else if (c == ',' && places < 0) {
      continue;
    } else if (c == ' ') {
      break;
    } else {
      return std::nullopt;
    }
  }
  for (; i < text.size(); ++i) {
    if (text[i] != ' ') return std::nullopt;
  }
  // Scales to hundredths: "12.5" arrives as 125 with one place and becomes 1250; "12" is
  // multiplied twice, to 1200.
  for (int p = places < 0 ? 0 : places; p < 2; ++p) units *= 10;
  // The loop tests only the value before each digit, and scaling comes after it: "100000" passes
  // there but is 10,000,000 here.
  if (units > kLargestAmount) return std::nullopt;
  return negative ? -units : units;
}

}  // namespace exchange
