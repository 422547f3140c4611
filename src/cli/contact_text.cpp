// A contact of the CON buffer as the command line shows it.
#include "cli/contact_text.h"

#include <sstream>

#include "data/con.h"
#include "platform/value/cp437.h"
#include "platform/value/text.h"

namespace cli {

// Turns the fields of the contact now in the CON buffer into UTF-8 text for output, and UTF-8 text
// back into fields. The reading functions go through utf8(), which clips before it converts, so a
// field of blanks comes out empty and needs no test of its own. None of them reads the file: the
// caller must have the contact in the buffer first.
std::string utf8(const std::string& cp437) { return rt::cp437_to_utf8(rt::clip(cp437)); }

void set_text(rt::StrField& field, const std::string& utf8_text) {
  // The text is converted before it is cut: code page 437 has one byte for a character, so the cut
  // counts characters and cannot split a UTF-8 sequence.
  field = rt::utf8_to_cp437(utf8_text).substr(0, field.size());
}

std::string full_name() {
  std::string name;
  const auto add = [&](const std::string& part, const char* after = "") {
    if (part.empty()) return;
    if (!name.empty()) name += ' ';
    name += part + after;
  };
  add(utf8(CON::FIRSTNAME.str()));
  add(utf8(CON::MI.str()), ".");
  add(utf8(CON::LASTNAME.str()));
  add(utf8(CON::SUFFIX.str()));
  return name;
}

std::string email_address() {
  std::istringstream words(utf8(CON::COMMENT.str()));
  for (std::string word; words >> word;) {
    if (word.find('@') == std::string::npos) continue;
    // Strips what mail programs put around an address: "<a@b>," becomes "a@b".
    const size_t first = word.find_first_not_of("<(\"'");
    const size_t last = word.find_last_not_of(">)\"',;.");
    if (first == std::string::npos || last < first) continue;
    word = word.substr(first, last - first + 1);
    const size_t at = word.find('@');
    // An @ at either end of the word is no address; the search goes on with the next word.
    if (at > 0 && at + 1 < word.size()) return word;
  }
  return "";
}

}  // namespace cli
