// The lines a letter is made of, from the document (NTC), the contact (CON) and the sender
// (CNT) in their record buffers: the letterhead, the inside address with the salutation, the
// closing block and the heading of a continuation page. Each line is the text of one body line
// (at most 72 characters, trailing blanks removed); blank lines are empty texts.
#pragma once

#include <string>
#include <vector>

namespace documents {

// CNT:CENTER's first letter: "M" modified, "A" AMS, anything else block.
enum class LetterStyle { kBlock, kModified, kAms };
LetterStyle letter_style();

// The contact's name: courtesy title (when asked), first name, middle initial and ".", last
// name and ", " + suffix, single blanks between the parts that are there.
std::string name_line(bool courtesy_title);

// The sender's letterhead, each line centred in 72 columns: company, the two address lines, the
// place line, the country, "Telephone: " and "Facsimile: ".
std::vector<std::string> letterhead();

// The long date, the inside address (or the company and address first and then "Attention: "
// for an attention letter) and, unless the style is AMS, a blank line and the salutation.
// `date` is the working date the letter carries.
std::vector<std::string> inside_address(int32_t date);

// "Dear " + salutation with its closing mark (":" unless it ends with ",", ":" or "-"); for an
// attention letter the salutation alone with its mark; empty for a blank salutation.
std::string salutation_line();

// The complimentary close, the company signing, the signatory and title, the typist's initials,
// the enclosure and the mailing notation; nothing when the document prints no closing block.
std::vector<std::string> closing_block();

// The heading of page `page` of a letter: the name line (the department and company of an
// attention letter), "Page " + page, the long date, then 2 blank lines.
std::vector<std::string> continuation_heading(int page, int32_t date);

}  // namespace documents
