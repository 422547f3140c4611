// The value table of the merge variables (see merge_values.h).
#include "documents/merge_values.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/file_error.h"
#include "data/ntc.h"
#include "data/sch.h"
#include "data/tok.h"
#include "data/zip.h"
#include "documents/text_buffer.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "platform/value/value.h"

namespace documents {
namespace {

// Turns the name found between braces into its text. merge_value searches the printer codes first
// and then the rule table, whose small functions read the contact, document, schedule and control
// buffers when they are called, so those records must be in place beforehand. The place and code
// rules also read the zip and codes files through shared record buffers, which KeptRecord puts
// back. Both look-ups take a missing record as an ordinary result and pass other file errors to
// data::stop_on_file_error.
constexpr int kLineWidth = 72;

// Puts a record buffer back as it was when the look-up that borrows it ends, so that the merge
// leaves the caller's zip code and code records in place.
class KeptRecord {
 public:
  // Copies the record by its length and not as a C string, so zero bytes inside it are kept. The
  // object holds a reference, so the record must outlive it.
  explicit KeptRecord(rt::Record& record) : record_(record), bytes_(record.data(), record.size()) {}
  // Runs after the caller's return value has been built, so a look-up can return fields of the
  // record it read and still leave the old bytes behind.
  ~KeptRecord() { std::memcpy(record_.data(), bytes_.data(), bytes_.size()); }

 private:
  rt::Record& record_;
  std::string bytes_;
};

// The zip only selects the place; the digits printed come from zipfour. City "Austin", state "TX"
// and zipfour "78701" give "Austin, TX 78701".
std::string city_state_zip(const rt::Var& zip, const rt::Var& zipfour) {
  const Place p = place_of(zip);
  return p.city + ", " + p.state + " " + zipfour.clip();
}

// Address lines, each followed by "," when it is not blank, then the city (this part
// left-trimmed), ", ", the state and the zip; the whole left-trimmed.
std::string one_line_address(const rt::Var& address1, const rt::Var& address2, const rt::Var& zip,
                             const rt::Var& zipfour) {
  // Trailing blanks are cut first so that the comma stands right after the text; a blank line
  // yields an empty string.
  const auto with_comma = [](const rt::Var& line) {
    return line.blank() ? line.clip() : line.clip() + ",";
  };
  const Place p = place_of(zip);
  // Blank address lines still leave their separating spaces, and the left trim removes them at the
  // front: with both lines blank, two spaces and "Austin" become "Austin".
  const std::string lines =
      rt::left(with_comma(address1) + " " + with_comma(address2) + " " + p.city);
  return rt::clip(rt::left(lines + ", " + p.state + " " + zipfour.clip()));
}

// A count of 0 means no deadline and gives empty text, not the working date. Otherwise the count
// is added to the control record's date, so date 70000 with 10 days gives the long form of day
// 70010.
std::string deadline_date(const rt::Var& days) {
  if (days.integer() == 0) return "";
  return long_date(static_cast<int32_t>(CNT::DATE.integer() + days.integer()));
}

// The description of a code; the code itself when the codes file does not hold it.
std::string code_description(const rt::Var& code) {
  if (code.blank()) return "";
  // Must stand before the key is set, or the look-up's own key would be saved in place of the
  // caller's record.
  const KeptRecord kept(COD::REC);
  COD::FILE.clear();
  COD::CODE = code;
  COD::FILE.get(COD::KCODE);
  const int error = rt::error_code();
  if (error == rt::kNoError) return COD::DESCRIPTION.clip();
  if (error != rt::kRecordNotFound) data::stop_on_file_error(COD::FILE);
  return code.clip();
}

// An initial "B" goes between the names as "B. "; a blank one adds nothing, so a single space
// parts them. The left trim removes the space that a blank first name would leave in front.
std::string full_name() {
  const std::string initial = CON::MI.blank() ? "" : CON::MI.clip() + ". ";
  return rt::clip(rt::left(CON::FIRSTNAME.clip() + " " + initial + CON::LASTNAME.clip()));
}

using Rule = std::pair<std::string_view, std::function<std::string()>>;

// The table is built at the first call and holds functions, not values, so the same table serves
// one contact after another. Names must match exactly, capitals and spaces included: "Address" is
// the whole address on one line, "Address 1" only its first line. "DL1-Days" gives the stored
// count, "DL1-Date" the date reckoned from it.
const std::vector<Rule>& rules() {
  // clang-format off
  static const std::vector<Rule> table = {
      {"Today",            [] { return long_date(rt::today()); }},
      {"Date",             [] { return long_date(static_cast<int32_t>(CNT::DATE.integer())); }},
      {"DL1-Date",         [] { return deadline_date(NTC::DEAD1); }},
      {"DL1-Days",         [] { return NTC::DEAD1.str(); }},
      {"DL2-Date",         [] { return deadline_date(NTC::DEAD2); }},
      {"DL2-Days",         [] { return NTC::DEAD2.str(); }},
      {"Close",            [] { return std::string("Sincerely"); }},
      {"Sal_Language",     [] { return std::string("Dear"); }},
      {"Subject",          [] { return NTC::SUBJECT.clip(); }},
      {"Remarks",          [] { return NTC::REMARKS.clip(); }},
      {"Management",       [] { return CNT::COMPANY.clip(); }},
      {"Mgt Name",         [] { return CNT::NAME.clip(); }},
      {"Mgt Address 1",    [] { return CNT::ADDRESS1.clip(); }},
      {"Mgt Address 2",    [] { return CNT::ADDRESS2.clip(); }},
      {"Mgt City",         [] { return place_of(CNT::ZIP).city; }},
      {"Mgt City-St-Zip",  [] { return city_state_zip(CNT::ZIP, CNT::ZIPFOUR); }},
      {"Mgt Address",      [] { return one_line_address(CNT::ADDRESS1, CNT::ADDRESS2, CNT::ZIP, CNT::ZIPFOUR); }},
      {"Address",          [] { return one_line_address(CON::ADDRESS1, CON::ADDRESS2, CON::ZIP, CON::ZIPFOUR); }},
      {"Address 1",        [] { return CON::ADDRESS1.clip(); }},
      {"Address 2",        [] { return CON::ADDRESS2.clip(); }},
      {"City",             [] { return place_of(CON::ZIP).city; }},
      {"City-ST-Zip",      [] { return city_state_zip(CON::ZIP, CON::ZIPFOUR); }},
      {"Company",          [] { return company_turned_round(CON::COMPANY.clip()); }},
      {"Title",            [] { return CON::TITLE.clip(); }},
      {"First Name",       [] { return CON::FIRSTNAME.clip(); }},
      {"Last Name",        [] { return CON::LASTNAME.clip(); }},
      {"Name",             [] { return full_name(); }},
      {"Salutation",       [] { return CON::SAL.clip(); }},
      {"Phone",            [] { return CON::PHONE1.clip(); }},
      {"Phone 2",          [] { return CON::PHONE2.clip(); }},
      {"Comment",          [] { return CON::COMMENT.clip(); }},
      {"Amount 1",         [] { return CON::AMOUNT1.str(); }},
      {"Amount 2",         [] { return CON::AMOUNT2.str(); }},
      {"Person",           [] { return code_description(CON::PERSON); }},
      {"Action",           [] { return code_description(CON::ACTION); }},
      {"Notes",            [] { return unwrap(CON::MEMO, kLineWidth); }},
      {"Schedule Comment", [] { return rt::clip(rt::left(SCH::COMMENT.str())); }},
      {"Schedule Notes",   [] { return unwrap(SCH::MEMO, kLineWidth); }},
      {"FF",               [] { return std::string("\f"); }},
  };
  // clang-format on
  return table;
}

// The printer code variables and the numbers of the control tokens they become.
// clang-format off
constexpr std::array<std::pair<std::string_view, int>, 27> kPrinterCodes = {{
    {"SU", 1},  {"FI", 2},  {"PI", 3},  {"EL", 4},  {"Eo", 13}, {"Ex", 14}, {"Bo", 15},
    {"Bx", 16}, {"Io", 17}, {"Ix", 18}, {"DR", 19}, {"LQ", 20}, {"HD", 21}, {"Uo", 22},
    {"Ux", 23}, {"C1", 24}, {"C2", 25}, {"C3", 26}, {"C4", 27}, {"Wo", 28}, {"Wx", 29},
    {"Xo", 30}, {"Xx", 31}, {"Yo", 32}, {"Yx", 33}, {"Zo", 34}, {"Zx", 35},
}};
// clang-format on

}  // namespace

Place place_of(const rt::Var& zip) {
  // A blank zip gives an empty place without touching the file.
  if (zip.blank()) return {};
  const KeptRecord kept(ZIP::REC);
  ZIP::FILE.clear();
  ZIP::ZIP = zip;
  ZIP::FILE.get(ZIP::KZIP);
  const int code = rt::error_code();
  if (code == rt::kRecordNotFound) {
    // An unknown zip is a normal answer here, so the error is cleared and a later check does not
    // take it for its own.
    rt::clear_error();
    return {};
  }
  if (code != rt::kNoError) data::stop_on_file_error(ZIP::FILE);
  return {ZIP::CITY.clip(), ZIP::STATE.clip(), ZIP::COUNTRY.clip()};
}

// Day 0 is answered before formatting; other days lose the picture's blanks on both sides, so that
// the date can stand inside a sentence.
std::string long_date(int32_t day) {
  if (day == 0) return "";
  return rt::clip(rt::left(rt::format(rt::Picture::parse("@d4"), rt::Value(day))));
}

// An empty string and nullopt differ: the first is a known variable without a value and removes
// the braces, the second leaves them in the text. "Bo", for example, is found among the printer
// codes and gives token 15.
std::optional<std::string> merge_value(std::string_view name) {
  for (const auto& [code, token] : kPrinterCodes) {
    if (code == name) return TOK::token(token);
  }
  for (const auto& [variable, value] : rules()) {
    if (variable == name) return value();
  }
  return std::nullopt;
}

// Keep this in step with the rules that read SCH: MRG_DOC compares the item's contact with the
// current one only for the names listed here.
bool is_schedule_variable(std::string_view name) {
  return name == "Schedule Comment" || name == "Schedule Notes";
}

// Only the first semicolon counts, so "A;B;C" gives "B;C A". Text without one is returned as it
// came, untrimmed.
std::string company_turned_round(std::string_view company) {
  const size_t semicolon = company.find(';');
  if (semicolon == std::string_view::npos) return std::string(company);
  return rt::clip(rt::left(std::string(company.substr(semicolon + 1)) + " " +
                           std::string(company.substr(0, semicolon))));
}

}  // namespace documents
