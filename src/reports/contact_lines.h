// The texts made from the contact in CON's buffer for the listings, labels and envelopes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace reports {

// Reads the zip file record of CON:ZIP into ZIP's buffer; a code not in the zip file (or a
// blank one) leaves city, state and country blank.
void look_up_zip();

// A company stored as "Widget Company;The" turned round at its first semicolon: the part after
// it (up to 35 characters), one blank, the part before it ("The Widget Company").
std::string turned_company(std::string_view company);

// The form of address, first and last name with ", " and the suffix when there is one.
std::string full_name();

// The address on one line of the company listing ("12 Elm St, Suite 4 Springfield IL ...") and
// of the name listing ("12 Elm St, Suite 4, Springfield IL 62701 USA"); needs look_up_zip().
std::string address_line_a();
std::string address_line_b();

// The lines of a label (country always a line) or an envelope (country only when not blank),
// each left-trimmed: name, company turned round, "Attention: " name, addresses, city line,
// country. Needs look_up_zip().
enum class Mailing { kLabel, kEnvelope };
std::vector<std::string> composed_lines(Mailing kind);

// The lines of a notes memo (53 lines of 72) up to the last one that is not blank, trailing
// blanks removed; note_lines() those of the contact's notes.
std::vector<std::string> memo_lines(const std::string& memo);
std::vector<std::string> note_lines();

// Category `n` (1..10): its name in the control record and the contact's code.
std::string category_name(int n);
std::string category_code(int n);

}  // namespace reports
