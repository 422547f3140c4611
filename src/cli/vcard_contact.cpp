// Contacts as vCards and back.
#include "cli/vcard_contact.h"

#include <array>
#include <vector>

#include "cli/contact_text.h"
#include "cli/memo_lines.h"
#include "cli/session.h"
#include "cli/stable_uid.h"
#include "data/con.h"
#include "data/zip.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"

namespace cli {
namespace {

// Phone labels and the vCard TYPE each stands for; other labels travel in X-ORDYLE-LABEL. A
// TEL of several types takes the label of the first type found here: the kind of line (fax,
// cell ...) says more than the place (work, home), which says more than "voice".
struct PhoneType {
  const char* label;
  const char* type;
};
// clang-format off
constexpr std::array<PhoneType, 8> kPhoneTypes = {{
    {"Fax",    "fax"},
    {"Cell",   "cell"},
    {"Mobile", "cell"},
    {"Pager",  "pager"},
    {"Text",   "text"},
    {"Home",   "home"},
    {"Work",   "work"},
    {"Voice",  "voice"},
}};
// clang-format on

const char* type_of_label(const std::string& label) {
  // "Cell" and "Mobile" both give "cell", and phone_line() then writes no label of its own, so
  // "Mobile" comes back from an import as "Cell".
  for (const PhoneType& p : kPhoneTypes) {
    if (rt::same_ignoring_case(label, p.label)) return p.type;
  }
  return nullptr;
}

// The label for a TEL's TYPE values, "Voice" when none names one.
std::string label_of_types(const std::vector<std::string>& types) {
  // The table is the outer loop, so its order decides and not the card's: types "home" and "fax"
  // give "Fax".
  for (const PhoneType& p : kPhoneTypes) {
    for (const std::string& type : types) {
      if (type == p.type) return p.label;
    }
  }
  return "Voice";
}

// The value must be escaped already. Callers append the results back to back, so the line end has
// to come from fold_line.
std::string line(const std::string& name, const std::string& value) {
  return fold_line(name + ":" + value);
}

std::string escaped(const rt::StrField& field) { return escape_value(utf8(field.str())); }

// The zip code's place: "" when the file is not open or does not know the code.
struct Place {
  std::string city, state, country;
};
Place place_of_zip() {
  Place place;
  // Works on the current contact and leaves the ZIP record buffer changed. The file is optional:
  // without it the address goes out with empty city, state and country.
  if (!ZIP::FILE.is_open() || CON::ZIP.blank()) return place;
  ZIP::FILE.clear();
  ZIP::ZIP = CON::ZIP.str();
  ZIP::FILE.get(ZIP::KZIP);
  if (rt::error_code() == rt::kNoError) {
    place = {utf8(ZIP::CITY.str()), utf8(ZIP::STATE.str()), utf8(ZIP::COUNTRY.str())};
  }
  // An unknown code is an ordinary case; its error must not reach the caller's next check.
  rt::clear_error();
  return place;
}

std::string phone_line(const rt::StrField& label, const rt::StrField& number) {
  const std::string text = utf8(label.str());
  const char* type = type_of_label(text);
  // "Fax" gives TYPE=fax alone; a label outside the table, say "Office", gives TYPE=voice plus
  // X-ORDYLE-LABEL, from which fill_phones() restores it.
  std::string params = ";VALUE=text;TYPE=" + std::string(type ? type : "voice");
  if (!type && !text.empty()) params += ";X-ORDYLE-LABEL=\"" + text + "\"";
  return line("TEL" + params, escaped(number));
}

// The pointer leads into card.lines and is good only while the card is unchanged; nullptr means
// the card has no such line.
const ContentLine* first(const Card& card, const char* name) {
  for (const ContentLine& l : card.lines) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

// The ADR to keep: the first marked work or preferred, else the first.
const ContentLine* address_of(const Card& card) {
  // Remembers the first ADR as the fallback, while a marked one further down returns at once.
  const ContentLine* chosen = nullptr;
  for (const ContentLine& l : card.lines) {
    if (l.name != "ADR") continue;
    if (!chosen) chosen = &l;
    for (const std::string& t : l.types()) {
      if (t == "work" || t == "pref") return &l;
    }
    if (!l.param("PREF").empty()) return &l;
  }
  return chosen;
}

// Cards may leave out trailing components, so a missing one reads as empty.
std::string component(const std::vector<std::string>& parts, size_t i) {
  return i < parts.size() ? parts[i] : "";
}

void fill_name(const Card& card) {
  if (const ContentLine* n = first(card, "N")) {
    // Split before unescaping, so that an escaped semicolon stays inside its component. The order
    // is last name, first name, middle name, prefix, suffix.
    const std::vector<std::string> parts = split_escaped(n->value, ';');
    set_text(CON::LASTNAME, unescape_value(component(parts, 0)));
    // A component may list several values separated by commas; only the first is kept. The [0]
    // needs split_value to return at least one value even for an empty component.
    set_text(CON::FIRSTNAME, split_value(component(parts, 1), ',')[0]);
    set_text(CON::MI, split_value(component(parts, 2), ',')[0]);
    set_text(CON::MR, split_value(component(parts, 3), ',')[0]);
    set_text(CON::SUFFIX, split_value(component(parts, 4), ',')[0]);
  }
  if (!CON::LASTNAME.blank() || !CON::FIRSTNAME.blank()) return;
  // A formatted name only: its last word is the last name.
  if (const ContentLine* fn = first(card, "FN")) {
    const std::string name = rt::clip(unescape_value(fn->value));
    const size_t blank = name.rfind(' ');
    // "Ann Mary Lee" gives last name "Lee" and first name "Ann Mary"; a single word becomes the
    // last name.
    set_text(CON::LASTNAME, blank == std::string::npos ? name : name.substr(blank + 1));
    if (blank != std::string::npos) set_text(CON::FIRSTNAME, name.substr(0, blank));
  }
}

void fill_address(const Card& card) {
  const ContentLine* adr = address_of(card);
  if (!adr) return;
  // post office box; extended address; street; locality; region; postal code; country
  const std::vector<std::string> parts = split_escaped(adr->value, ';');
  // Box, extended address and street are flattened into one list of non-blank lines, split at
  // commas and line feeds. "PO Box 5;;1 Main St" gives two lines; from a third on they are
  // dropped.
  std::vector<std::string> lines;
  for (size_t i : {size_t{0}, size_t{1}, size_t{2}}) {
    for (std::string part : split_value(component(parts, i), ',')) {
      for (size_t at = 0; at <= part.size();) {
        size_t end = part.find('\n', at);
        if (end == std::string::npos) end = part.size();
        const std::string piece = rt::clip(part.substr(at, end - at));
        if (!piece.empty()) lines.push_back(piece);
        at = end + 1;
      }
    }
  }
  if (!lines.empty()) set_text(CON::ADDRESS1, lines[0]);
  if (lines.size() > 1) set_text(CON::ADDRESS2, lines[1]);
  // Locality, region and country are not read: the record keeps only the code, and place_of_zip()
  // looks the rest up again on export.
  std::string code = unescape_value(component(parts, 5));
  std::erase(code, ' ');
  // What exceeds the ZIP field goes to FOUR without its dash: were the field five long,
  // "12345-6789" would give "12345" and "6789".
  set_text(CON::ZIP, code.substr(0, CON::ZIP.size()));
  if (code.size() > CON::ZIP.size()) {
    std::string four = code.substr(CON::ZIP.size());
    if (!four.empty() && four[0] == '-') four.erase(0, 1);
    set_text(CON::FOUR, four);
  }
}

void fill_phones(const Card& card) {
  int filled = 0;
  for (const ContentLine& l : card.lines) {
    // The record has two phone slots, filled in card order; further TEL lines are passed over.
    if (l.name != "TEL" || filled == 2) continue;
    std::string number = unescape_value(l.value);
    if (number.starts_with("tel:")) number.erase(0, 4);
    std::string label = l.param("X-ORDYLE-LABEL");
    if (label.empty()) label = label_of_types(l.types());
    set_text(filled == 0 ? CON::PMT_PH1 : CON::PMT_PH2, label);
    set_text(filled == 0 ? CON::PHONE1 : CON::PHONE2, number);
    ++filled;
  }
}

void fill_codes(const Card& card) {
  std::array<rt::StrField*, 10> codes = {&CON::C1, &CON::C2, &CON::C3, &CON::C4, &CON::C5,
                                         &CON::C6, &CON::C7, &CON::C8, &CON::C9, &CON::C10};
  size_t next = 0;
  for (const ContentLine& l : card.lines) {
    if (l.name != "CATEGORIES") continue;
    for (const std::string& code : split_value(l.value, ',')) {
      // The slot advances only for a code that is not blank, so the codes close up from C1. Those
      // after the tenth are dropped.
      if (next < codes.size() && !rt::clip(code).empty()) set_text(*codes[next++], rt::clip(code));
    }
  }
}

}  // namespace

// Reads the current CON record, which the caller must have loaded, and the set number from
// open_session().
std::string contact_vcard() {
  std::string card = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
  // The set number is part of the key, so contact 42 of set 1 and contact 42 of set 2 get
  // different UIDs.
  card += line("UID", "urn:uuid:" + stable_uid("contact/" + std::to_string(session_set()) + "/" +
                                               std::to_string(CON::NUMBER.integer())));
  std::string name = full_name();
  // FN is written in any case, so a contact without a person's name goes out under its company.
  if (name.empty()) name = utf8(CON::COMPANY.str());
  card += line("FN", escape_value(name));
  card += line("N", escaped(CON::LASTNAME) + ";" + escaped(CON::FIRSTNAME) + ";" +
                        escaped(CON::MI) + ";" + escaped(CON::MR) + ";" + escaped(CON::SUFFIX));
  if (!CON::COMPANY.blank() || !CON::DEPARTMENT.blank()) {
    card += line("ORG", escaped(CON::COMPANY) +
                            (CON::DEPARTMENT.blank() ? "" : ";" + escaped(CON::DEPARTMENT)));
  }
  if (!CON::TITLE.blank()) card += line("TITLE", escaped(CON::TITLE));
  if (!CON::ADDRESS.blank()) {
    const Place place = place_of_zip();
    std::string street = utf8(CON::ADDRESS1.str());
    const std::string second = utf8(CON::ADDRESS2.str());
    // The two address lines travel as one street value with a line feed between them, which
    // fill_address() takes apart again.
    if (!second.empty()) street += (street.empty() ? "" : "\n") + second;
    std::string code = utf8(CON::ZIP.str());
    if (!CON::FOUR.blank()) code += "-" + utf8(CON::FOUR.str());
    // The two leading semicolons leave the post office box and the extended address empty.
    card += line("ADR;TYPE=work", ";;" + escape_value(street) + ";" + escape_value(place.city) +
                                      ";" + escape_value(place.state) + ";" + escape_value(code) +
                                      ";" + escape_value(place.country));
  }
  if (!CON::PHONE1.blank()) card += phone_line(CON::PMT_PH1, CON::PHONE1);
  if (!CON::PHONE2.blank()) card += phone_line(CON::PMT_PH2, CON::PHONE2);
  const std::string address = email_address();
  if (!address.empty()) card += line("EMAIL", escape_value(address));
  // The comment line travels whole unless it is the address alone.
  if (!CON::COMMENT.blank() && utf8(CON::COMMENT.str()) != address) {
    card += line("X-ORDYLE-COMMENT", escaped(CON::COMMENT));
  }
  if (const std::string notes = memo_to_text(CON::MEMO); !notes.empty()) {
    card += line("NOTE", escape_value(notes));
  }
  std::string codes;
  for (const rt::StrField* code : {&CON::C1, &CON::C2, &CON::C3, &CON::C4, &CON::C5, &CON::C6,
                                   &CON::C7, &CON::C8, &CON::C9, &CON::C10}) {
    // Each code is escaped by itself and joined with a bare comma, so a comma inside a code is not
    // taken for a separator.
    if (!code->blank()) codes += (codes.empty() ? "" : ",") + escaped(*code);
  }
  if (!codes.empty()) card += line("CATEGORIES", codes);
  return card + "END:VCARD\r\n";
}

bool card_to_contact(const Card& card, std::string* error) {
  // Starts from an empty record, so that fields the card lacks do not keep the previous contact's
  // values. This function only fills the fields; storing the record is left to the caller.
  CON::FILE.clear();
  fill_name(card);
  if (const ContentLine* org = first(card, "ORG")) {
    const std::vector<std::string> parts = split_value(org->value, ';');
    set_text(CON::COMPANY, component(parts, 0));
    set_text(CON::DEPARTMENT, component(parts, 1));
  }
  // Checked once both the name and the organisation were tried, since either is enough. On false
  // the record is left partly filled.
  if (CON::LASTNAME.blank() && CON::FIRSTNAME.blank() && CON::COMPANY.blank()) {
    *error = "line " + std::to_string(card.line) + ": card without a name or organisation";
    return false;
  }
  if (const ContentLine* title = first(card, "TITLE"))
    set_text(CON::TITLE, unescape_value(title->value));
  fill_address(card);
  fill_phones(card);
  // The private line comes first because it holds the whole comment, of which EMAIL may be only a
  // part. Without it, the address itself becomes the comment.
  if (const ContentLine* comment = first(card, "X-ORDYLE-COMMENT")) {
    set_text(CON::COMMENT, unescape_value(comment->value));
  } else if (const ContentLine* email = first(card, "EMAIL")) {
    set_text(CON::COMMENT, unescape_value(email->value));
  }
  if (const ContentLine* note = first(card, "NOTE")) {
    // The divisor has to equal the line width used by text_to_memo(), so that the result fits the
    // field: a size of 720 would allow 10 lines.
    CON::MEMO = text_to_memo(unescape_value(note->value), CON::MEMO_SIZE / 72);
  }
  fill_codes(card);
  return true;
}

}  // namespace cli
