// The text of vCards: folding, escaping and content lines.
#include "cli/vcard_text.h"

#include <algorithm>

namespace cli {
namespace {

// Builds vCard text from values and reads vCard text back into cards. read_cards() works in two
// passes: it joins physical lines into logical ones, then parses each and adds it to the card that
// is open. Values stay escaped on the card, because only the caller knows whether one is plain
// text, a list or a structure of lists, and so which of the split or unescape functions fits. An
// error is kept on its own card, so reading goes on with the next one.
constexpr size_t kFoldOctets = 75;

// Only ASCII letters change, so the bytes of UTF-8 characters pass through and the locale plays no
// part.
std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// In UTF-8, each byte of a character after its first has 10 as its top two bits.
bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Splits `text` at `separator` outside double quotes.
std::vector<std::string_view> split_unquoted(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == separator && !quoted) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The rest is added even when empty, so there is at least one part and parse_content_line() may
  // use head[0] unchecked.
  parts.push_back(text.substr(start));
  return parts;
}

std::string unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

// `line` as a content line: [group "."] name *(";" param) ":" value. False when it is none.
bool parse_content_line(std::string_view line, ContentLine* out) {
  // A colon inside quotes belongs to a parameter: ADR;LABEL="a:b":x is cut before x, not after a.
  bool quoted = false;
  size_t colon = std::string_view::npos;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == ':' && !quoted) {
      colon = i;
      break;
    }
  }
  if (colon == std::string_view::npos) return false;
  const std::vector<std::string_view> head = split_unquoted(line.substr(0, colon), ';');
  std::string_view name = head[0];
  // The group ends at the last dot: item1.TEL gives TEL.
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
    name.remove_prefix(dot + 1);
  if (name.empty() || name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                             "0123456789-") != std::string_view::npos) {
    return false;
  }
  out->name = upper(name);
  out->params.clear();
  for (size_t i = 1; i < head.size(); ++i) {
    const size_t equals = head[i].find('=');
    if (equals == std::string_view::npos) {
      // TEL;WORK;FAX becomes two TYPE parameters, WORK and FAX, which types() then finds like any
      // others.
      out->params.emplace_back("TYPE", std::string(head[i]));
    } else {
      out->params.emplace_back(upper(head[i].substr(0, equals)),
                               std::string(head[i].substr(equals + 1)));
    }
  }
  out->value = std::string(line.substr(colon + 1));
  return true;
}

}  // namespace

std::string escape_value(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '\\' || c == ',' || c == ';') {
      out += '\\';
      out += c;
    } else if (c == '\r') {
      // CR LF is one line end, so its LF is skipped and a single \n is written.
      if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::vector<std::string> split_value(std::string_view value, char separator) {
  // Starting with one empty part makes an empty value give one empty component, and "a;" give "a"
  // and an empty one.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash at the very end has nothing to escape and is kept as a plain character.
    if (c == '\\' && i + 1 < value.size()) {
      const char next = value[++i];
      parts.back() += next == 'n' || next == 'N' ? '\n' : next;
    } else if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::vector<std::string> split_escaped(std::string_view value, char separator) {
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      // The backslash and its character are copied as a pair, so an escaped separator never
      // splits: a\,b,c at the comma gives a\,b and c.
      parts.back() += value.substr(i++, 2);
    } else if (value[i] == separator) {
      parts.emplace_back();
    } else {
      parts.back() += value[i];
    }
  }
  return parts;
}

std::string unescape_value(std::string_view value) { return split_value(value, '\0')[0]; }

std::string fold_line(std::string_view line) {
  std::string out;
  size_t width = 0;  // octets on the physical line so far
  for (size_t i = 0; i < line.size(); ++i) {
    // A character's bytes stay on one line: fold before a lead byte that would not fit whole.
    size_t length = 1;
    while (i + length < line.size() && continuation_byte(line[i + length])) ++length;
    // With 74 octets on the line, a two-byte character would make 76, so it moves whole to the
    // next line.
    if (width + length > kFoldOctets) {
      out += "\r\n ";
      // The blank that marks the continuation counts too, which leaves 74 octets for text.
      width = 1;
    }
    out.append(line.substr(i, length));
    width += length;
    i += length - 1;
  }
  return out + "\r\n";
}

std::vector<std::string> ContentLine::types() const {
  std::vector<std::string> out;
  for (const auto& [name, value] : params) {
    if (name != "TYPE") continue;
    // The quotes must go first: in TYPE="work,voice" the comma would otherwise count as quoted and
    // not split.
    const std::string values = unquoted(value);  // the parts below are views into it
    for (std::string_view part : split_unquoted(values, ',')) out.push_back(lower(part));
  }
  return out;
}

std::string ContentLine::param(std::string_view name) const {
  // The first match wins, and `name` must be upper case, as parameter names are stored that way.
  for (const auto& [n, v] : params) {
    if (n == name) return unquoted(v);
  }
  return "";
}

std::vector<Card> read_cards(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  // Unfolded logical lines with the number of the physical line each starts on.
  std::vector<std::pair<size_t, std::string>> logical;
  size_t number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    // Without a final line end this goes one past the size, which still ends the loop.
    at = end + 1;
    if (!logical.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t')) {
      // Only the first blank or tab is fold marking; further ones belong to the value. Joining
      // bytes also mends a character that was folded in its middle.
      logical.back().second.append(line.substr(1));
    } else {
      logical.emplace_back(number, std::string(line));
    }
  }

  std::vector<Card> cards;
  bool inside = false;
  for (const auto& [at, line] : logical) {
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    ContentLine content;
    content.line = at;
    const bool parsed = parse_content_line(line, &content);
    if (!inside) {
      if (parsed && content.name == "BEGIN" && upper(content.value) == "VCARD") {
        cards.emplace_back().line = at;
        inside = true;
      }
      continue;
    }
    Card& card = cards.back();
    if (!parsed) {
      // The first error is kept, and reading goes on so that END:VCARD is still seen and the next
      // card starts properly.
      if (card.error.empty()) card.error = "line " + std::to_string(at) + " is no vCard line";
      continue;
    }
    if (content.name == "END" && upper(content.value) == "VCARD") {
      inside = false;
      continue;
    }
    if (content.name == "BEGIN" && upper(content.value) == "VCARD") {
      // The card before lacks its end: it is reported, and this one read.
      card.error = "line " + std::to_string(card.line) + ": card without END:VCARD";
      // Adding a card may move the vector's elements, so `card` must not be used after this.
      cards.emplace_back().line = at;
      continue;
    }
    if (content.name == "VERSION" && content.value != "3.0" && content.value != "4.0" &&
        card.error.empty()) {
      card.error = "line " + std::to_string(at) + ": vCard version " + content.value +
                   " is not read (3.0 and 4.0 are)";
    }
    card.lines.push_back(std::move(content));
  }
  if (inside && cards.back().error.empty()) {
    cards.back().error = "line " + std::to_string(cards.back().line) + ": card without END:VCARD";
  }
  return cards;
}

}  // namespace cli
