// Writing and reading the lines of the exchange file.
#include "exchange/ascii_format.h"

#include <algorithm>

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
  parse_line(line, &values);
  return values;
}

void parse_line(std::string_view line, ExchangeLine* values) {
  size_t at = 0;
  for (std::string& value : *values) {
    value.clear();
    if (at > line.size()) continue;  // the line ended: the rest stay empty
    size_t start = at;
    while (start < line.size() && line[start] == ' ') ++start;
    const bool quoted = start < line.size() && line[start] == '"';
    size_t i = quoted ? start + 1 : at;
    for (;;) {
      // A run up to the next character that ends the value or may be a doubled quote.
      const size_t stop = std::min(line.find(quoted ? '"' : ',', i), line.find('"', i));
      const size_t end = stop == line.npos ? line.size() : stop;
      if (value.size() < kMaxValueChars) {
        value.append(line.substr(i, std::min(end - i, kMaxValueChars - value.size())));
      }
      i = end;
      if (i >= line.size()) break;
      if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        if (value.size() < kMaxValueChars) value += '"';
        i += 2;
      } else if (quoted ? line[i] == '"' : line[i] == ',') {
        break;
      } else {  // a lone quote inside an unquoted value belongs to it
        if (value.size() < kMaxValueChars) value += '"';
        ++i;
      }
    }
    if (quoted) {  // past the closing quote: ignored up to the comma
      const size_t comma = line.find(',', i);
      i = comma == line.npos ? line.size() : comma;
    }
    at = i + 1;
  }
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
