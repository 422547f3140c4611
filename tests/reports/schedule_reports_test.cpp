// The schedule reports: which items each prints, in which order and groups, their notes, totals,
// the tag set, cancelling, and whole pages against golden files.
#include "reports/schedule_reports.h"

#include <algorithm>

#include "platform/value/date.h"
#include "platform/value/text.h"
#include "schedule_fixture.h"

namespace listings_test {
namespace {

namespace key = rt::key;
using Lines = std::vector<std::string>;

// Days of May 2026 (a function: the date tables are not set up before main).
int32_t may(int day) { return rt::date(day, 5, 2026); }

// The comments printed, in order (the item lines of every report hold SCH:COMMENT).
Lines comments(const std::string& out) {
  Lines found;
  for (const std::string& line : lines_of(out)) {
    const size_t at = line.find("item-");
    if (at != std::string::npos) found.push_back(line.substr(at, line.find(' ', at) - at));
  }
  return found;
}

class ScheduleByDateTest : public ScheduleReportsTest {
 protected:
  void SetUp() override {
    ScheduleReportsTest::SetUp();
    add({"Adams", "Ann", "Acme", "62701", "", "", "", false, "", 1});
    add_item({1, may(1), may(9), "item-open"});
    add_item({1, may(1), 0, "item-history", "H"});
    add_item({1, may(2), may(9), "item-marked", "P", true});
    add_item({1, may(2), may(2), "item-plan", "", true, "", "", "PLAN1"});
    add_item({1, may(2), may(9), "item-marked-history", "H", true});
  }
};

TEST_F(ScheduleByDateTest, TheTwoQuestionsChooseTheItemsAndPlanStepsNeverPrint) {
  struct Case {
    void (*report)();
    int history, marked;
    Lines expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {SCHLIST, 'N', 'N', {"item-open", "item-marked"}},
      {SCHLIST, 'Y', 'N', {"item-history", "item-marked-history"}},
      {SCHLIST, 'N', 'Y', {"item-marked"}},
      {SCHLIST, 'Y', 'Y', {"item-marked-history"}},
      // by deadline: the history item without a deadline is not in the deadline key
      {SCHDEDR, 'Y', 'N', {"item-marked-history"}},
      {SCHDEDR, 'N', 'N', {"item-open", "item-marked"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string out = routed(c.report, {c.history, c.marked});
    EXPECT_EQ(comments(out), c.expected) << char(c.history) << char(c.marked);
    EXPECT_EQ(lines_with(out, "Total all items:"),
              Lines{"Total all items: " + std::to_string(c.expected.size())});
  }
}

TEST_F(ScheduleByDateTest, EachDateGroupEndsWithItsTotalBeforeTheReportsTotal) {
  const Lines lines = lines_of(routed(SCHLIST, {'N', 'N'}));
  Lines marks;  // the group headings and totals in order
  for (std::string line : lines) {
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.find("Schedule Date") != std::string::npos || line.find("Total") == 0)
      marks.push_back(line.substr(line.find_first_not_of("\a\x0F\x10")));
  }
  // The token bytes of T15 and T16 around the heading are stripped above; see the golden file.
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_NE(marks[0].find(" 5/01/26"), std::string::npos) << marks[0];
  EXPECT_EQ(marks[1], "Total items: 1");
  EXPECT_NE(marks[2].find(" 5/02/26"), std::string::npos) << marks[2];
  EXPECT_EQ(marks[3], "Total items: 1") << "the last group's total before the report's";
  EXPECT_EQ(marks[4], "Total all items: 2");
}

TEST_F(ScheduleByDateTest, EscAtAQuestionOrWhileBuildingRoutesNothing) {
  EXPECT_EQ(routed(SCHLIST, {key::kEsc}), "<not routed>");
  EXPECT_EQ(routed(SCHDEDR, {'N', key::kEsc}), "<not routed>");
  EXPECT_EQ(routed(SCHLIST, {'N', 'N', key::kEsc}), "<not routed>");
  EXPECT_FALSE(std::filesystem::exists(dir() / "RP31234.TMP"));
}

TEST_F(ScheduleReportsTest, AnEmptyScheduleGivesOnlyTheHeadingsAndATotalOfNone) {
  const std::string out = routed(SCHDEDR, {'N', 'N'});
  EXPECT_EQ(lines_with(out, "Schedule by Deadline Date").size(), 1u);
  EXPECT_EQ(lines_with(out, "Total items:").size(), 0u);
  EXPECT_EQ(lines_with(out, "Total all items:"), Lines{"Total all items: 0"});
}

// The notes under an item: the first line is always there (blank without notes), then the
// further lines up to the last that is not blank, at column 5, in every report.
TEST_F(ScheduleReportsTest, NotesPrintUpToTheirLastLineThatIsNotBlank) {
  const uint32_t ann = add({"Adams", "Ann", "", "", "", "", "", false, "", 1});
  const std::string sixty(60, 'x');
  const std::string three = memo({"first line", "", "third line", "", ""});
  add_item({1, may(1), may(9), "item-a", "", false, "", "", "", sixty.c_str()});
  add_item({1, may(2), may(9), "item-b", "", false, "", "", "", three.c_str()});
  add_item({1, may(9), may(9), "item-c"});
  struct Case {
    const char* name;
    void (*report)();
    std::vector<int> answers;
    size_t lines_after;  // lines after the item's line before its notes
  };
  const std::vector<Case> cases = {{"SCHLIST", SCHLIST, {'N', 'N'}, 0},
                                   {"SCHDEDR", SCHDEDR, {'N', 'N'}, 0},
                                   {"SCHCONR", SCHCONR, {'N', 'N'}, 0},
                                   {"SCHCONRB", SCHCONRB, {}, 1}};
  for (const Case& c : cases) {
    CON::FILE.get(ann);
    tag_in_order({1, 2, 3});
    const Lines lines = lines_of(routed(c.report, c.answers));
    auto after = [&](const char* comment) {
      const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(comment) != std::string::npos;
      });
      EXPECT_NE(at, lines.end()) << c.name << " " << comment;
      return at == lines.end() ? lines.end() : at + 1 + static_cast<long>(c.lines_after);
    };
    const auto a = after("item-a");
    EXPECT_EQ(a[0], "    " + sixty) << c.name;
    EXPECT_EQ(a[1].find('x'), std::string::npos) << c.name << ": exactly one notes line";
    const auto b = after("item-b");
    EXPECT_EQ((Lines{b[0], b[1], b[2]}), (Lines{"    first line", "", "    third line"})) << c.name;
    const auto empty = after("item-c");
    EXPECT_EQ(empty[0], "") << c.name << ": an empty notes line";
  }
}

TEST_F(ScheduleReportsTest, TheContactsReportPrintsTheCurrentContactsItemsAsAsked) {
  const uint32_t ann = add({"Adams", "Ann", "Acme", "", "", "", "", false, "", 1});
  add({"Baker", "Bob", "", "", "", "", "", false, "", 2});
  add_item({1, may(2), 0, "item-later"});
  add_item({1, may(1), 0, "item-flagged", "", true});
  add_item({1, may(1), 0, "item-history", "H"});
  add_item({2, may(1), 0, "item-of-bob"});
  add_item({1, may(2), 0, "item-plan", "L", false, "", "", "P1"});
  struct Case {
    int flagged_only, history;
    Lines expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {'N', 'Y', {"item-flagged", "item-history", "item-later", "item-plan"}},
      {'N', 'N', {"item-flagged", "item-later", "item-plan"}},
      {'Y', 'Y', {"item-flagged"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    CON::FILE.get(ann);
    const std::string out = routed(SCHCONR, {c.flagged_only, c.history});
    EXPECT_EQ(comments(out), c.expected) << char(c.flagged_only) << char(c.history);
    EXPECT_EQ(lines_with(out, "Ann Adams: Acme").size(), 1u) << "the name in the page header";
  }
}

TEST_F(ScheduleReportsTest, TaggedItemsComeInTheListsOrderAndTheTagSetIsEmptied) {
  add({"Adams", "Ann", "Acme", "", "", "", "", false, "", 1});
  add({"Baker", "Bob", "", "", "", "", "", false, "", 2});
  const uint32_t first = add_item({1, may(1), 0, "item-1"});
  const uint32_t second = add_item({2, may(2), 0, "item-2"});
  const uint32_t history = add_item({1, may(9), 0, "item-3", "H"});
  for (void (*report)() : {SCHCONTR, SCHCONRB}) {
    CON::FILE.get(1);
    tag_in_order({history, 77, second, first});  // 77: an item that is not there
    const std::string out = routed(report, {});
    EXPECT_EQ(comments(out), (Lines{"item-3", "item-2", "item-1"}));
    EXPECT_EQ(ctx::TAG_SET.count(), 0u);
  }
  tag_in_order({second, first});
  const std::string out = routed(SCHCONRB, {});
  EXPECT_EQ(lines_with(out, ">"), (Lines{">Bob Baker", ">Ann Adams: Acme"}))
      << "each item under its own contact";
}

// From the contact action menu the tag set holds contacts: their schedules print, never the
// items whose record numbers equal the tagged contacts' record numbers.
TEST_F(ScheduleReportsTest, FromTheContactMenuTheTaggedContactsSchedulesPrint) {
  const uint32_t ann = add({"Adams", "Ann", "", "", "", "", "", false, "", 10});
  const uint32_t bob = add({"Baker", "Bob", "", "", "", "", "", false, "", 20});
  add({"Clark", "Cy", "", "", "", "", "", false, "", 30});
  add_item({30, may(1), 0, "item-cy-1"});  // record 1: Ann's record number
  add_item({30, may(2), 0, "item-cy-2"});  // record 2: Bob's
  add_item({10, may(2), 0, "item-ann-2"});
  add_item({20, may(1), 0, "item-bob-1"});
  add_item({10, may(1), 0, "item-ann-1"});
  ctx::PROC_NAME = "Contm";
  struct Case {
    std::vector<uint32_t> tagged;  // in the list's order
    Lines expected;
    size_t pages;
  };
  const std::vector<Case> cases = {
      {{bob, ann}, {"item-bob-1", "item-ann-1", "item-ann-2"}, 2},
      {{}, {"item-cy-1", "item-cy-2"}, 1},  // none tagged: the current contact (Clark)
  };
  for (const Case& c : cases) {
    tag_in_order(c.tagged);
    const std::string out = routed(SCHCONTR, {});
    EXPECT_EQ(comments(out), c.expected);
    EXPECT_EQ(lines_with(out, "SCHEDULE REPORT").size(), c.pages) << "a page for each contact";
    EXPECT_EQ(ctx::TAG_SET.count(), 0u);
    EXPECT_EQ(rt::clip(CON::LASTNAME.str()), "Clark") << "the current contact is kept";
  }
  tag_in_order({bob, ann});
  const Lines names = lines_with(routed(SCHCONTR, {}), "Ba");
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(rt::clip(rt::left(names[0])), "Bob Baker") << "the page header names the contact";
  ctx::PROC_NAME = "";
}

// One whole report of each kind, checked by eye once: page breaks with their footers and
// headers, the item lines' columns, the name lines, the times and the group totals.
TEST_F(ScheduleReportsTest, WholeReportsMatchTheirGoldenFiles) {
  CNT::FILE.get(1);
  CNT::DATE = rt::date(15, 5, 2026);
  CNT::FILE.put();
  add_code("A", "", "CALL", "Telephone call");
  const uint32_t ann = add({"Adams", "Ann", "Acme;The", "62701", "", "", "", false, "", 1});
  add({"Baker", "Bob", "", "", "", "", "", false, "", 2});
  CON::FILE.get(ann);
  CON::C1 = "NORTH";
  CON::PMT_PH1 = "Office";
  CON::PHONE1 = "(217) 555-0100";
  CON::FILE.put();
  std::vector<uint32_t> items;
  const std::string notes = memo({"Bring the price list", "and the samples"});
  for (int i = 0; i < 14; ++i) {
    const Item item{i % 3 == 2 ? 2 : 1,
                    rt::date(1 + i / 5, 5, 2026),
                    rt::date(10 + i / 4, 5, 2026),
                    "Follow up",
                    "",
                    i == 1,
                    "CALL",
                    "JS",
                    "",
                    i == 0 ? notes.c_str() : "",
                    i % 2 == 0 ? "09:30" : ""};
    items.push_back(add_item(item));
  }
  struct Case {
    const char* golden;
    void (*report)();
    std::vector<int> answers;
  };
  const std::vector<Case> cases = {{"schedule_by_date.txt", SCHLIST, {'N', 'N'}},
                                   {"schedule_by_deadline.txt", SCHDEDR, {'N', 'N'}},
                                   {"schedule_of_contact.txt", SCHCONR, {'N', 'N'}},
                                   {"schedule_tagged_items.txt", SCHCONRB, {}}};
  for (const Case& c : cases) {
    CON::FILE.get(ann);
    tag_in_order(items);
    expect_golden(c.golden, routed(c.report, c.answers));
  }
}

}  // namespace
}  // namespace listings_test
