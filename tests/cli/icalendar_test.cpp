// The schedule as an iCalendar through the real binary: read back by python3-vobject and by
// libical, the repeat rule of every periodic kind expanded by python3-dateutil to the dates the
// periodic rules give, UIDs that stay, and events and to-dos imported for one contact.
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <sstream>

#include "cli/dates.h"
#include "cli/memo_lines.h"
#include "cli_fixture.h"
#include "platform/value/date.h"
#include "scheduler/occurrence.h"
#include "scheduler/schedule_item.h"

namespace cli_test {
namespace {

using scheduler::Recurrence;

// A line of read_calendar.py.
struct Entry {
  // The first six columns in the order the script prints them. All stay text, so dates are
  // compared as strings.
  std::string component, summary, uid, start, due, status;
  std::vector<std::string> dates;
};

// Splits each line at tabs and its seventh column at commas. The result is keyed by summary, and a
// later entry replaces an earlier one with the same summary, so the items of a test need distinct
// summaries.
std::map<std::string, Entry> entries_by_summary(const std::string& text) {
  std::map<std::string, Entry> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream in(line);
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    // getline gives no part after a final tab: "a\tb\t" yields two parts, not three. Filling up to
    // seven with "" makes the indexes below valid when the last columns are empty.
    f.resize(7);
    Entry e{f[0], f[1], f[2], f[3], f[4], f[5], {}};
    std::istringstream dates(f[6]);
    // An empty column gives no dates at all, not one empty date.
    for (std::string d; std::getline(dates, d, ',');) e.dates.push_back(d);
    out[e.summary] = e;
  }
  return out;
}

// A periodic item to store. `name` becomes its comment text and so the key under which its
// exported entry is found again; a `last_generated` of 0 stands for no dates generated yet.
struct Template {
  const char* name;
  Recurrence kind;
  int32_t date;
  const char* time = "";
  int32_t last_generated = 0;
};

// Gives the flag bit that marks a stored item as a template of this kind; kNone gives 0, which
// sets no flag. There is no default branch, so a compiler that warns about unhandled enumerators
// can point here when a kind is added.
int64_t bit_of(Recurrence kind) {
  switch (kind) {
    case Recurrence::kWeekly:
      return scheduler::kWeeklyBit;
    case Recurrence::kMonthly:
      return scheduler::kMonthlyBit;
    case Recurrence::kQuarterly:
      return scheduler::kQuarterlyBit;
    case Recurrence::kAnnual:
      return scheduler::kAnnualBit;
    case Recurrence::kDayOfMonth:
      return scheduler::kDayOfMonthBit;
    case Recurrence::kNone:
      break;
  }
  return 0;
}

class ICalendarTest : public CliTest {
 protected:
  void SetUp() override {
    // This creates the files, so it must come before add().
    CliTest::SetUp();
    // Empty when no suitable Python is found. The tests that read the calendar back then skip,
    // while the import test runs all the same.
    python_ = python_with_modules();
    add(Contact{2, "Smith", "Ann", "Acme Ltd", "555-0100"});
  }
  // Closes the data files, exports them and returns the path of the calendar. The name can be
  // chosen so that a second export does not overwrite the first. A failed export is recorded but
  // the path is still returned.
  std::string export_calendar(const std::string& name = "out.ics") {
    close_all();
    const std::filesystem::path out = scratch() / name;
    const Outcome run = ordyle({"export", "--ical", "--output", out.string()});
    EXPECT_EQ(run.status, 0) << shown(run);
    return out.string();
  }
  std::string python_;
};

// Compares two separate calculations: python3-dateutil expands the repeat rule written to the
// file, and scheduler::occurrences lists the dates straight from the template. The days chosen are
// ones where months differ, such as the 29th to the 31st, 29 February and a fifth Friday.
TEST_F(ICalendarTest, EveryPeriodicKindRepeatsOnTheDatesOfThePeriodicRules) {
  if (python_.empty()) GTEST_SKIP() << "python3-dateutil is not installed (scripts/install-deps)";
  using rt::date;
  // clang-format off
  const std::vector<Template> templates = {
      {"weekly on Mondays",          Recurrence::kWeekly,     date(4, 1, 2027)},
      {"weekly at a time",           Recurrence::kWeekly,     date(6, 1, 2027), "09:30"},
      {"monthly on the 31st",        Recurrence::kMonthly,    date(31, 1, 2027)},
      {"monthly on the 30th",        Recurrence::kMonthly,    date(30, 1, 2027)},
      {"monthly on the 29th",        Recurrence::kMonthly,    date(29, 1, 2027)},
      {"monthly on the 15th",        Recurrence::kMonthly,    date(15, 12, 2026)},
      {"quarterly on the 30th",      Recurrence::kQuarterly,  date(30, 11, 2026)},
      {"quarterly on the 31st",      Recurrence::kQuarterly,  date(31, 8, 2027)},
      {"annual on 29 February",      Recurrence::kAnnual,     date(29, 2, 2028)},
      {"annual on the last day",     Recurrence::kAnnual,     date(31, 12, 2026)},
      {"second Tuesday",             Recurrence::kDayOfMonth, date(12, 1, 2027)},
      {"fifth Friday",               Recurrence::kDayOfMonth, date(29, 1, 2027)},
      {"first Thursday on the 7th",  Recurrence::kDayOfMonth, date(7, 1, 2027)},
      {"monthly, some generated",    Recurrence::kMonthly,    date(31, 1, 2027), "", date(31, 3, 2027)},
  };
  // clang-format on
  for (const Template& t : templates) {
    add(Item{2, t.date, t.time, t.name, bit_of(t.kind)});
    // Item has no field for the last generated date, so the record just added is read again at its
    // own position, changed and put back.
    SCH::FILE.get(SCH::FILE.pointer());
    SCH::LASTPER = t.last_generated;
    SCH::FILE.put();
  }
  // Must be the same day as the "2033-12-31" given to the script, or the two lists would end at
  // different dates. The arguments of date() are day, month, year.
  const int32_t end = date(31, 12, 2033);
  const Outcome read = python("read_calendar.py", {export_calendar(), "2033-12-31"});
  ASSERT_EQ(read.status, 0) << shown(read);
  const auto entries = entries_by_summary(read.out);
  for (const Template& t : templates) {
    SCOPED_TRACE(t.name);
    // Stops the test before at(), which throws when the summary is missing.
    ASSERT_EQ(entries.count(t.name), 1u) << read.out;
    const Entry& e = entries.at(t.name);
    EXPECT_EQ(e.component, "VEVENT");
    // The last generated date comes first and the template's own date second. Both are int32_t, so
    // swapping them would still compile.
    const int32_t start = scheduler::template_start(t.last_generated, t.date);
    std::vector<std::string> expected;
    for (int32_t d : scheduler::occurrences(t.kind, t.date, start, end)) {
      expected.push_back(cli::iso_date(d));
    }
    // Two empty lists would compare equal and prove nothing, and expected[0] is read below.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(e.dates, expected);
    // The time is added only when its first character is not the terminating null. With a first
    // date of 2027-01-06 and "09:30" the start is "2027-01-06T09:30"; with "" it is the date
    // alone.
    EXPECT_EQ(e.start, expected[0] + (*t.time ? std::string("T") + t.time : ""));
  }
}

// Exports one item of each sort and checks the file three ways: libical for the syntax and
// restrictions, the Python reader for the values, and a second export for the UIDs. In the table
// below only the open item with a time is an event; the others are to-dos.
TEST_F(ICalendarTest, ItemsAreToDosOrEventsThatLibicalAndVobjectAccept) {
  if (python_.empty()) GTEST_SKIP() << "python3-vobject is not installed (scripts/install-deps)";
  using rt::date;
  add(Item{2, date(4, 1, 2027), "", "Call back", 0, "", date(8, 1, 2027)});
  // The comma and semicolon are special characters in iCalendar text, so the summary comes back
  // unchanged only if the export escapes them.
  add(Item{2, date(4, 1, 2027), "14:15", "Meeting, room 2; bring notes"});
  // With date and deadline on one day the to-do is expected to carry only the due date, and an
  // empty start.
  add(Item{2, date(5, 1, 2027), "", "Deadline the same day", 0, "", date(5, 1, 2027)});
  // A finished item is a to-do even though it has a time, and the time stays in its start:
  // 2027-01-06T10:00.
  add(Item{2, date(6, 1, 2027), "10:00", "Done already", scheduler::kHistoryBit, "H"});
  add(Item{2, date(7, 1, 2027), "", "Waiting", scheduler::kPendingBit, "P", date(9, 1, 2027)});
  // Only contact 2 exists here. An item whose contact is gone must still be exported.
  add(Item{99, date(8, 1, 2027), "", "Contact gone"});
  SCH::FILE.clear();  // an action-plan step is part of a plan, not of the calendar
  SCH::DATE1 = date(9, 1, 2027);
  SCH::PLAN = "NEWCUS";
  SCH::SUBCOM = "Plan step";
  SCH::FILE.add();
  const std::string path = export_calendar();

  // libical: the whole file parses and meets RFC 5545's restrictions (each breach would be an
  // X-LIC-ERROR property).
  {
    icalcomponent* root = icalparser_parse_string(read_all(path).c_str());
    ASSERT_NE(root, nullptr);
    // Returns 1 when the component meets the restrictions. It must run before the text is made,
    // because it records what it finds as X-LIC-ERROR properties in the tree.
    EXPECT_EQ(icalrestriction_check(root), 1);
    // The _r form returns memory that the caller has to free, hence the std::free below.
    char* text = icalcomponent_as_ical_string_r(root);
    EXPECT_EQ(std::string(text).find("X-LIC-ERROR"), std::string::npos) << text;
    std::free(text);
    icalcomponent_free(root);
  }

  const Outcome read = python("read_calendar.py", {path, "2027-12-31"});
  ASSERT_EQ(read.status, 0) << shown(read);
  const auto e = entries_by_summary(read.out);
  // clang-format off
  const std::vector<std::vector<std::string>> expected = {
      // summary                         component  start               due           status
      {"Call back",                      "VTODO",  "2027-01-04",       "2027-01-08", "NEEDS-ACTION"},
      {"Meeting, room 2; bring notes",   "VEVENT", "2027-01-04T14:15", "",           ""},
      {"Deadline the same day",          "VTODO",  "",                 "2027-01-05", "NEEDS-ACTION"},
      {"Done already",                   "VTODO",  "2027-01-06T10:00", "",           "COMPLETED"},
      {"Waiting",                        "VTODO",  "2027-01-07",       "2027-01-09", "IN-PROCESS"},
      {"Contact gone",                   "VTODO",  "2027-01-08",       "",           "NEEDS-ACTION"},
  };
  // clang-format on
  EXPECT_EQ(e.size(), expected.size()) << read.out;
  for (const auto& row : expected) {
    SCOPED_TRACE(row[0]);
    // The size check above does not stop the test, so each summary is looked up before at() is
    // used.
    ASSERT_EQ(e.count(row[0]), 1u) << read.out;
    const Entry& got = e.at(row[0]);
    EXPECT_EQ((std::vector<std::string>{got.component, got.start, got.due, got.status}),
              (std::vector<std::string>{row[1], row[2], row[3], row[4]}));
  }
  const std::string text = read_all(path);
  // Looked for in the raw file, since the reader's columns do not hold the contact. The commas
  // that join name, company and phone are escaped too. The line has 39 characters, below the 75
  // octets at which iCalendar lines are folded.
  EXPECT_NE(text.find("CONTACT:Ann Smith\\, Acme Ltd\\, 555-0100\r\n"), std::string::npos) << text;

  // UIDs: one per item, the same in the next export.
  std::map<std::string, std::string> uids;
  // Keyed by UID, so two entries sharing one would leave the map smaller than `e`.
  for (const auto& [summary, entry] : e) uids[entry.uid] = summary;
  EXPECT_EQ(uids.size(), e.size());
  const Outcome again = python("read_calendar.py", {export_calendar("again.ics"), "2027-12-31"});
  for (const auto& [summary, entry] : entries_by_summary(again.out)) {
    EXPECT_EQ(entry.uid, e.at(summary).uid) << summary;
  }
}

// Imports seven components, of which UID 6@x has an unreadable start, and compares the whole
// schedule file with the six items expected. No Python is needed.
TEST_F(ICalendarTest, EventsAndToDosBecomeItemsOfTheContactGiven) {
  close_all();
  const std::filesystem::path ics = write(
      "in.ics",
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
      "BEGIN:VEVENT\r\nUID:1@x\r\nDTSTAMP:20261201T100000Z\r\nDTSTART:20270104T093000\r\n"
      "SUMMARY:Board meeting\\, annual\r\nCATEGORIES:MEET\r\nX-ORDYLE-PERSON:JD\r\n"
      "DESCRIPTION:Bring the figures.\\nAnd coffee.\r\nEND:VEVENT\r\n"
      "BEGIN:VTODO\r\nUID:2@x\r\nDTSTAMP:20261201T100000Z\r\nDTSTART;VALUE=DATE:20270105\r\n"
      "DUE;VALUE=DATE:20270110\r\nSUMMARY:Send offer\r\nSTATUS:IN-PROCESS\r\nEND:VTODO\r\n"
      "BEGIN:VTODO\r\nUID:3@x\r\nDTSTAMP:20261201T100000Z\r\nDUE;VALUE=DATE:20270106\r\n"
      "SUMMARY:Old call\r\nSTATUS:COMPLETED\r\nEND:VTODO\r\n"
      "BEGIN:VEVENT\r\nUID:4@x\r\nDTSTAMP:20261201T100000Z\r\nDTSTART;VALUE=DATE:20270131\r\n"
      "RRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1\r\nSUMMARY:Month end\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:5@x\r\nDTSTAMP:20261201T100000Z\r\nDTSTART;VALUE=DATE:20270112\r\n"
      "RRULE:FREQ=MONTHLY;BYDAY=2TU\r\nSUMMARY:Second Tuesday\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:7@x\r\nDTSTAMP:20261201T100000Z\r\nDTSTART;VALUE=DATE:20270111\r\n"
      "RRULE:FREQ=WEEKLY;UNTIL=20270301\r\nSUMMARY:Weekly until March\r\nEND:VEVENT\r\n"
      "BEGIN:VEVENT\r\nUID:6@x\r\nDTSTART:garbage\r\nSUMMARY:Broken\r\nEND:VEVENT\r\n"
      "END:VCALENDAR\r\n");
  // A calendar without --contact is a usage error, status 2, while a contact that does not exist
  // is a failure, status 1. Neither call may add anything: an item left by them would show in the
  // list compared at the end.
  const Outcome without = ordyle({"import", ics.string()});
  EXPECT_EQ(without.status, 2) << shown(without);
  const Outcome unknown = ordyle({"import", "--contact", "77", ics.string()});
  EXPECT_EQ(unknown.status, 1) << shown(unknown);
  EXPECT_NE(unknown.err.find("no contact number 77"), std::string::npos) << shown(unknown);

  const Outcome run = ordyle({"import", "--contact", "2", ics.string()});
  // One unreadable event does not fail the import. It is named by its UID on stderr, and the other
  // six are added.
  EXPECT_EQ(run.status, 0) << shown(run);
  EXPECT_NE(run.err.find("UID 6@x: "), std::string::npos) << shown(run);
  EXPECT_NE(run.err.find("6 schedule items added"), std::string::npos) << shown(run);

  std::vector<std::string> items;
  // Reads in the order of the date key and not of the file, so "Weekly until March" on the 11th
  // comes before "Month end" on the 31st although it was imported after it.
  SCH::FILE.set_start(&SCH::KDATE1);
  for (SCH::FILE.next(); rt::error_code() == 0; SCH::FILE.next()) {
    items.push_back(cli::iso_date(SCH::DATE1.integer()) + "|" + SCH::TIME1.clip() + "|" +
                    cli::iso_date(SCH::DATE2.integer()) + "|" + SCH::SUBCOM.clip() + "|" +
                    SCH::ACTION.clip() + "|" + SCH::PERSON.clip() + "|" + SCH::FLAG.clip() + "|" +
                    std::to_string(SCH::FLAGS.integer()) + "|" +
                    std::to_string(SCH::NUMBER.integer()) + "|" + cli::memo_to_text(SCH::MEMO));
  }
  // The loop ends when next() sets an error, which would otherwise stay set after the test is done
  // with it.
  rt::clear_error();
  // Each row is date, time, deadline, text, action, person, status, flags, contact number and
  // memo. IN-PROCESS becomes P with 32 and COMPLETED becomes H with 64. A to-do with only a due
  // date gets that day as both dates. The last of days 28 to 31 becomes a monthly item, M with 2,
  // and BYDAY=2TU becomes D with 256. The weekly rule with an UNTIL becomes a plain item with
  // flags 0 on its first date.
  EXPECT_EQ(
      items,
      (std::vector<std::string>{
          "2027-01-04|09:30||Board meeting, annual|MEET|JD||0|2|Bring the figures.\nAnd coffee.",
          "2027-01-05||2027-01-10|Send offer|||P|32|2|",
          "2027-01-06||2027-01-06|Old call|||H|64|2|",
          "2027-01-11|||Weekly until March||||0|2|",
          "2027-01-12|||Second Tuesday|||D|256|2|",
          "2027-01-31|||Month end|||M|2|2|",
      }));
}

}  // namespace
}  // namespace cli_test
