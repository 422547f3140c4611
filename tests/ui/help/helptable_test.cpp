// The help look-up: its page of six messages, paging by key seeks, locating by typing, copying.
#include "ui/help/helptable.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/screen/keys.h"
#include "platform/screen/screens.h"
#include "ui/help/help_fixture.h"

namespace help {
namespace {

using testing::HelpTest;
namespace key = rt::key;

// Runs HELPTABLE over messages stored with add() and checks which text ends up in the HelpMessage
// passed in. The procedure and label of that message, built by at(), decide where the table opens,
// and the queued keys then move the bar or type into the locator. Enter on a message copies it and
// gives true; Esc gives false and leaves the caller's message as it was.
class HelptableTest : public HelpTest {
 protected:
  // Twenty messages P/L01 .. P/L20, each with its label as its first line.
  void add_twenty() {
    for (int i = 1; i <= 20; ++i) {
      char label[16];
      // Two digits keep the labels in numeric order when sorted as text; "L2" would come after
      // "L10".
      std::snprintf(label, sizeof label, "L%02d", i);
      // Neighbouring messages differ in colour, 9 on 1 for L09 and 10 on 2 for L10, so a row drawn
      // from the wrong record shows up.
      add("P", label, std::string("Text of ") + label, "", "", i % 16, i % 8);
    }
  }
  HelpMessage at(const std::string& proc, const std::string& label) {
    HelpMessage m;
    m.proc = proc;
    m.label = label;
    // No stored message has this text, so it tells an untouched message from a copied one.
    m.line1 = "Being edited";
    return m;
  }
};

TEST_F(HelptableTest, KeysMoveTheBarAndEnterCopiesTheChosenMessage) {
  add_twenty();
  struct Case {
    const char* what;
    // A page move keeps the bar on its row. PgDn shows L07 to L12, Down goes to L08 on the second
    // row, and PgUp shows L01 to L06 with the bar on L02. Three PgDn stop at the full page L15 to
    // L20, with the bar on its first row, L15.
    std::vector<int> keys;  // then Enter
    const char* copied;
  };
  // clang-format off
  const Case cases[] = {
    {"starts at the caller's key",          {},                                     "Text of L01"},
    {"Down moves the bar",                  {key::kDown, key::kDown},               "Text of L03"},
    {"Down at the page end scrolls by one", {key::kDown, key::kDown, key::kDown,
                                             key::kDown, key::kDown, key::kDown},   "Text of L07"},
    {"PgDn shows the next six",             {key::kPgDn},                           "Text of L07"},
    {"PgDn near the end keeps a full page", {key::kPgDn, key::kPgDn, key::kPgDn},   "Text of L15"},
    {"PgDn on the last page goes to the last", {key::kEnd, key::kUp, key::kPgDn},  "Text of L20"},
    {"End goes to the last message",        {key::kEnd},                            "Text of L20"},
    {"Up from the last",                    {key::kEnd, key::kUp},                  "Text of L19"},
    {"Up at the page top scrolls by one",   {key::kPgDn, key::kUp},                 "Text of L06"},
    {"PgUp on the first page goes to the top", {key::kDown, key::kPgUp},           "Text of L01"},
    {"PgUp near the start shows the first six", {key::kPgDn, key::kDown, key::kPgUp}, "Text of L02"},
    {"Home after paging",                   {key::kPgDn, key::kPgDn, key::kHome},   "Text of L01"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k : c.keys) keys().key(k);
    keys().key(key::kEnter);
    HelpMessage m = at("P", "L01");
    ASSERT_TRUE(HELPTABLE(m));
    EXPECT_EQ(m.line1, c.copied);
    EXPECT_EQ(m.label, "L01") << "the key of the message being edited stays";
    EXPECT_EQ(rt::open_screen_count(), 0);
  }
}

TEST_F(HelptableTest, ThePageShowsSixMessagesOfThreeRowsInTheirColours) {
  add_twenty();
  // Two keys give two recorded grids: the first is the page as it opened, the second the page
  // after PgDn.
  keys().key(key::kPgDn).key(key::kEsc);
  HelpMessage m = at("P", "L03");
  EXPECT_FALSE(HELPTABLE(m));
  EXPECT_EQ(m.line1, "Being edited") << "Esc copies nothing";

  const rt::CellGrid& first = keys().seen().front();
  auto text = [&](int row, int col, int width) {
    return rt::HeadlessDriver::text_of(first, row, col, width);
  };
  EXPECT_EQ(text(1, 35, 11), "Help System");
  EXPECT_EQ(text(3, 3, 32), "Locator (Procedure & Help Label)");
  EXPECT_EQ(text(5, 3, 15), "Procedure/Label");
  EXPECT_EQ(text(5, 22, 9), "Help Text");
  EXPECT_EQ(text(25, 2, 34), "Select the HELP message to copy to");
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Each message takes three rows, so the six start at rows 6, 9, 12, 15, 18 and 21.
    const int row = 6 + 3 * i;
    char label[16];
    std::snprintf(label, sizeof label, "L%02d", 3 + i);
    EXPECT_EQ(text(row, 3, 1), "P");
    EXPECT_EQ(text(row + 1, 3, 3), label);
    EXPECT_EQ(text(row, 22, 11), std::string("Text of ") + label);
    // The foreground is in the low four bits and the background above them: L04 has 4 on 4, which
    // gives 0x44. Indexes count from 0, so [21] is column 22, where the text starts.
    EXPECT_EQ(first[row - 1][21].attr, (3 + i) % 16 | ((3 + i) % 8) << 4);
  }
  EXPECT_EQ(first[5][2].attr, 0x70) << "the bar on the first message";
  EXPECT_EQ(first[8][2].attr, 0x17);
  // After PgDn the page starts at L09.
  EXPECT_EQ(rt::HeadlessDriver::text_of(keys().seen()[1], 7, 3, 3), "L09");
}

TEST_F(HelptableTest, TypingLocatesByProcedureAndLabel) {
  add("AAA", "One", "first");
  add("MAIN", "Choice1", "main one");
  add("MAIN", "Choice2", "main two");
  add("ZED", "Last", "last");
  struct Case {
    // The first 12 characters typed are the procedure and the rest the label, so MAIN is padded
    // with eight spaces before CHOICE2. A text without an exact match goes to the next key: "n"
    // lies after MAIN and finds ZED.
    const char* typed;
    const char* copied;
  };
  // clang-format off
  const Case cases[] = {
    {"m",                    "main one"},
    {"MAIN        CHOICE2",  "main two"},
    {"n",                    "last"},
    {"zz",                   "last"},  // past the end: the last message
    {"zx\b\b",               "first"},  // typing taken back: from the start
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const char* p = c.typed; *p; ++p) keys().key(*p == '\b' ? key::kBackspace : *p);
    keys().key(key::kEnter);
    // The table opens on the last message, so "first" and the two MAIN texts can only come from
    // the typing.
    HelpMessage m = at("ZED", "Last");
    ASSERT_TRUE(HELPTABLE(m));
    EXPECT_EQ(m.line1, c.copied);
  }
}

TEST_F(HelptableTest, AnEmptyHelpFileSaysSoAndCopiesNothing) {
  // With no message under the bar, Enter and Down must neither close the table nor copy; Esc ends
  // it.
  keys().key(key::kEnter).key(key::kDown).key(key::kEsc);
  HelpMessage m = at("P", "L01");
  EXPECT_FALSE(HELPTABLE(m));
  EXPECT_TRUE(seen(6, "The help file holds no messages yet."));
}

}  // namespace
}  // namespace help
