// The texts made from a contact for the listings, labels and envelopes.
#include "reports/contact_lines.h"

#include <array>

#include "data/cnt.h"
#include "data/con.h"
#include "data/zip.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace reports {
namespace {

constexpr size_t kNoteWidth = 72;  // the notes are 53 lines of 72

std::string clipped(const rt::Field& f) { return rt::clip(f.str()); }
bool blank(const rt::Field& f) { return clipped(f).empty(); }

// Joins the texts that are not empty with `separator`.
std::string joined(std::initializer_list<std::string> parts, std::string_view separator = " ") {
  std::string out;
  for (const std::string& p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += separator;
    out += p;
  }
  return out;
}

std::string left_trimmed(std::string_view text) { return rt::clip(rt::left(text)); }

}  // namespace

// The buffer is cleared first for the blank code, and again after a failed read because the key
// itself was put into it. The error is cleared, so an unknown code is no failure to the caller.
void look_up_zip() {
  ZIP::REC.clear();
  if (blank(CON::ZIP)) return;
  ZIP::ZIP = CON::ZIP.str();
  ZIP::FILE.get(ZIP::KZIP);
  if (rt::error_code() != 0) {
    ZIP::REC.clear();
    rt::clear_error();
  }
}

// In "Widget Company;The" the semicolon is at 14, so "The" is taken from 15 and "Widget Company"
// goes after it. With nothing behind the semicolon, the trim removes the joining blank.
std::string turned_company(std::string_view company) {
  const std::string text = rt::clip(company);
  const size_t semicolon = text.find(';');
  if (semicolon == std::string::npos) return text;
  const std::string after = rt::clip(text.substr(semicolon + 1, 35));
  return left_trimmed(after + " " + text.substr(0, semicolon));
}

std::string full_name() {
  std::string name = joined({clipped(CON::MR), clipped(CON::FIRSTNAME), clipped(CON::LASTNAME)});
  if (!blank(CON::SUFFIX)) name += ", " + clipped(CON::SUFFIX);
  return name;
}

// The comma belongs to the first address and is added only when there is one; joined() then drops
// blank parts, so they leave no double blanks.
std::string address_line_a() {
  std::string first = clipped(CON::ADDRESS1);
  if (!first.empty()) first += ",";
  return left_trimmed(joined({first, clipped(CON::ADDRESS2), clipped(ZIP::CITY),
                              clipped(ZIP::STATE), clipped(CON::ZIPFOUR), clipped(ZIP::COUNTRY)}));
}

std::string address_line_b() {
  std::string line = clipped(CON::ADDRESS1);
  if (!line.empty()) line += ", ";
  line += clipped(CON::ADDRESS2) + ", " + clipped(ZIP::CITY) + " " + clipped(ZIP::STATE) + " " +
          clipped(CON::ZIPFOUR) + " " + clipped(ZIP::COUNTRY);
  return left_trimmed(line);
}

// With ATTENTION set to "Y" in either case, the company comes first and the name follows it as
// "Attention: "; otherwise the name leads. A blank last name drops the name line in both layouts.
std::vector<std::string> composed_lines(Mailing kind) {
  std::vector<std::string> lines;
  const bool attention = rt::upper(clipped(CON::ATTENTION)) == "Y";
  const bool named = !blank(CON::LASTNAME);
  if (!attention && named) lines.push_back(full_name());
  if (!blank(CON::COMPANY)) lines.push_back(turned_company(CON::COMPANY.str()));
  if (attention && named) lines.push_back("Attention: " + full_name());
  if (!blank(CON::ADDRESS1)) lines.push_back(clipped(CON::ADDRESS1));
  if (!blank(CON::ADDRESS2)) lines.push_back(clipped(CON::ADDRESS2));
  // Added without a test, so the city line is there even when the zip look-up found nothing.
  lines.push_back(clipped(ZIP::CITY) + " " + ZIP::STATE.str() + "  " + clipped(CON::ZIPFOUR));
  if (kind == Mailing::kLabel || !blank(ZIP::COUNTRY)) lines.push_back(clipped(ZIP::COUNTRY));
  // Trimming comes last because a blank city would otherwise leave the line starting with a blank.
  for (std::string& line : lines) line = left_trimmed(line);
  return lines;
}

// Cuts at fixed steps: 150 characters give pieces at 0, 72 and 144, the last of 6. Blank lines
// between others are kept, so the notes hold their layout.
std::vector<std::string> memo_lines(const std::string& memo) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < memo.size(); at += kNoteWidth) {
    std::string line = memo.substr(at, kNoteWidth);
    // The rest of this piece is dropped, and the next still starts at the following multiple of
    // 72, not right after the line end.
    const size_t end = line.find_first_of("\r\n");  // a line end ends the line early
    if (end != std::string::npos) line.resize(end);
    lines.push_back(rt::clip(line));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::vector<std::string> note_lines() { return memo_lines(CON::MEMO); }

// Reads CNT's buffer, so the control record must have been read before. A number outside 1 to 10
// makes at() throw.
std::string category_name(int n) {
  static const std::array<rt::Field*, 10> names = {&CNT::C1, &CNT::C2, &CNT::C3, &CNT::C4,
                                                   &CNT::C5, &CNT::C6, &CNT::C7, &CNT::C8,
                                                   &CNT::C9, &CNT::C10};
  return clipped(*names.at(n - 1));
}

// Takes the code from the contact now in CON's buffer; at() throws for a number outside 1 to 10.
std::string category_code(int n) {
  static const std::array<rt::Field*, 10> codes = {&CON::C1, &CON::C2, &CON::C3, &CON::C4,
                                                   &CON::C5, &CON::C6, &CON::C7, &CON::C8,
                                                   &CON::C9, &CON::C10};
  return clipped(*codes.at(n - 1));
}

}  // namespace reports
