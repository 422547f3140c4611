// The lines of a letter (see letter_lines.h).
#include "documents/letter_lines.h"

#include "data/cnt.h"
#include "data/con.h"
#include "data/ntc.h"
#include "documents/merge_values.h"
#include "platform/value/text.h"
#include "reports/contact_lines.h"

namespace documents {
namespace {

// Composes the parts of a letter as lists of lines from the record buffers of the contact, the
// sender and the document, which must be loaded beforehand; nothing here changes them. The style
// from letter_style and the contact's ATTENTION flag decide which lines appear and how they are
// indented. The letterhead and the inside address share add_address, while the inside address and
// the continuation heading share name_line.
constexpr int kLineWidth = 72;
// Half of the 72 columns, so these lines start at the middle of the page.
const std::string kModifiedIndent(36, ' ');  // close and signature of the modified style
// "Attention: " is 11 characters long.
const std::string kTitleIndent(11, ' ');     // under the name of "Attention: "

bool is_yes(const rt::Var& v) { return rt::upper(v.clip()) == "Y"; }

// City, ", ", state, " " and the zip code with its extension.
std::string place_line(const Place& place, const rt::Var& zipfour) {
  return rt::clip(place.city + ", " + place.state + " " + zipfour.clip());
}

// Leaves out blank parts, so an address without a second line shows no gap.
void add_if_set(std::vector<std::string>& lines, const std::string& text) {
  if (!text.empty()) lines.push_back(text);
}

// The company, address lines, place line (always) and country of an address.
void add_address(std::vector<std::string>& lines, const rt::Var& company, const rt::Var& address1,
                 const rt::Var& address2, const rt::Var& zip, const rt::Var& zipfour) {
  const Place place = place_of(zip);
  add_if_set(lines, reports::turned_company(company.str()));
  add_if_set(lines, address1.clip());
  add_if_set(lines, address2.clip());
  lines.push_back(place_line(place, zipfour));
  add_if_set(lines, place.country);
}

}  // namespace

LetterStyle letter_style() {
  const std::string style = rt::upper(CNT::CENTER.clip());
  // Only the first letter counts, in either case; a blank setting falls through to block.
  if (style.starts_with('M')) return LetterStyle::kModified;
  if (style.starts_with('A')) return LetterStyle::kAms;
  return LetterStyle::kBlock;
}

std::string name_line(bool courtesy_title) {
  const std::string initial = CON::MI.blank() ? "" : CON::MI.clip() + ".";
  // Without an initial this ends in a blank, which the clip removes before the last name is joined
  // on.
  const std::string first =
      courtesy_title ? rt::clip(CON::MR.clip() + " " + CON::FIRSTNAME.clip() + " " + initial)
                     : rt::clip(CON::FIRSTNAME.clip() + " " + initial);
  const std::string suffix = CON::SUFFIX.blank() ? "" : ", " + CON::SUFFIX.clip();
  // The text is moved left because a missing title or first name leaves a blank in front. First
  // name Ann, initial B, last name Lee and suffix Jr give "Ann B. Lee, Jr".
  return rt::clip(rt::left(rt::clip(first + " " + CON::LASTNAME.clip() + suffix)));
}

std::vector<std::string> letterhead() {
  std::vector<std::string> lines;
  add_address(lines, CNT::COMPANY, CNT::ADDRESS1, CNT::ADDRESS2, CNT::ZIP, CNT::ZIPFOUR);
  lines.push_back("Telephone: " + CNT::TELEPHONE.clip());
  lines.push_back("Facsimile: " + CNT::FAX.clip());
  // Centring comes last so that it covers all lines alike; the clip then drops only the blanks on
  // the right. A line of 20 characters keeps 26 blanks before it.
  for (std::string& line : lines) line = rt::clip(rt::center(line, kLineWidth));
  return lines;
}

std::string salutation_line() {
  const std::string sal = CON::SAL.clip();
  if (sal.empty()) return "";
  const char last = sal.back();
  // "Ms. Lee" becomes "Dear Ms. Lee:", while "Ms. Lee," keeps its comma and gets no colon.
  const std::string mark = last == ',' || last == ':' || last == '-' ? "" : ":";
  return (is_yes(CON::ATTENTION) ? "" : "Dear ") + sal + mark;
}

std::vector<std::string> inside_address(int32_t date) {
  const LetterStyle style = letter_style();
  const bool attention = is_yes(CON::ATTENTION);
  const bool courtesy_title = style != LetterStyle::kAms;
  const std::string dated = long_date(date);
  // The date is followed by three blank lines in every style; only the modified style centres it.
  std::vector<std::string> lines{
      style == LetterStyle::kModified ? rt::clip(rt::center(dated, kLineWidth)) : dated, "", "",
      ""};
  if (!attention) {
    lines.push_back(name_line(courtesy_title));
    add_if_set(lines, CON::TITLE.clip());
    add_if_set(lines, CON::DEPARTMENT.clip());
  }
  add_address(lines, CON::COMPANY, CON::ADDRESS1, CON::ADDRESS2, CON::ZIP, CON::ZIPFOUR);
  if (attention) {
    lines.push_back("");
    lines.push_back("Attention: " + name_line(courtesy_title));
    // In an attention letter the department shares the title's line, so it is printed only when
    // there is a title.
    if (!CON::TITLE.blank()) {
      const std::string department = CON::DEPARTMENT.blank() ? "" : ", " + CON::DEPARTMENT.clip();
      lines.push_back(kTitleIndent + CON::TITLE.clip() + department);
    }
  }
  if (style != LetterStyle::kAms) {
    lines.push_back("");
    // A blank salutation still takes its line, as an empty text.
    lines.push_back(salutation_line());
  }
  return lines;
}

std::vector<std::string> closing_block() {
  if (!is_yes(NTC::PRNCC)) return {};
  const LetterStyle style = letter_style();
  const bool modified = style == LetterStyle::kModified;
  const std::string indent = modified ? kModifiedIndent : "";
  std::vector<std::string> lines;
  // Puts a blank line before each part, so a part that is left out takes its spacing with it.
  const auto paragraph = [&](const std::string& text) {
    lines.push_back("");
    lines.push_back(rt::clip(text));
  };
  if (style != LetterStyle::kAms) paragraph(indent + CNT::SIN.clip());
  if (is_yes(NTC::COMPY_CLOSE))
    paragraph(modified ? indent + rt::upper(CNT::COMPANY.clip()) : CNT::COMPANY.clip());
  // Room for the signature between the close and the typed name.
  lines.insert(lines.end(), 4, "");
  lines.push_back(rt::clip(indent + CNT::NAME.clip()));
  if (!CNT::TITLE.blank()) lines.push_back(indent + CNT::TITLE.clip());
  if (!NTC::INITIALS.blank()) paragraph(NTC::INITIALS.clip());
  const std::string enclosure = rt::upper(NTC::ENCLOSURE.clip());
  // Both blank and "0" mean no enclosure; "M" selects the plural and any other entry the singular.
  if (!enclosure.empty() && enclosure != "0" && style != LetterStyle::kAms)
    paragraph(enclosure == "M" ? "ENCLOSURES" : "ENCLOSURE");
  if (!NTC::MAILING.blank()) paragraph(NTC::MAILING.clip());
  return lines;
}

std::vector<std::string> continuation_heading(int page, int32_t date) {
  std::string addressee;
  if (is_yes(CON::ATTENTION)) {
    // The cut to 32 characters applies to the company alone; the department is put before it in
    // full.
    const std::string company = reports::turned_company(CON::COMPANY.str()).substr(0, 32);
    addressee = CON::DEPARTMENT.blank() ? company : CON::DEPARTMENT.clip() + ", " + company;
  } else {
    // The courtesy title is asked for here in every style, although the first page of an AMS
    // letter omits it.
    addressee = name_line(true);
  }
  return {addressee, "Page " + std::to_string(page), long_date(date), "", ""};
}

}  // namespace documents
