// The contact and schedule profiles: counts by category and code, by status, person and task,
// their shares (0.0 where nothing was counted), the questions before them, and whole pages.
#include "platform/value/clock.h"
#include "platform/value/date.h"
#include "platform/value/text.h"
#include "reports/conpror.h"
#include "reports/schedule_reports.h"
#include "schedule_fixture.h"

namespace listings_test {
namespace {

namespace key = rt::key;
using Lines = std::vector<std::string>;

// The report's body lines from the first holding `first` to the page footer, right-trimmed,
// without blank lines and token lines.
Lines body(const std::string& out, const std::string& first) {
  Lines found;
  bool in_body = false;
  for (std::string line : lines_of(out)) {
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased and the empty() test below drops it.
    line.erase(line.find_last_not_of(' ') + 1);
    // Once set, in_body stays set, so the lines after the heading are kept whether or not they
    // hold `first`.
    in_body |= line.find(first) != std::string::npos;
    // The break does not wait for in_body: a heading that first appears after a page footer gives
    // an empty list.
    if (line.starts_with("Ordyle")) break;  // the page footer's notice
    if (in_body && !line.empty() && line.find('\a') == std::string::npos) found.push_back(line);
  }
  return found;
}

class ContactProfileTest : public ScheduleReportsTest {
 protected:
  // Sets the codes of the contact just added.
  static void codes(const char* c1, const char* c2) {
    // put() rewrites the record the file stands on, so this has to follow its add() directly,
    // before another record is added or read.
    CON::C1 = c1;
    CON::C2 = c2;
    CON::FILE.put();
  }
  // Types the title "Counts" and accepts it; `route` is what ASK_ROUTE then answers, 0 standing
  // for no destination chosen.
  std::string titled(int route = 2) {
    return routed(CONPROR, {'C', 'o', 'u', 'n', 't', 's', key::kCtrlEnter}, route);
  }
};

// The first pair of columns counts flagged contacts, the second the others. A share is taken of
// its column's total within the group: NORTH has 1 of the 2 unflagged codes, 50.0%. Blank codes
// are not counted, so the second group's unflagged total is 0 although Baker and Clark are
// unflagged.
TEST_F(ContactProfileTest, CodesAreCountedPerCategoryWithTheirSharesAndDescriptions) {
  add_code("C", "C1", "NORTH", "Northern region");
  add({"Adams", "Ann", "", "", "", "", "", true});
  codes("NORTH", "WEB");
  add({"Baker", "Bob"});
  codes("north", "");  // counted with NORTH: codes count in capitals
  add({"Clark", "Cy"});
  codes("SOUTH", "");
  const Lines lines = body(titled(), "Group");
  // clang-format off
  EXPECT_EQ(lines, (Lines{
      "Group Region",
      "            NORTH  Northern region                  1 100.0%         1  50.0%",
      "            SOUTH  No Description                   0   0.0%         1  50.0%",
      "                                              -------          -------",
      "            Total                                   1                2",
      "Group Source",
      "            WEB    No Description                   1 100.0%         0   0.0%",
      "                                              -------          -------",
      "            Total                                   1                0",
  }));
  // clang-format on
}

// The flagged total is 0 here, and the share must still print as 0.0%. lines[0] is the group
// heading, so lines[1] is the first code.
TEST_F(ContactProfileTest, WithNoContactFlaggedTheFlaggedSharesAreNought) {
  add({"Adams", "Ann"});
  codes("NORTH", "");
  const Lines lines = body(titled(), "Group");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1],
            "            NORTH  No Description                   0   0.0%         1 100.0%");
}

TEST_F(ContactProfileTest, TheQuestionsComeFirstAndNoCodeAtAllIsSaid) {
  add({"Adams", "Ann"});
  EXPECT_EQ(routed(CONPROR, {key::kEsc}), "<not routed>");
  // `asked` gathers calls over all runs of a test, so this check must come before the next run,
  // which does reach ASK_ROUTE.
  EXPECT_EQ(asked, Lines{}) << "Esc on the title asks nothing more";
  EXPECT_EQ(titled(0), "<not routed>") << "no destination chosen";
  EXPECT_EQ(titled(), "<not routed>");
  EXPECT_TRUE(shown("No Profile Entries Found"));
}

TEST_F(ContactProfileTest, APageWithTheTitleAndTheWorkingDateMatchesTheGoldenFile) {
  CNT::FILE.get(1);
  // Emptied so that the date found after the run can only have been set by it.
  CNT::DATE = 0;
  CNT::FILE.put();
  add_code("C", "C1", "NORTH", "Northern region");
  add_code("C", "C2", "WEB", "Web site");
  // Ten contacts are flagged (every third). Eight get NORTH and the other 22 share nine R codes,
  // R1 to R11 without R4 and R8; the second category splits 15 to 15. The R codes and MAIL have no
  // code record, so both described and undescribed lines are on the page.
  for (int i = 0; i < 30; ++i) {
    add({"Adams", "Ann", "", "", "", "", "", i % 3 == 0});
    const std::string code = "R" + std::to_string(i % 12);
    codes(i % 4 == 0 ? "NORTH" : code.c_str(), i % 2 == 0 ? "WEB" : "MAIL");
  }
  const std::string out = titled();
  expect_golden("contact_profile.txt", out);
  // Read again from the file, so the date checked is the stored one and not what the buffer held.
  CNT::FILE.get(1);
  EXPECT_EQ(CNT::DATE.integer(), rt::date(22, 12, 2026)) << "today became the working date";
  EXPECT_EQ(route_given, "2") << "routed where the user said first";
}

class ScheduleProfileTest : public ScheduleReportsTest {
 protected:
  // MEET and MK get no code record on purpose, so their lines show "No Description". The last
  // argument of add() is the contact number by which the items refer to Adams (flagged) and Baker
  // (not flagged).
  void SetUp() override {
    ScheduleReportsTest::SetUp();
    add_code("A", "", "CALL", "Telephone call");
    add_code("P", "", "JS", "Jane Smith");
    add({"Adams", "Ann", "", "", "", "", "", true, "", 1});
    add({"Baker", "Bob", "", "", "", "", "", false, "", 2});
    const int32_t day = rt::date(1, 5, 2026);
    add_item({1, day, 0, "", "", true, "CALL", "JS"});  // both flagged
    // no item of a flagged contact is unflagged: that combination's shares are 0.0
    add_item({2, day, 0, "", "", true, "call", "js"});    // item flagged only; counted in capitals
    add_item({9, day, 0, "", "H", false, "MEET", "JS"});  // no such contact: not flagged
    // Neither is flagged, and a status other than blank or "H" gets a section under its own
    // letter, "Z Items".
    add_item({2, day, 0, "", "Z", false, "CALL", "MK"});
  }
  std::string titled() { return routed(SCHPROR, {'Q', '2', key::kCtrlEnter}); }
};

// The four column pairs are: both flagged, contact only, item only, neither. Each item is counted
// once under its person and once under its task, so the two Total lines must agree: 1, 0, 1 and 2.
// Shares are of the column's total over all statuses, hence 50.0% for MEET, one of two.
TEST_F(ScheduleProfileTest, ItemsAreCountedByStatusPersonAndTaskForEachFlagCombination) {
  const Lines lines = body(titled(), "PERSON - ");
  // clang-format off
  EXPECT_EQ(lines, (Lines{
      "         PERSON - Active Items",
      "         JS     CALL Telephone call                 1 100.0%         0   0.0%         1 100.0%         0   0.0%",
      "         PERSON - History Items",
      "         JS     MEET No Description                 0   0.0%         0   0.0%         0   0.0%         1  50.0%",
      "         PERSON - Z Items",
      "         MK     CALL Telephone call                 0   0.0%         0   0.0%         0   0.0%         1  50.0%",
      "                                              --------------   --------------   --------------   --------------",
      "         Total                                      1 100.0%         0   0.0%         1 100.0%         2 100.0%",
      "         TASKS - Active Items",
      "         CALL   JS Jane Smith                       1 100.0%         0   0.0%         1 100.0%         0   0.0%",
      "         TASKS - History Items",
      "         MEET   JS Jane Smith                       0   0.0%         0   0.0%         0   0.0%         1  50.0%",
      "         TASKS - Z Items",
      "         CALL   MK No Description                   0   0.0%         0   0.0%         0   0.0%         1  50.0%",
      "                                              --------------   --------------   --------------   --------------",
      "         Total                                      1 100.0%         0   0.0%         1 100.0%         2 100.0%",
  }));
  // clang-format on
}

TEST_F(ScheduleProfileTest, EscWhileCountingAsksAndYesEndsWithoutOutput) {
  // Ctrl-Enter ends the title, so the Esc after it is still waiting when the counting looks for a
  // key. "Y" abandons the report; "N" below lets it run on to its destination.
  EXPECT_EQ(routed(SCHPROR, {'Q', key::kCtrlEnter, key::kEsc, 'Y'}), "<not routed>");
  EXPECT_TRUE(shown("Cancel Report?"));
  EXPECT_NE(routed(SCHPROR, {'Q', key::kCtrlEnter, key::kEsc, 'N'}), "<not routed>");
  EXPECT_EQ(routed(SCHPROR, {key::kEsc}), "<not routed>");
}

TEST_F(ScheduleProfileTest, APageMatchesTheGoldenFile) {
  // Even i gives flagged contact 1 and CALL, odd i contact 2 and MEET. With every third item
  // flagged, these 40 add 7, 13, 7 and 13 to the four columns; the four items of SetUp bring them
  // to 8, 13, 8 and 15, so no column is empty.
  for (int i = 0; i < 40; ++i) {
    const std::string person = "P" + std::to_string(i % 7);
    add_item({1 + i % 2, rt::date(1, 5, 2026), 0, "", i % 5 == 0 ? "P" : "", i % 3 == 0,
              i % 2 == 0 ? "CALL" : "MEET", person.c_str()});
  }
  expect_golden("schedule_profile.txt", titled());
}

}  // namespace
}  // namespace listings_test
