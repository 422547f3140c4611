// Writing and reading the lines of the exchange file.
#include "exchange/ascii_format.h"

namespace exchange {
namespace {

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
  size_t at = 0;
  for (std::string& value : values) {
    if (at > line.size()) break;  // the line ended: the rest stay empty
    size_t start = at;
    while (start < line.size() && line[start] == ' ') ++start;
    const bool quoted = start < line.size() && line[start] == '"';
    size_t i = quoted ? start + 1 : at;
    for (; i < line.size(); ++i) {
      const char c = line[i];
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        ++i;
      } else if (quoted ? c == '"' : c == ',') {
        break;
      }
      if (value.size() < kMaxValueChars) value += c;
    }
    if (quoted) {  // past the closing quote: ignored up to the comma
      while (i < line.size() && line[i] != ',') ++i;
    }
    at = i + 1;
  }
  return values;
}

std::string amount_text(int64_t hundredths) {
  const bool negative = hundredths < 0;
  const uint64_t units = negative ? 0 - static_cast<uint64_t>(hundredths) : hundredths;
  std::string text = (negative ? "-" : "") + std::to_string(units / 100);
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
  for (int p = places < 0 ? 0 : places; p < 2; ++p) units *= 10;
  if (units > kLargestAmount) return std::nullopt;
  return negative ? -units : units;
}

}  // namespace exchange
