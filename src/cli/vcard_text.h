// The text of vCards (RFC 6350 for 4.0, RFC 2426 for 3.0): content lines folded at 75 octets,
// values escaped, and cards read back with the line number of each content line. It knows no
// contact fields (vcard_contact.h maps those).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

// A value with backslash, comma, semicolon and line ends escaped (\\ \, \; \n).
std::string escape_value(std::string_view value);
// The components of a structured value split at `separator` where it is not escaped, each
// unescaped (\n and \N give a line end, \x gives x).
std::vector<std::string> split_value(std::string_view value, char separator);

// The components of a structured value split at `separator` where it is not escaped, still
// escaped: for values whose components are lists in turn (N, ADR).
std::vector<std::string> split_escaped(std::string_view value, char separator);
// A whole value unescaped, as split_value() unescapes each component.
std::string unescape_value(std::string_view value);

// One content line as written: `line` (UTF-8, without its line end) folded after every 75
// octets (never inside a UTF-8 character) with CR LF and a blank, and ended by CR LF.
std::string fold_line(std::string_view line);

struct ContentLine {
  size_t line = 0;   // the number of the physical line it starts on, from 1
  std::string name;  // upper case, without its group: "TEL"
  std::vector<std::pair<std::string, std::string>> params;  // names upper case, values as given
  std::string value;                                        // still escaped

  // The values of parameter `name` (TYPE=work,voice and TYPE=work;TYPE=voice alike), lower
  // case; a vCard 2.1 style bare parameter (TEL;WORK;FAX) counts as a TYPE.
  std::vector<std::string> types() const;
  std::string param(std::string_view name) const;  // "" when absent
};

struct Card {
  size_t line = 0;  // where BEGIN:VCARD stands
  std::vector<ContentLine> lines;
  std::string error;  // why the card cannot be read ("line 7: no colon"), "" when it can
};

// The cards of a file's text: lines may end in CR LF or LF and are unfolded first; a byte-order
// mark is passed over. Text outside BEGIN:VCARD ... END:VCARD is ignored. A card with a line
// that is no content line, without END:VCARD or with a VERSION other than 3.0 and 4.0 has its
// `error` set; the others are whole.
std::vector<Card> read_cards(std::string_view text);

}  // namespace cli
