// The date rules of periodic templates: the edge cases by hand, then a few thousand random
// templates and periods against an independent reckoning in Python.
#include "scheduler/occurrence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/process.h"
#include "platform/value/date.h"
#include "scheduler/schedule_item.h"

namespace {

using scheduler::Recurrence;

// Date 0 stands for no date, so it is shown as a word and not broken down into a day, month and
// year.
std::string shown(int32_t date) {
  if (date == 0) return "none";
  return std::to_string(rt::day_of(date)) + "/" + std::to_string(rt::month_of(date)) + "/" +
         std::to_string(rt::year_of(date));
}

// Each date is followed by a blank and an empty list gives an empty text. Equal texts therefore
// mean the same dates in the same order, and a failed comparison prints readable dates instead of
// day numbers.
std::string shown(const std::vector<int32_t>& dates) {
  std::string text;
  for (int32_t d : dates) text += shown(d) + " ";
  return text;
}

// The order is day, month, year: on(6, 1, 2025) is 6 January.
int32_t on(int day, int month, int year) { return rt::date(day, month, year); }

// The reference date gives the pattern, and the period picks the dates, with both its ends
// included: weekly from Monday the 13th to Monday the 20th yields both. A day the month lacks
// becomes its last day, reckoned from the reference each time, so the 31st gives 28 February and
// then 31 March again. A weekday count the month lacks is skipped instead: the fifth Wednesday
// goes from 29 January to 30 April.
TEST(OccurrenceTest, DatesWithinAPeriodPerKind) {
  struct Case {
    const char* what;
    Recurrence kind;
    // The reference may lie before, inside or after the period. Only its place in the week, month,
    // quarter or year counts, so a template dated 11 February still gives 14 January, the second
    // Tuesday of that month.
    int32_t reference, start, end;
    std::vector<int32_t> dates;
  };
  // clang-format off
  const Case cases[] = {
      {"weekly Monday, Wednesday to Wednesday", Recurrence::kWeekly, on(6, 1, 2025),
       on(8, 1, 2025), on(22, 1, 2025), {on(13, 1, 2025), on(20, 1, 2025)}},
      {"weekly, start on the weekday", Recurrence::kWeekly, on(6, 1, 2025),
       on(13, 1, 2025), on(20, 1, 2025), {on(13, 1, 2025), on(20, 1, 2025)}},
      {"monthly 31st, February to April", Recurrence::kMonthly, on(31, 1, 2025),
       on(1, 2, 2025), on(30, 4, 2025), {on(28, 2, 2025), on(31, 3, 2025), on(30, 4, 2025)}},
      {"monthly 15th over the year end", Recurrence::kMonthly, on(15, 3, 2020),
       on(20, 12, 2024), on(20, 2, 2025), {on(15, 1, 2025), on(15, 2, 2025)}},
      {"monthly 30th in a leap February", Recurrence::kMonthly, on(30, 6, 2000),
       on(1, 2, 2024), on(31, 3, 2024), {on(29, 2, 2024), on(30, 3, 2024)}},
      {"quarterly from 10 November", Recurrence::kQuarterly, on(10, 11, 2024),
       on(1, 1, 2025), on(31, 12, 2025),
       {on(10, 2, 2025), on(10, 5, 2025), on(10, 8, 2025), on(10, 11, 2025)}},
      {"quarterly 31 August, clamped", Recurrence::kQuarterly, on(31, 8, 2025),
       on(1, 9, 2025), on(30, 6, 2026), {on(30, 11, 2025), on(28, 2, 2026), on(31, 5, 2026)}},
      {"quarterly, quarter month before the start", Recurrence::kQuarterly, on(5, 1, 2025),
       on(10, 4, 2025), on(31, 12, 2025), {on(5, 7, 2025), on(5, 10, 2025)}},
      {"annual 29 February, non-leap year", Recurrence::kAnnual, on(29, 2, 2024),
       on(1, 1, 2025), on(31, 12, 2025), {on(28, 2, 2025)}},
      {"annual 29 February, leap year", Recurrence::kAnnual, on(29, 2, 2024),
       on(1, 1, 2028), on(31, 12, 2028), {on(29, 2, 2028)}},
      {"annual, passed in the start year", Recurrence::kAnnual, on(3, 5, 1990),
       on(4, 5, 2025), on(3, 5, 2027), {on(3, 5, 2026), on(3, 5, 2027)}},
      {"second Tuesday, period from the 5th", Recurrence::kDayOfMonth, on(11, 2, 2025),
       on(5, 1, 2025), on(31, 3, 2025), {on(14, 1, 2025), on(11, 2, 2025), on(11, 3, 2025)}},
      {"the 7th is a first weekday", Recurrence::kDayOfMonth, on(7, 1, 2025),
       on(1, 2, 2025), on(30, 4, 2025), {on(4, 2, 2025), on(4, 3, 2025), on(1, 4, 2025)}},
      {"fifth Wednesday, months without one", Recurrence::kDayOfMonth, on(29, 1, 2025),
       on(1, 1, 2025), on(31, 5, 2025), {on(29, 1, 2025), on(30, 4, 2025)}},
      {"start month's date already passed", Recurrence::kDayOfMonth, on(11, 2, 2025),
       on(15, 1, 2025), on(28, 2, 2025), {on(11, 2, 2025)}},
      {"first date after the end", Recurrence::kMonthly, on(20, 1, 2025),
       on(1, 2, 2025), on(19, 2, 2025), {}},
      {"no recurrence", Recurrence::kNone, on(1, 1, 2025), on(1, 1, 2025), on(31, 12, 2025), {}},
      {"template without a date", Recurrence::kWeekly, 0, on(1, 1, 2025), on(31, 1, 2025), {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(shown(scheduler::occurrences(c.kind, c.reference, c.start, c.end)), shown(c.dates))
        << c.what;
  }
}

// Past the end of 2099 both searches answer 0, the value for no date. The last date of 2099 is
// taken per kind; for the annual one it is 15 January 2099, whose successor would fall in 2100.
TEST(OccurrenceTest, NoDateAfter2099) {
  for (Recurrence kind : {Recurrence::kWeekly, Recurrence::kMonthly, Recurrence::kQuarterly,
                          Recurrence::kAnnual, Recurrence::kDayOfMonth}) {
    // One reference serves all five kinds: 15 January 2025 is a Wednesday and the third of its
    // month.
    const int32_t third_wednesday = on(15, 1, 2025);
    const std::vector<int32_t> dates =
        scheduler::occurrences(kind, third_wednesday, on(1, 1, 2099), on(31, 12, 2099));
    // An empty list would make the dates.back() calls below undefined, so the test stops here in
    // that case.
    ASSERT_FALSE(dates.empty());
    // next_occurrence goes on from a date that is itself an occurrence, while first_occurrence
    // searches from any day, here the day after the last one. Both must respect the limit.
    EXPECT_EQ(scheduler::next_occurrence(kind, third_wednesday, dates.back()), 0)
        << shown(dates.back());
    EXPECT_EQ(scheduler::first_occurrence(kind, third_wednesday, dates.back() + 1), 0)
        << shown(dates.back());
  }
}

// The first argument is the last date generated, 0 when there is none; the second is the start of
// the period. The result is the later of the start and the day after the last date, so no day is
// generated twice: last s + 40 gives s + 41.
TEST(OccurrenceTest, StartAfterTheLastDateGenerated) {
  const int32_t s = on(10, 3, 2025);
  EXPECT_EQ(scheduler::template_start(0, s), s);
  EXPECT_EQ(scheduler::template_start(s - 1, s), s);
  EXPECT_EQ(scheduler::template_start(s, s), s + 1);  // the start itself was generated already
  EXPECT_EQ(scheduler::template_start(s + 40, s), s + 41);
}

TEST(OccurrenceTest, FirstRecurrenceBitDecides) {
  using scheduler::recurrence_of;
  // 271 is 256 + 8 + 4 + 2 + 1, all the recurrence bits at once, and weekly wins. The lines below
  // go down the order: monthly, quarterly, annual, then day of month, although its bit is the
  // highest. Bits 32, 64 and 128 have no say.
  EXPECT_EQ(recurrence_of(271), Recurrence::kWeekly);
  EXPECT_EQ(recurrence_of(scheduler::kMonthlyBit | scheduler::kAnnualBit), Recurrence::kMonthly);
  EXPECT_EQ(recurrence_of(scheduler::kQuarterlyBit | 32), Recurrence::kQuarterly);
  EXPECT_EQ(recurrence_of(scheduler::kAnnualBit | scheduler::kDayOfMonthBit), Recurrence::kAnnual);
  EXPECT_EQ(recurrence_of(scheduler::kDayOfMonthBit | 128), Recurrence::kDayOfMonth);
  EXPECT_EQ(recurrence_of(32 | 64 | 128), Recurrence::kNone);
}

// Turns the oracle's letter into the kind. A letter outside the five gives kNone, for which no
// dates are generated.
Recurrence kind_of_letter(char letter) {
  switch (letter) {
    case 'W':
      return Recurrence::kWeekly;
    case 'M':
      return Recurrence::kMonthly;
    case 'Q':
      return Recurrence::kQuarterly;
    case 'A':
      return Recurrence::kAnnual;
    case 'D':
      return Recurrence::kDayOfMonth;
  }
  return Recurrence::kNone;
}

// The oracle prints a case a line: kind, template date, period start and end, last date
// generated, ":" and the dates expected (day numbers).
TEST(OccurrenceTest, AgreesWithAnIndependentReckoning) {
  // Without Python there is nothing to compare with, so the test is skipped and not failed.
  if (rt::find_program("python3").empty()) GTEST_SKIP() << "python3 is not installed";
  const std::filesystem::path script =
      std::filesystem::path(ORDYLE_SOURCE_DIR) / "tests/scheduler/occurrence_oracle.py";
  // The last argument is the number of cases asked for, which the count at the end must match.
  const rt::CapturedRun run = rt::run_captured({"python3", script.string(), "21", "4000"});
  ASSERT_EQ(run.status, 0) << run.output;
  std::istringstream lines(run.output);
  std::string line;
  int cases = 0, wrong = 0;
  // Ten wrong cases are enough to show a pattern; stopping there keeps one broken rule from
  // filling the log with thousands of failures.
  while (std::getline(lines, line) && wrong < 10) {
    std::istringstream in(line);
    char letter = 0;
    int32_t reference = 0, start = 0, end = 0, last = 0;
    std::string colon;
    in >> letter >> reference >> start >> end >> last >> colon;
    // A line that is cut short or has a field that is not a number leaves the colon unread, so
    // this one check covers all the fields before it.
    ASSERT_EQ(colon, ":") << line;
    std::vector<int32_t> expected;
    // Reads until the line runs out. Nothing after the colon leaves the list empty, which is a
    // valid answer: no date in the period.
    for (int32_t d; in >> d;) expected.push_back(d);
    // The start goes through template_start first, so the comparison covers both functions
    // together: dates up to the last one generated must not come again.
    const std::vector<int32_t> got = scheduler::occurrences(
        kind_of_letter(letter), reference, scheduler::template_start(last, start), end);
    ++cases;
    if (got != expected) {
      ++wrong;
      ADD_FAILURE() << letter << " template " << shown(reference) << ", period " << shown(start)
                    << " to " << shown(end) << ", last " << shown(last) << "\n  expected "
                    << shown(expected) << "\n  got      " << shown(got);
    }
  }
  // After wrong cases the loop may have stopped early, so the count is checked only when all
  // agreed. It catches output that ends too soon, or is empty, which would otherwise pass without
  // a comparison.
  if (wrong == 0) {
    EXPECT_EQ(cases, 4000);  // the whole output was read
  }
}

}  // namespace
