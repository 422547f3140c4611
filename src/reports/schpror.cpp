// SCHPROR: the schedule profile, counts of items by status, person and task for the four
// combinations of contact flag and item flag.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/context.h"
#include "data/file_error.h"
#include "data/sch.h"
#include "data/tok.h"
#include "platform/screen/display.h"
#include "platform/screen/keyboard.h"
#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "platform/value/cp437.h"
#include "platform/value/error.h"
#include "platform/value/text.h"
#include "platform/value/value.h"
#include "reports/code_description.h"
#include "reports/report_run.h"
#include "reports/report_title.h"
#include "reports/schedule_lines.h"
#include "reports/schedule_reports.h"
#include "ui/registry/registry.h"
#include "ui/shared/ask_ok.h"

namespace reports {
namespace {

using Lines = std::vector<std::string>;

// The four combinations, in the report's column order: contact flagged and item flagged, contact
// flagged and item not, contact not flagged and item flagged, neither.
using Counts = std::array<int64_t, 4>;
// Gives the index into Counts, 0 to 3. An unflagged contact with a flagged item gives 2 + 0 = 2,
// the third column. The column headings in header_lines rely on this order.
size_t combination(bool contact_flagged, bool item_flagged) {
  return (contact_flagged ? 0 : 2) + (item_flagged ? 0 : 1);
}

// The key of the counts: items alike in all three codes share a row. The defaulted comparison goes
// by the order of the members, so the map runs by status, person, task; reordering them changes
// that.
struct Row {
  std::string status, person, task;
  auto operator<=>(const Row&) const = default;
};

// One pass of the report: persons ("P") or tasks ("A").
struct Pass {
  const char* heading;
  // The row's code and the type of the other code, printed as its description.
  std::string Row::*code;
  // Pointers to members let print_pass sort and print either way round from the same rows.
  std::string Row::*other;
  const char* other_type;
};
// The type belongs to the other code, not to the row's own: the persons' pass describes the task,
// so it looks up "A", and the tasks' pass describes the person with "P".
const Pass kPersons{"PERSON", &Row::person, &Row::task, "A"};
const Pass kTasks{"TASKS", &Row::task, &Row::person, "P"};

constexpr int kCodeColumn = 10;
constexpr int kDescriptionColumn = 17;
constexpr std::array<int, 4> kPairColumns = {47, 64, 81, 98};  // a count (@n7), its share at +8
constexpr int kProgressRow = 23;
constexpr uint8_t kProgressColour = 0x70;
constexpr int kBarCells = 20;

// The progress window on rows 23 to 25 while the schedule is read.
class Progress {
 public:
  // The window opens here and closes in the destructor, so count_items may return at any point
  // without leaving it on the screen.
  explicit Progress(uint32_t total) : total_(total) {
    rt::open_screen(
        {.rows = 3, .cols = 80, .row = kProgressRow, .col = 1, .colour = kProgressColour});
    rt::show(kProgressRow + 1, 3, "Building report ....");
    rt::show(kProgressRow + 1, 26, "0");
    // The bar fills columns 28 to 47; this label starts at 49, one blank after it.
    rt::show(kProgressRow + 1, 28 + kBarCells + 1, "100%");
    rt::show(kProgressRow + 1, 66, "ESC to Cancel");
    show(0);
  }
  ~Progress() { rt::close_screen(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  void show(uint32_t read) {
    // An empty schedule shows 100 and avoids a division by zero. The product is taken in 64 bits
    // because read * 100 would overflow 32 bits beyond some 42.9 million records.
    const int percent = total_ == 0 ? 100 : static_cast<int>(int64_t{read} * 100 / total_);
    // In code page 437 the block is a single byte, so each cell of the bar is one character; in
    // UTF-8 it would take three.
    const std::string bar = rt::utf8_to_cp437("▓");
    std::string cells;
    // Each cell stands for 5 percent, rounded down: 37 percent fills 37 / 5 = 7 cells. The rest
    // are written as spaces, so the text is always 20 cells long.
    for (int i = 0; i < kBarCells; ++i) cells += i < percent / 5 ? bar : std::string(" ");
    rt::show(kProgressRow + 1, 28, cells);
    rt::show(kProgressRow + 1, 55, rt::right(std::to_string(percent), 3) + "%");
    rt::refresh();
  }

 private:
  uint32_t total_;
};

struct Profile {
  std::map<Row, Counts> rows;
  Counts total{};  // the persons' and the tasks' total rows count alike
};

// Esc waiting and "Cancel Report" answered yes.
bool cancel_asked() {
  // Returns at once when no key is waiting, so the count is not held up. A waiting key is taken
  // whatever it is; one other than Esc or Ctrl-Esc is dropped.
  if (!rt::key_waiting()) return false;
  const int key = rt::ask_key();
  if (key != rt::key::kEsc && key != rt::key::kCtrlEsc) return false;
  return ASK_OK("Cancel Report") == 1;
}

// Reads the whole schedule in record order; false when the user cancelled.
bool count_items(Profile& profile) {
  Progress progress(SCH::FILE.records());
  uint32_t read = 0;
  SCH::FILE.set_start();
  for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
    const bool item_flagged = SCH::NFLAG.integer() != 0;
    // An item whose contact cannot be found counts under "Contact Not Flagged". The read comes
    // first because CON's flag belongs to this item only after it.
    const bool contact_flagged = read_item_contact() && CON::NFLAG.integer() != 0;
    const std::string status = rt::upper(rt::clip(SCH::FLAG.str()));
    // Upper case and clipping bring "a" and "A " into one row. A blank status becomes "-", which
    // status_heading prints as "Active".
    const Row row{status.empty() ? "-" : status, rt::upper(rt::clip(SCH::PERSON.str())),
                  rt::upper(rt::clip(SCH::ACTION.str()))};
    const size_t at = combination(contact_flagged, item_flagged);
    ++profile.rows[row][at];
    ++profile.total[at];
    // The bar is redrawn at every 100th record, but Esc is looked for after each one.
    if (++read % 100 == 0) progress.show(read);
    if (cancel_asked()) return false;
  }
  if (rt::error_code() != rt::kRecordNotAvailable) data::stop_on_file_error(SCH::FILE);
  rt::clear_error();
  // Shows the records since the last redraw: after 250 the bar still stood at 200.
  progress.show(read);
  return true;
}

std::string status_heading(const char* pass, const std::string& status) {
  // Expects the status as count_items stores it, in upper case with "-" for blank. A code not
  // listed stands for itself: "X" gives "PERSON - X Items".
  const std::string kind = status == "A"   ? "Annual"
                           : status == "H" ? "History"
                           : status == "P" ? "Pending"
                           : status == "-" ? "Active"
                           : status == "L" ? "Action Plan"
                                           : status;
  return std::string(pass) + " - " + kind + " Items";
}

std::string code_with_description(const std::string& code, const char* type) {
  // The code is printed in either case, so a row whose code has no description can still be told
  // apart.
  const std::optional<std::string> description = code_description(type, "", code);
  return code + " " + description.value_or("No Description");
}

// A share is taken of its own column's total, not of the row: 3 items in a column of 12 are a
// quarter, whatever the other columns hold. In the first pair the count starts at 47 and the share
// at 55.
void place_counts(std::string& line, const Counts& counts, const Counts& total) {
  for (size_t i = 0; i < counts.size(); ++i) {
    place(line, kPairColumns[i], rt::format(rt::Value(counts[i]), "@n7"));
    place(line, kPairColumns[i] + 8, percent_of(counts[i], total[i]));
  }
}

rt::Section section(Lines lines) { return rt::Section(0, std::move(lines), false); }

void print_pass(ReportRun& run, const Profile& profile, const Pass& pass) {
  // The pass's order: status, its own code, the other code.
  std::vector<std::pair<const Row*, const Counts*>> rows;
  // Pointers into the profile's map, not copies; they hold as long as the map is not changed, and
  // the profile is const here.
  for (const auto& [row, counts] : profile.rows) rows.emplace_back(&row, &counts);
  // The map's order suits the persons but not the tasks. Of A/ANN/CALL and A/BOB/BILL the persons'
  // pass prints ANN first, the tasks' pass BILL. Status leads in both, which keeps the rows of a
  // heading together.
  std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
    return std::tie(a.first->status, (*a.first).*pass.code, (*a.first).*pass.other) <
           std::tie(b.first->status, (*b.first).*pass.code, (*b.first).*pass.other);
  });
  const std::string* status = nullptr;
  for (const auto& [row, counts] : rows) {
    // The null pointer makes the first row print a heading; after that one appears only when the
    // status changes.
    if (status == nullptr || *status != row->status) {
      status = &row->status;
      std::string heading;
      place(heading, kCodeColumn, status_heading(pass.heading, row->status));
      run.print(section({"", heading}));
    }
    std::string line;
    place(line, kCodeColumn, row->*pass.code, 6);
    // Cut to 29 columns, 17 to 45, so a long description stops short of the first count at 47.
    place(line, kDescriptionColumn, code_with_description(row->*pass.other, pass.other_type), 29);
    place_counts(line, *counts, profile.total);
    run.print(section({line}));
  }
  std::string rule, total;
  for (int column : kPairColumns) place(rule, column, std::string(14, '-'));
  place(total, kCodeColumn, "Total");
  // The totals are passed as both counts and base, so a column with items shows its whole share.
  // This row is printed even when there are no items.
  place_counts(total, profile.total, profile.total);
  run.print(section({rule, total}));
}

// Takes the T fields from TOK's buffer, so the token record must have been read. The lines are
// counted from 0 here, so out[5] with "Page" is row 6, where SCHPROR puts the page number.
Lines header_lines(const std::string& title) {
  Lines out(16);
  place(out[0], 1, TOK::T1.str());
  place(out[0], 4, TOK::T4.str());
  place(out[0], 6, TOK::T5.str());
  place(out[2], 56, "SCHEDULE PROFILE REPORT");
  place(out[3], 52, rt::center(working_date_text(), 30));
  place(out[5], 10, title, 72);
  place(out[5], 115, "Page");
  place(out[6], 10, std::string(113, '-'));
  // 31 columns span two pairs of 14 and the gap of 3 between them: 47 to 77, then 81 to 111.
  place(out[8], kPairColumns[0], rt::center("Contact Flagged", 31));
  place(out[8], kPairColumns[2], rt::center("Contact Not Flagged", 31));
  place(out[9], kPairColumns[0], std::string(31, '-'));
  place(out[9], kPairColumns[2], std::string(31, '-'));
  for (size_t i = 0; i < kPairColumns.size(); ++i) {
    const int at = kPairColumns[i];
    place(out[10], at, rt::center("Schedule", 14));
    place(out[11], at, rt::center("Item", 14));
    // Even columns hold flagged items and odd ones the others, as combination numbers them.
    place(out[12], at, rt::center(i % 2 == 0 ? "Flagged" : "Not Flagged", 14));
    place(out[13], at, std::string(14, '-'));
    place(out[14], at, " Number Percent");
    place(out[15], at, std::string(14, '-'));
  }
  return out;
}

}  // namespace
}  // namespace reports

// Asks for title and destination, counts the whole schedule into a Profile, then prints it twice,
// by person and by task. Quitting either question ends the procedure before the run is created and
// any record is read.
void SCHPROR() {
  using namespace reports;
  ctx::HelpContext help("SCHPROR", "VeltoReport");
  const std::optional<std::string> title = ask_report_title(TitleOf::kScheduleProfile);
  if (!title) return;
  const auto route = static_cast<uint8_t>(ui::call_procedure("ASK_ROUTE"));
  if (route == 0) return;

  ReportRun run("SCHPROR", {&SCH::FILE, &CON::FILE, &COD::FILE, &CNT::FILE, &TOK::FILE}, false);
  TOK::FILE.get(1);
  rt::clear_error();  // a missing token record prints blanks
  Profile profile;
  // The counting is finished before a page is opened, since shares need the final totals; a
  // cancelled count therefore prints nothing.
  if (!count_items(profile)) return;
  const rt::Section header(0, header_lines(*title), false,
                           {rt::SectionField::shown(6, 120, run.page_ref(), "@n3")});
  const rt::Section footer(0, {"", rt::clip(TOK::T2.str())}, false);
  run.open({.page_length = 46, .header = &header, .footer = &footer});
  print_pass(run, profile, kPersons);
  print_pass(run, profile, kTasks);
  // The destination chosen at the start is handed over here, once both passes are printed.
  run.finish(route);
}
