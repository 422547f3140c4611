// CONPROR: how the contacts are spread over the codes of the ten categories.
#include "reports/conpror.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/tok.h"
#include "platform/value/clock.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/code_description.h"
#include "reports/contact_lines.h"
#include "reports/report_run.h"
#include "reports/report_title.h"
#include "ui/registry/registry.h"
#include "ui/shared/message.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kNotice = "Ordyle contact profile: counts of the codes of every contact";
constexpr int kCategories = 10;

// Each call of add raises exactly one of the two counters, so their sum is the number of codes
// counted.
struct Counts {
  int64_t flagged = 0;
  int64_t not_flagged = 0;
  void add(bool is_flagged) { ++(is_flagged ? flagged : not_flagged); }
};

// The counts per category (1..10) and upper-cased code, and per category.
struct Profile {
  // The pair key sorts by category number first and code second. print_profile relies on that
  // order to find where a group ends.
  std::map<std::pair<int, std::string>, Counts> codes;
  // One element more than there are categories, so that the number 1 to 10 is the index; element 0
  // stays unused.
  std::array<Counts, kCategories + 1> categories{};
};

// The working date, today (and kept as the working date) when none is set.
int32_t working_date() {
  CNT::FILE.get(1);
  if (rt::error_code() != 0) {
    rt::clear_error();
    return rt::today();
  }
  if (CNT::DATE.integer() == 0) {
    CNT::DATE = rt::Value(rt::today());
    // Reached only when the control record was read, so put rewrites that record; with no record,
    // today is returned and nothing is stored.
    CNT::FILE.put();
    data::stop_on_file_error(CNT::FILE);
  }
  return static_cast<int32_t>(CNT::DATE.integer());
}

// Reads every contact in record order; false when the user cancelled.
bool count_contacts(ReportRun& run, Profile& profile) {
  CON::FILE.set_start();
  CON::FILE.request_cache(CON::BY_NUMBER, 0);
  for (;;) {
    // Asked before each read, so a long scan can be stopped between two contacts. This way out
    // releases the cache too.
    if (run.cancelled()) {
      CON::FILE.release_cache();
      return false;
    }
    CON::FILE.next();
    if (rt::error_code() != 0) break;
    const bool flagged = CON::NFLAG.integer() != 0;
    // A contact counts once in each category where it has a code: with codes in C1 and C4 it adds
    // to two groups, and with none it adds nothing.
    for (int n = 1; n <= kCategories; ++n) {
      const std::string code = rt::upper(category_code(n));
      if (code.empty()) continue;
      // A code seen for the first time gets an entry with both counters at zero, then the one for
      // this contact's flag goes up.
      profile.codes[{n, code}].add(flagged);
      profile.categories[static_cast<size_t>(n)].add(flagged);
    }
  }
  CON::FILE.release_cache();
  // Running out of records is the normal end of the loop; another error goes to the file error
  // handler. The test must come before clear_error, which wipes the code.
  if (rt::error_code() != rt::kRecordNotAvailable) data::stop_on_file_error(CON::FILE);
  rt::clear_error();
  return true;
}

// Ten lines, those not filled staying blank. The page number is not set here: CONPROR adds it as a
// section field at row 6, column 78, beside the word "Page" in out[5].
Lines header_lines(const std::string& title, int32_t date) {
  Lines out(10);
  place(out[0], 1, TOK::T1.str());
  place(out[0], 4, TOK::T4.str());
  place(out[2], 30, "CONTACT PROFILE REPORT");
  place(out[3], 26, rt::center(rt::clip(rt::format(rt::Value(date), "@d4")), 30));
  place(out[5], 1, title, 71);
  place(out[5], 73, "Page");
  out[6] = std::string(80, '-');
  place(out[7], 49, "Flagged");
  place(out[7], 64, "Not Flagged");
  place(out[8], 13, "Code");
  place(out[8], 20, "Description");
  place(out[8], 48, "Number");
  place(out[8], 55, "Percent");
  place(out[8], 65, "Number");
  place(out[8], 72, "Percent");
  return out;
}

rt::Section section(Lines lines) { return rt::Section(0, std::move(lines), false); }

// Each share is taken within its own column: 3 flagged out of 12 flagged in the category is a
// quarter, whatever the unflagged counts are. Columns 13 to 46 stay free for the caller's code and
// description.
std::string counts_line(const Counts& counts, const Counts& total) {
  std::string line;
  place(line, 47, rt::format(rt::Value(counts.flagged), "@n7"));
  place(line, 55, percent_of(counts.flagged, total.flagged));
  place(line, 64, rt::format(rt::Value(counts.not_flagged), "@n7"));
  place(line, 72, percent_of(counts.not_flagged, total.not_flagged));
  return line;
}

// Walks the sorted counts and starts a group whenever the category number changes. Category 0
// means that no group is open, so no total is printed before the first one.
void print_profile(ReportRun& run, const Profile& profile) {
  int category = 0;
  // Reads `category` by reference, so it must run before the variable moves on to the next group.
  auto end_category = [&] {
    const Counts& total = profile.categories[static_cast<size_t>(category)];
    std::string rule, line;
    place(rule, 47, "-------");
    place(rule, 64, "-------");
    place(line, 13, "Total");
    place(line, 47, rt::format(rt::Value(total.flagged), "@n7"));
    place(line, 64, rt::format(rt::Value(total.not_flagged), "@n7"));
    run.print(section({rule, line}));
  };
  for (const auto& [key, counts] : profile.codes) {
    const auto& [n, code] = key;
    if (n != category) {
      if (category != 0) end_category();
      category = n;
      run.print(section({"", "Group " + category_name(n)}));
    }
    std::string line = counts_line(counts, profile.categories[static_cast<size_t>(n)]);
    place(line, 13, code, 6);
    // For n = 3 the look-up uses category "C3". A code missing from the codes file still prints
    // with its counts.
    place(line, 20, code_description("C", "C" + std::to_string(n), code).value_or("No Description"),
          20);
    run.print(section({line}));
  }
  // The loop closes a group only when the next begins, so the last one is closed here.
  if (category != 0) end_category();
}

}  // namespace
}  // namespace reports

// Title and destination are asked before the files are taken into use, and the report is opened
// only after counting. A cancelled count or an empty profile therefore returns before anything is
// printed.
void CONPROR() {
  using namespace reports;
  ctx::HelpContext help("CONPROR", "VeltoReport");
  const std::optional<std::string> title = ask_report_title(TitleOf::kContactProfile);
  if (!title) return;
  const auto route = static_cast<uint8_t>(ui::call_procedure("ASK_ROUTE"));
  if (route == 0) return;

  ReportRun run("CONPROR", {&CON::FILE, &COD::FILE, &CNT::FILE, &TOK::FILE}, true);
  TOK::FILE.get(1);
  rt::clear_error();  // a missing token record prints blanks
  const int32_t date = working_date();  // the control record read: the category names too
  Profile profile;
  if (!count_contacts(run, profile)) return;
  if (profile.codes.empty()) return MESSAGE("No Profile Entries Found");

  const rt::Section header(0, header_lines(*title, date), false,
                           {rt::SectionField::shown(6, 78, run.page_ref(), "@n3")});
  Lines footer_lines(2);
  footer_lines[0] = rt::clip(TOK::T2.str());
  footer_lines[1] = kNotice;
  const rt::Section footer(0, footer_lines, false);
  run.open({.page_length = 48, .header = &header, .footer = &footer});
  print_profile(run, profile);
  run.finish(route);
}
