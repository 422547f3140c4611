// Reading the text format of the shipped help messages.
#include "ui/help/shipped_messages.h"

#include <cctype>

#include "platform/value/cp437.h"

namespace help {
namespace {

// Turns the text of the shipped messages into records in one pass over its lines. parse_messages
// skips comments, gathers text lines in a body and hands each header to parse_header; the next
// header, or the end of the text, closes the message under way and moves the body into the last
// record. Widths are checked after conversion to code page 437, so they count one-byte characters
// and not UTF-8 bytes. The first fault stops the reading.
constexpr size_t kProcWidth = 12;
constexpr size_t kLabelWidth = 18;
constexpr size_t kLineWidths[3] = {79, 79, 77};

std::string trim_right(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\r' || s[end - 1] == '\t')) --end;
  return std::string(s.substr(0, end));
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters: toupper is undefined for the negative values a plain char
  // can hold.
  c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A header "[PROC/Label] AA"; false (with `error`) when the line starts with '[' but is malformed.
bool parse_header(const std::string& line, ShippedMessage* m, std::string* error) {
  const size_t close = line.find(']');
  const size_t slash = line.find('/');
  if (close == std::string::npos || slash == std::string::npos || slash > close) {
    *error = "a header must read [PROCEDURE/Label]";
    return false;
  }
  // The first slash divides the names, so only a label may contain another one. "[ABC/Top]" has
  // its slash at 4 and its bracket at 8, giving "ABC" and "Top".
  m->proc = rt::utf8_to_cp437(line.substr(1, slash - 1));
  m->label = rt::utf8_to_cp437(line.substr(slash + 1, close - slash - 1));
  if (m->proc.size() > kProcWidth) {
    *error = "the procedure name is longer than 12 characters";
    return false;
  }
  if (m->label.size() > kLabelWidth) {
    *error = "the label is longer than 18 characters";
    return false;
  }
  if (m->proc.empty() && m->label.empty()) {
    *error = "a message needs a procedure name or a label";
    return false;
  }
  std::string rest = line.substr(close + 1);
  // When nothing but the header is there, the search gives npos and erase empties the string; the
  // message then keeps its default colours.
  rest.erase(0, rest.find_first_not_of(' '));
  if (rest.empty()) return true;
  if (rest.size() != 2 || hex_digit(rest[0]) < 0 || hex_digit(rest[1]) < 0 ||
      hex_digit(rest[0]) > 7) {
    *error = "the colours must be two hexadecimal digits, background 0 to 7 first";
    return false;
  }
  // "4E" gives 4 * 16 + 14 = 78, the background in the high half.
  m->attr = static_cast<uint8_t>(hex_digit(rest[0]) * 16 + hex_digit(rest[1]));
  return true;
}

}  // namespace

bool parse_messages(std::string_view text, std::vector<ShippedMessage>* out, std::string* error) {
  out->clear();
  bool in_message = false;
  std::vector<std::string> body;
  int header_line = 0;
  // Closes the message under way: drops trailing blank lines and checks the widths.
  auto finish = [&]() -> bool {
    if (!in_message) return true;
    while (!body.empty() && body.back().empty()) body.pop_back();
    // This check also keeps the loop below inside kLineWidths and the record's three lines.
    if (body.size() > 3) {
      *error = "line " + std::to_string(header_line) + ": a message has at most three lines";
      return false;
    }
    for (size_t i = 0; i < body.size(); ++i) {
      if (body[i].size() > kLineWidths[i]) {
        *error = "line " + std::to_string(header_line + 1 + static_cast<int>(i)) + ": line " +
                 std::to_string(i + 1) + " of a message has at most " +
                 std::to_string(kLineWidths[i]) + " characters";
        return false;
      }
      out->back().lines[i] = body[i];
    }
    body.clear();
    return true;
  };

  int number = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = trim_right(text.substr(pos, end - pos));
    pos = end + 1;
    ++number;
    if (!line.empty() && line[0] == '#') continue;
    if (!line.empty() && line[0] == '[') {
      // The finished body goes into out->back(), so this must run before the new message is
      // pushed.
      if (!finish()) return false;
      ShippedMessage m;
      if (!parse_header(line, &m, error)) {
        *error = "line " + std::to_string(number) + ": " + *error;
        return false;
      }
      out->push_back(std::move(m));
      in_message = true;
      header_line = number;
      continue;
    }
    if (!in_message) {
      if (line.empty()) continue;
      *error = "line " + std::to_string(number) + ": text before the first [PROCEDURE/Label]";
      return false;
    }
    // Blank lines are kept here, since one between two text lines holds its place; finish drops
    // those at the end.
    body.push_back(rt::utf8_to_cp437(line));
  }
  // No header follows the last message, so it is closed here.
  return finish();
}

}  // namespace help
