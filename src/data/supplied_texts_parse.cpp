// Readers of the supplied files' text forms.
#include "data/supplied_texts_parse.h"

namespace data {
namespace {

// Turns the supplied texts into lists and structures, checking each entry against the limits of
// the record field it will fill. Each parser resets its result and hands a callback to
// for_each_line, which passes it trimmed, numbered lines. The first bad line ends the run with
// false and a message carrying its number. Entries read before that line stay in the result, so a
// caller must use it only after true.
constexpr const char* kControlNames[32] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL",
                                           "BS",  "HT",  "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
                                           "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB",
                                           "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // A text with CR LF line ends leaves the CR at the end of each line, so it is dropped here along
  // with the blanks.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Calls `line(number, text)` for every line that is neither blank nor a comment; stops at the
// first that returns false.
template <typename Fn>
bool for_each_line(std::string_view text, Fn line) {
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // The last line may lack a newline. Without this case npos + 1 would wrap to 0, and the same
    // text would be read again without end.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so that the number in a message is the
    // line's real place in the text.
    ++number;
    std::string_view s = trim(raw);
    if (s.empty() || s.front() == '#') continue;
    if (!line(number, s)) return false;
  }
  return true;
}

// Keeps empty parts, so "a||b" gives three with the middle one empty. The parsers can then count
// the parts first and reject an empty one through fits.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  for (;;) {
    size_t at = s.find(sep);
    parts.push_back(trim(s.substr(0, at)));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

// Returns false so that a callback can report and stop the reading in one statement.
bool fail(std::string& error, int line, const std::string& what) {
  error = "line " + std::to_string(line) + ": " + what;
  return false;
}

bool fits(std::string_view s, size_t width) { return !s.empty() && s.size() <= width; }

// The value of a text of one to three decimal digits; -1 for any other text.
int decimal(std::string_view digits) {
  // The limit of three digits keeps the value at 999 or less, so the sum below cannot overflow.
  if (digits.empty() || digits.size() > 3) return -1;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The byte of one bracketed name ("ESC", "27"); -1 when it names none.
int control_code(std::string_view name) {
  // These need names because a plain blank ends the control string in parse_printers and a plain
  // "<" opens a name.
  if (name == "SP") return ' ';
  if (name == "LT") return '<';
  if (name == "DEL") return 127;
  // A name's position in the table is its byte value: ESC is entry 27.
  for (int i = 0; i < 32; ++i)
    if (name == kControlNames[i]) return i;
  int value = decimal(name);
  // A -1 from decimal passes through unchanged, while 256 to 999 become -1 here.
  return value <= 255 ? value : -1;
}

}  // namespace

bool decode_control_string(std::string_view notation, std::string& bytes, std::string& error) {
  bytes.clear();
  for (size_t i = 0; i < notation.size(); ++i) {
    if (notation[i] != '<') {
      bytes += notation[i];
      continue;
    }
    size_t close = notation.find('>', i);
    if (close == std::string_view::npos) {
      error = "unclosed \"<\" in " + std::string(notation);
      return false;
    }
    std::string_view name = notation.substr(i + 1, close - i - 1);
    int code = control_code(name);
    if (code < 0) {
      error = "\"<" + std::string(name) + ">\" names no control character";
      return false;
    }
    bytes += static_cast<char>(code);
    // Continues after the bracket: in "<ESC>E" close is 4, the loop's step makes i 5, and the
    // result is the two bytes 27 and "E".
    i = close;
  }
  return true;
}

bool parse_variables(std::string_view text, std::vector<MergeVariable>& out, std::string& error) {
  out.clear();
  return for_each_line(text, [&](int n, std::string_view s) {
    std::vector<std::string_view> f = split(s, '|');
    if (f.size() != 3) return fail(error, n, "expected group | name | description");
    if (f[0].size() != 1) return fail(error, n, "the group is one letter");
    if (!fits(f[1], 20)) return fail(error, n, "the name must have 1 to 20 characters");
    if (!fits(f[2], 30)) return fail(error, n, "the description must have 1 to 30 characters");
    // Names must differ across all groups, not just within one.
    for (const MergeVariable& v : out)
      if (v.name == f[1])
        return fail(error, n, "variable " + std::string(f[1]) + " is listed twice");
    out.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2])});
    return true;
  });
}

bool parse_printers(std::string_view text, std::vector<PrinterDefinition>& out,
                    std::string& error) {
  out.clear();
  return for_each_line(text, [&](int n, std::string_view s) {
    if (s.front() == '[') {
      // Also rejects a lone "[", so the line has at least two characters when the brackets are cut
      // off below.
      if (s.back() != ']') return fail(error, n, "a printer name ends with \"]\"");
      std::string_view name = trim(s.substr(1, s.size() - 2));
      if (!fits(name, 20)) return fail(error, n, "a printer name has 1 to 20 characters");
      for (const PrinterDefinition& p : out)
        if (p.name == name)
          return fail(error, n, "printer " + std::string(name) + " is listed twice");
      out.push_back({std::string(name), {}});
      return true;
    }
    // Token lines belong to the printer named last; this check guarantees that out.back() exists.
    if (out.empty()) return fail(error, n, "a token line before the first [printer]");
    size_t blank = s.find_first_of(" \t");
    if (blank == std::string_view::npos) return fail(error, n, "expected token and control string");
    std::string_view number = s.substr(0, blank);
    std::string_view rest = trim(s.substr(blank));
    // The notation ends at the first blank, and what follows it on the line is ignored.
    std::string_view notation = rest.substr(0, rest.find_first_of(" \t"));
    int token = decimal(number);
    if (token < 1 || token > 35)
      return fail(error, n, "token " + std::string(number) + " is not 1 to 35");
    std::string bytes, why;
    if (!decode_control_string(notation, bytes, why)) return fail(error, n, why);
    // The widths of PRN::CODE(k). Checking by token number works although code_of_token moves
    // tokens 19 to 23, because they trade places among strings that are all 15 wide.
    size_t width = token <= 2 ? 40 : token <= 23 ? 15 : 20;
    // Counts decoded bytes, not notation: "<ESC>E" is six characters but two bytes.
    if (bytes.empty() || bytes.size() > width)
      return fail(error, n,
                  "the control string of token " + std::to_string(token) + " must have 1 to " +
                      std::to_string(width) + " bytes");
    PrinterDefinition& printer = out.back();
    // An empty string means not given yet, which holds because empty control strings are refused
    // above.
    if (!printer.token[token].empty())
      return fail(error, n, "token " + std::to_string(token) + " is given twice");
    printer.token[token] = bytes;
    return true;
  });
}

bool parse_ports(std::string_view text, std::vector<std::string>& out, std::string& error) {
  out.clear();
  return for_each_line(text, [&](int n, std::string_view s) {
    // The line is already trimmed, so a blank found here lies inside the name.
    if (!fits(s, 4) || s.find_first_of(" \t") != std::string_view::npos)
      return fail(error, n, "a port name has 1 to 4 characters and no blanks");
    for (const std::string& p : out)
      if (p == s) return fail(error, n, "port " + std::string(s) + " is listed twice");
    out.emplace_back(s);
    return true;
  });
}

bool parse_report_config(std::string_view text, ReportConfig& out, std::string& error) {
  // Slots and the default letter that the text does not mention keep the values ReportConfig
  // starts with.
  out = ReportConfig{};
  return for_each_line(text, [&](int n, std::string_view s) {
    if (s.starts_with("default")) {
      std::string_view letter = trim(s.substr(7));
      if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'D')
        return fail(error, n, "the default slot is one of A, B, C, D");
      out.default_slot = letter[0];
      return true;
    }
    std::vector<std::string_view> f = split(s, '|');
    if (f.size() != 3) return fail(error, n, "expected letter | printer | port");
    if (f[0].size() != 1 || f[0][0] < 'A' || f[0][0] > 'D')
      return fail(error, n, "the slot is one of A, B, C, D");
    if (!fits(f[1], 20)) return fail(error, n, "the printer name has 1 to 20 characters");
    if (!fits(f[2], 4)) return fail(error, n, "the port has 1 to 4 characters");
    // The letter gives the index, so C is slot 2. A later line for the same letter replaces the
    // earlier one.
    out.slots[f[0][0] - 'A'] = {std::string(f[1]), std::string(f[2])};
    return true;
  });
}

}  // namespace data
