// The contact listings: each is a description of its page and sections, printed by one run.
#include "reports/listings.h"

#include <string>
#include <vector>

#include "data/cnt.h"
#include "data/con.h"
#include "data/tok.h"
#include "data/zip.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "reports/contact_lines.h"
#include "reports/report_run.h"
#include "ui/browse/tag_set.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kNotice = "Ordyle contact listing: for the use of the addressee only";

std::string clipped(const rt::Field& f) { return rt::clip(f.str()); }
std::string dashes(int width) { return std::string(static_cast<size_t>(width), '-'); }

// The page header's date: "December 22, 2026".
std::string today_text() { return rt::clip(rt::format(rt::Value(rt::today()), "@d4")); }

// Where the page number goes in a page header.
struct PagePlace {
  int row;
  int column;
};

// What differs between the four listings; print_listing does the rest. `company` is called only
// when company_lines is set and may otherwise be nullptr. A notes_column above 0 prints the notes
// from their second line on, so the contact's section must show the first one itself.
struct Listing {
  const char* procedure;
  int page_length;
  Lines (*header)(const std::string& date);  // the page header without its page number
  PagePlace page;
  Lines footer;
  bool company_lines;             // a line with the company when it changes
  Lines (*company)();             // that line
  Lines (*contact)();             // the contact's section
  int notes_column;               // where the further lines of the notes go; 0: not printed
  Lines (*total)(int64_t count);  // nullptr: no total
};

// --- the sections --------------------------------------------------------------------------

Lines token_line(bool with_t4) {
  std::string line;
  place(line, 1, TOK::T1.str());
  place(line, 4, TOK::T5.str());
  if (with_t4) place(line, 6, TOK::T4.str());
  return {line};
}

// token_row counts from 1 and must not exceed `lines`; the notice always takes the second line, so
// a footer needs at least two.
Lines footer(int lines, int token_row, bool with_t6) {
  Lines out(static_cast<size_t>(lines));
  out[1] = kNotice;
  if (with_t6) place(out[token_row - 1], 1, TOK::T6.str());
  place(out[token_row - 1], 4, TOK::T2.str());
  return out;
}

// The categories in two lines: odd numbers on the first, even on the second. `at` holds, per
// pair of categories, the columns of the number, the name and the code (0: the code is not shown).
struct CategoryColumns {
  int number, name, code;
};
void place_categories(Lines& lines, size_t first_line, const CategoryColumns (&at)[5],
                      int ten_column) {
  for (int pair = 0; pair < 5; ++pair) {
    for (int even = 0; even < 2; ++even) {
      // Pair 0 gives categories 1 and 2, pair 4 gives 9 and 10, so both numbers of a pair share
      // their columns, one above the other.
      const int n = pair * 2 + 1 + even;
      std::string& line = lines[first_line + static_cast<size_t>(even)];
      // The two digits of 10 may need to start further left than the 9 above: in the name listing
      // 9 stands at column 109 and 10 at 108, which keeps column 110 free before the name at 111.
      place(line, n == 10 ? ten_column : at[pair].number, std::to_string(n));
      place(line, at[pair].name, category_name(n), 15);
      if (at[pair].code != 0) place(line, at[pair].code, category_code(n), 6);
    }
  }
}

std::string first_note() {
  const Lines notes = note_lines();
  return notes.empty() ? "" : notes.front();
}

// Each phone takes 23 columns from its label: a label at 109 has its colon at 116 and the number
// in 117 to 131, the last column of the company listing. Moving a label moves the right edge with
// it.
void place_phones(std::string& line, int label1, int label2) {
  place(line, label1, CON::PMT_PH1.str(), 6);
  place(line, label1 + 7, ":");
  place(line, label1 + 8, CON::PHONE1.str(), 15);
  place(line, label2, CON::PMT_PH2.str(), 6);
  place(line, label2 + 7, ":");
  place(line, label2 + 8, CON::PHONE2.str(), 15);
}

std::string last_first() { return clipped(CON::LASTNAME) + ", " + clipped(CON::FIRSTNAME); }
std::string last_first_company() {
  const std::string company = clipped(CON::COMPANY);
  return last_first() + (company.empty() ? "" : ": " + company);
}

// Company listing.
Lines company_header(const std::string& date) {
  // The token line comes first and the resize adds blank lines below it. The title's row must
  // agree with the listing's PagePlace, which counts from 1: out[4] is row 5, where the number at
  // column 129 follows "Page" at 124 to 127.
  Lines out = token_line(false);
  out.resize(6);
  place(out[4], 1, "Company Listing");
  place(out[4], 56, date, 21);
  place(out[4], 124, "Page");
  out[5] = dashes(131);
  return out;
}
Lines company_line() {
  std::string line;
  place(line, 1, CON::COMPANY.str(), 35);
  place_phones(line, 84, 109);
  return {line};
}
Lines company_contact() {
  Lines out(6);
  // Built up part by part so that missing ones leave no stray marks: with all but the suffix given
  // it reads "First M. Last (Sal)", and without an initial or salutation the full stop and the
  // brackets go too.
  std::string name = clipped(CON::FIRSTNAME);
  if (!clipped(CON::MI).empty()) name += " " + clipped(CON::MI) + ".";
  name = rt::clip(rt::left(name + " " + clipped(CON::LASTNAME) + " " + clipped(CON::SUFFIX)));
  if (!clipped(CON::SAL).empty()) name += " (" + clipped(CON::SAL) + ")";
  place(out[0], 5, name, 60);
  place(out[1], 13, address_line_a(), 60);
  place(out[2], 13, CON::COMMENT.str(), 60);
  // Code column 0 in the fourth pair leaves out the codes of categories 7 and 8; their names run
  // from 91 to 105, and the last pair starts at 107.
  static constexpr CategoryColumns at[5] = {
      {13, 15, 31}, {39, 41, 57}, {64, 66, 82}, {89, 91, 0}, {107, 110, 126}};
  place_categories(out, 3, at, 107);
  place(out[5], 15, first_note(), 72);
  return out;
}
Lines company_total(int64_t count) {
  std::string line;
  place(line, 1, "Total Records");
  place(line, 15, with_thousands(count, 6));
  return {dashes(131), line, dashes(131)};
}

// Name listing.
Lines name_header(const std::string& date) {
  Lines out = token_line(false);
  out.resize(8);
  place(out[6], 1, "Name Listing");
  place(out[6], 50, date, 21);
  place(out[6], 125, "Page");
  out[7] = dashes(132);
  return out;
}
Lines name_contact() {
  Lines out(6);
  place(out[0], 1, last_first_company(), 59);
  place_phones(out[0], 83, 110);
  place(out[1], 8, address_line_b(), 72);
  place(out[2], 8, CON::COMMENT.str(), 60);
  static constexpr CategoryColumns at[5] = {
      {8, 10, 26}, {33, 35, 51}, {58, 60, 76}, {83, 85, 101}, {109, 111, 127}};
  place_categories(out, 3, at, 108);
  place(out[5], 9, first_note(), 72);
  return out;
}
Lines name_total(int64_t count) {
  std::string line;
  place(line, 7, "Number of Records");
  // Right-aligned in columns 25 to 29, so that counts of different length end at the same place.
  place(line, 25, rt::right(std::to_string(count), 5));
  return {dashes(132), line, dashes(132)};
}

// Telephone listings.
Lines telephone_header(const char* title, int column, const std::string& date) {
  Lines out = token_line(true);
  out.resize(6);
  place(out[2], column, title);
  place(out[4], 1, date);
  place(out[4], 66, "Page");
  out[5] = dashes(73);
  return out;
}
Lines company_telephone_header(const std::string& date) {
  return telephone_header("Company Telephone Listing", 29, date);
}
Lines name_telephone_header(const std::string& date) {
  return telephone_header("Name Telephone Listing", 30, date);
}
Lines telephone_company_line() {
  std::string line;
  place(line, 1, CON::COMPANY.str(), 35);
  return {line};
}
// The name must end before the first phone at column 43: from column 5 with width 37 it ends at
// 41, from column 1 with width 40 at 40. Phones are right-aligned in 15 columns, the second ending
// at 73, the width of the header's dashes.
Lines telephone_contact(int name_column, const std::string& name, int name_width) {
  Lines out(3);
  place(out[0], name_column, name, name_width);
  place(out[0], 43, rt::right(clipped(CON::PHONE1), 15));
  place(out[0], 59, rt::right(clipped(CON::PHONE2), 15));
  std::string address = clipped(CON::ADDRESS1) + ", " + clipped(CON::ADDRESS2);
  place(out[1], 5, address, 40);
  place(out[1], 49, ZIP::COUNTRY.str(), 25);
  place(out[2], 5, clipped(ZIP::CITY) + " " + clipped(ZIP::STATE) + " " + clipped(CON::ZIPFOUR),
        69);
  return out;
}
Lines company_telephone_contact() { return telephone_contact(5, last_first(), 37); }
Lines name_telephone_contact() { return telephone_contact(1, last_first_company(), 40); }

// clang-format off
const Listing kCompanyListing{"CONCOMR",   55, company_header,           {5, 129}, footer(5, 5, true),
                              true,  company_line,           company_contact,           15, company_total};
// With company_lines false the nullptr for the company line is never called.
const Listing kNameListing{"CONNAMR",      54, name_header,              {7, 130}, footer(4, 4, false),
                           false, nullptr,                   name_contact,              9,  name_total};
// Notes column 0 keeps the notes out of the telephone listings, and the nullptr total leaves out
// the closing count.
const Listing kCompanyPhones{"CONCOMTR",   56, company_telephone_header, {5, 71},  footer(4, 4, false),
                             true,  telephone_company_line, company_telephone_contact, 0,  nullptr};
const Listing kNamePhones{"CONNAMTR",      56, name_telephone_header,    {5, 71},  footer(3, 3, false),
                          false, nullptr,                   name_telephone_contact,    0,  nullptr};
// clang-format on

// --- the run --------------------------------------------------------------------------------

rt::Section section(Lines lines) { return rt::Section(0, std::move(lines), false); }

// Sorts the tag set back by record pointer and empties it.
void release_tags() {
  ctx::TAG_SET.sort(ctx::by_pointer);
  ctx::TAG_SET.free();
}

void print_listing(const Listing& listing) {
  ReportRun run(listing.procedure, {&CON::FILE, &ZIP::FILE, &CNT::FILE, &TOK::FILE}, true);
  // Read before the header is built, since the header functions take their token line from TOK's
  // buffer.
  TOK::FILE.get(1);
  CNT::FILE.get(1);
  rt::clear_error();  // a missing token or control record prints blanks
  // Built after `run` because its page field refers to the run's own page number. Header and
  // footer are handed to open() by address and have to last as long as the run prints.
  rt::Section header(
      0, listing.header(today_text()), false,
      {rt::SectionField::shown(listing.page.row, listing.page.column, run.page_ref(), "@n3")});
  const rt::Section footer = section(listing.footer);
  run.open({.page_length = listing.page_length, .header = &header, .footer = &footer});

  ctx::TAG_SET.sort(ctx::in_browse_order);
  // The loop walks a copy, so release_tags() can empty the set on a cancel while the loop is still
  // open.
  const std::vector<ctx::TagEntry> tags(ctx::TAG_SET.begin(), ctx::TAG_SET.end());
  int64_t printed = 0;
  std::string previous_company;
  for (const ctx::TagEntry& tag : tags) {
    // A cancel still restores and empties the tag set, but prints no total and skips run.finish().
    if (run.cancelled()) {
      release_tags();
      return;
    }
    CON::FILE.get(tag.pointer);
    if (rt::error_code() != 0) {
      rt::clear_error();
      // An unreadable contact is neither counted nor taken as the previous company, so the heading
      // logic goes on as if it had not been tagged.
      continue;
    }
    // Must follow the contact's read and come before its section, which prints fields from ZIP's
    // buffer.
    look_up_zip();
    const std::string company = clipped(CON::COMPANY);
    // Compares neighbours only: companies A, A, B give two heading lines, but A, B, A give three,
    // so the grouping rests on the browse order. As the previous company starts as "", contacts
    // without a company at the top get no heading.
    if (listing.company_lines && company != previous_company) {
      run.print(section(listing.company()));
    }
    previous_company = company;
    run.print(section(listing.contact()));
    if (listing.notes_column != 0) {
      const Lines notes = note_lines();
      // Starts at 1 because the contact's section has already printed the first note line. Each
      // further line is a section of its own.
      for (size_t i = 1; i < notes.size(); ++i) {
        std::string line;
        place(line, listing.notes_column, notes[i], 72);
        run.print(section({line}));
      }
    }
    ++printed;
  }
  if (listing.total) run.print(section(listing.total(printed)));
  release_tags();
  run.finish();
}

}  // namespace
}  // namespace reports

void CONCOMR() { reports::print_listing(reports::kCompanyListing); }
void CONNAMR() { reports::print_listing(reports::kNameListing); }
void CONCOMTR() { reports::print_listing(reports::kCompanyPhones); }
void CONNAMTR() { reports::print_listing(reports::kNamePhones); }
