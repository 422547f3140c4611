// The label layout check: each correction and message, refusals, and CODLABED on the code
// buffer.
#include "contacts/codlabed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codes_fixture.h"

namespace codes_test {
namespace {

using contacts::check_label_format;

// One row of the table: a layout as typed and the complete result expected from the check. A
// refused row repeats its input in `out`, because refusal must leave the text untouched.
struct LayoutCase {
  const char* name;
  const char* in;
  bool accepted;
  const char* out;  // the description afterwards
  // Compared as a whole vector, so order counts: for 5 across at width 40 the across message must
  // come before the width message. An empty list also proves that a silent correction stays
  // silent.
  std::vector<std::string> messages;
};

// The numbers follow a 96-column line. The widest label is (96 - margin) / across: margin 10 with
// 2 across gives 43. Across is corrected first, so 5 across at width 40 becomes 3 and then 96 / 3
// = 32. The indent is taken from both sides: width 32 with indent 5 prints 22 characters, indent
// 15 prints 2, and indent 16 leaves none and is refused. The start line must leave six lines, so
// height 8 moves start 6 to 3.
TEST(LabelLayout, CorrectsWarnsAndRefusesAsTheRulesSay) {
  const std::vector<std::string> none;
  // clang-format off
  const LayoutCase cases[] = {
    {"the new layout passes",        "06 00 00 01 01 96 00", true,  "06 00 00 01 01 96 00", none},
    {"empty: three across",          "",                     true,  "06 00 00 01 03 30 01", none},
    {"height 04 becomes 6",          "04 00 00 01 01 96 00", true,  "06 00 00 01 01 96 00",
                                                                    {"Lines changed to the minimum"}},
    {"width 40 x 3 becomes 32",      "06 00 00 01 03 40 00", true,  "06 00 00 01 03 32 00",
                                                                    {"Width changed to 32"}},
    {"a margin counts",              "06 10 00 01 02 48 00", true,  "06 10 00 01 02 43 00",
                                                                    {"Width changed to 43"}},
    {"start 0 becomes 1",            "06 00 00 00 01 96 00", true,  "06 00 00 01 01 96 00",
                                                                    {"Start Line Changed to 1"}},
    {"six lines fit below the start","08 00 00 06 01 96 00", true,  "08 00 00 03 01 96 00", none},
    {"a tall label keeps its start", "12 00 00 02 01 96 00", true,  "12 00 00 02 01 96 00", none},
    {"across 0 becomes 1",           "06 00 00 01 00 96 00", true,  "06 00 00 01 01 96 00",
                                                                    {"Number across changed to 1"}},
    {"across 5 becomes 3",           "06 00 00 01 05 40 00", true,  "06 00 00 01 03 32 00",
                                                                    {"Number across changed to 3",
                                                                     "Width changed to 32"}},
    {"width 0 fills the line",       "06 06 00 01 03 00 00", true,  "06 06 00 01 03 30 00", none},
    {"a narrow label",               "06 00 00 01 01 25 00", true,  "06 00 00 01 01 25 00",
                                                                    {"Width of 25 may be narrow",
                                                                     "Note: only 25 characters will print"}},
    {"a wide indent",                "06 00 00 01 03 32 05", true,  "06 00 00 01 03 32 05",
                                                                    {"Note: only 22 characters will print"}},
    {"an indent eating the label",   "06 00 00 01 03 32 16", false, "06 00 00 01 03 32 16",
                                                                    {"Margin and indent leave no room for the label text"}},
    {"one character left",           "06 00 00 01 03 32 15", true,  "06 00 00 01 03 32 15",
                                                                    {"Note: only 2 characters will print"}},
    {"a margin leaving width 0",     "06 94 00 01 03 00 00", false, "06 94 00 01 03 00 00",
                                                                    {"Margin and indent leave no room for the label text"}},
    {"blank margin and rows",        "06       01 01 96 00", true,  "06 00 00 01 01 96 00", none},
    {"one-digit numbers",            "6  0  0  1  1  96 0",  true,  "06 00 00 01 01 96 00", none},
    {"letters",                      "06 00 00 01 01 9A 00", false, "06 00 00 01 01 9A 00",
                                                                    {"Entries must be numeric"}},
    {"a blank height",               "   00 00 01 01 96 00", false, "   00 00 01 01 96 00",
                                                                    {"Entries must be numeric"}},
    {"no indent",                    "06 00 00 01 01 96",    false, "06 00 00 01 01 96",
                                                                    {"Entries must be numeric"}},
    {"a margin without room",        "04 96 00 01 01 96 00", false, "04 96 00 01 01 96 00",
                                                                    {"Margin leaves no room for a label"}},
  };
  // clang-format on
  for (const LayoutCase& c : cases) {
    // The quotes make leading and missing blanks visible in a failure, which matters for rows that
    // differ just by a blank field.
    SCOPED_TRACE(std::string(c.name) + ": \"" + c.in + "\"");
    const contacts::LabelCheck check = check_label_format(c.in);
    EXPECT_EQ(check.accepted, c.accepted);
    // Accepted layouts come back as two-digit fields, so "6  0  0" reads "06 00 00". Refused ones
    // keep even a correctable height, as in the margin 96 row, where 04 stays 04.
    EXPECT_EQ(check.description, c.out);
    EXPECT_EQ(check.messages, c.messages);
  }
}

// Parsing and formatting are tested apart from the corrections, with seven different values so
// that two swapped fields would show.
TEST(LabelLayout, ParsesTheSevenNumbers) {
  EXPECT_EQ(contacts::parse_label_format("09 02 10 03 02 45 01"),
            (contacts::LabelFormat{9, 2, 10, 3, 2, 45, 1}));
  // A single letter in the last field voids the whole parse; no partly filled layout is returned.
  EXPECT_EQ(contacts::parse_label_format("09 02 10 03 02 45 x1"), std::nullopt);
  EXPECT_EQ(contacts::format_label_layout({9, 2, 10, 3, 2, 45, 1}), "09 02 10 03 02 45 01");
}

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class CodlabedTest : public CodesTest {};

// The same rules through the form's entry point, which works on the code buffer and reports in
// message boxes instead of returning a list.
TEST_F(CodlabedTest, WritesTheCorrectedLayoutBackAndShowsEachMessage) {
  // Needs two corrections, height 04 to 06 and width 40 to 96 / 3 = 32, hence two message boxes
  // and the two Enters queued below.
  COD::DESCRIPTION = "04 00 00 01 03 40 00";
  keys().keys({key::kEnter, key::kEnter});
  begin_case();
  EXPECT_TRUE(CODLABED());
  EXPECT_EQ(COD::DESCRIPTION.clip(), "06 00 00 01 03 32 00");
  // Stops the test here if a box is missing, since the checks below look at the screens of both
  // reads.
  ASSERT_EQ(reads(), 2u) << "one message box per correction";
  EXPECT_NE(seen(0, 10, 1, 80).find("Lines changed to the minimum"), std::string::npos)
      << screens();
  EXPECT_NE(seen(1, 10, 1, 80).find("Width changed to 32"), std::string::npos) << screens();

  // The sixth field holds the letter O after the 4, not a zero, so the layout is refused as not
  // numeric.
  COD::DESCRIPTION = "06 00 00 01 03 4O 00";
  // One Enter is enough: a refusal shows a single message.
  keys().key(key::kEnter);
  begin_case();
  EXPECT_FALSE(CODLABED());
  EXPECT_EQ(COD::DESCRIPTION.clip(), "06 00 00 01 03 4O 00") << "a refused layout stays as typed";
  EXPECT_TRUE(ever_seen("Entries must be numeric"));
}

}  // namespace
}  // namespace codes_test
