// Mailing labels: the composed lines, the label rows, and label runs over the flagged contacts.
#include "reports/labels.h"

#include "listings_fixture.h"
#include "reports/print_order.h"
#include "reports/contact_lines.h"

namespace listings_test {
namespace {

using Lines = std::vector<std::string>;

void load(const Person& p) {
  CON::REC.clear();
  CON::LASTNAME = p.last;
  CON::FIRSTNAME = p.first;
  CON::COMPANY = p.company;
  CON::ZIP = p.zip;
  CON::ZIPFOUR = p.zip;
  CON::ADDRESS1 = p.address1;
  CON::ADDRESS2 = p.address2;
  CON::ATTENTION = p.attention;
}

TEST_F(ListingsTest, ComposedLinesOfAContact) {
  struct Case {
    const char* name;
    Person person;
    reports::Mailing kind;
    Lines expected;
  };
  using reports::Mailing;
  // clang-format off
  const std::vector<Case> cases = {
      {"company turned round", {"Adams", "Ann", "Acme;The", "62701", "12 Elm St"}, Mailing::kLabel,
       {"Ann Adams", "The Acme", "12 Elm St", "Springfield IL  62701", "USA"}},
      {"attention after the company", {"Adams", "Ann", "Acme", "", "", "", "Y"}, Mailing::kLabel,
       {"Acme", "Attention: Ann Adams", "", ""}},
      {"no last name, no name line", {"", "Ann", "Acme", "", "", "", "Y"}, Mailing::kLabel,
       {"Acme", "", ""}},
      {"envelope leaves a blank country out", {"Baker", "Bob", "", "99999", "1 Oak", "Flat 2"},
       Mailing::kEnvelope, {"Bob Baker", "1 Oak", "Flat 2", "99999"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    load(c.person);
    reports::look_up_zip();
    EXPECT_EQ(reports::composed_lines(c.kind), c.expected) << c.name;
  }
}

TEST_F(ListingsTest, LabelRowsPlaceCutAndFillTheLabelHeight) {
  using contacts::LabelFormat;
  const Lines seven = {"Lead", "Name", "Company", "Attention: Name", "Addr 1", "Addr 2", "City"};
  struct Case {
    const char* name;
    LabelFormat format;  // height, margin, rows, start, across, width, indent
    std::vector<Lines> labels;
    bool capitals;
    Lines expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"six text lines only",  {6, 0, 0, 1, 1, 30, 0}, {seven}, false,
       {"Lead", "Name", "Company", "Attention: Name", "Addr 1", "Addr 2"}},
      {"start line and height", {9, 0, 0, 3, 1, 30, 0}, {{"A", "B"}}, false,
       {"", "", "A", "B", "", "", "", "", ""}},
      {"margin, indent, cut",   {6, 2, 0, 1, 2, 10, 1}, {{"Abcdefghijk"}, {"xyz"}}, false,
       {"   Abcdefgh  xyz", "", "", "", "", ""}},
      {"upper case",            {6, 0, 0, 1, 1, 30, 0}, {{"The Acme"}}, true,
       {"THE ACME", "", "", "", "", ""}},
      {"a start too low keeps the height", {6, 0, 0, 4, 1, 30, 0}, {seven}, false,
       {"", "", "", "Lead", "Name", "Company"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(reports::label_row(c.format, c.labels, c.capitals), c.expected) << c.name;
  }
}

class LabelRunTest : public ListingsTest {
 protected:
  void SetUp() override {
    ListingsTest::SetUp();
    reports::LBL_SINGLE = 0;
    reports::LBL_CAPS = 0;
    reports::LBL_LEADLINE = "";
  }
  // Prints labels in `layout` for the flagged contacts in last-name order.
  std::string labels(const char* layout) {
    COD::REC.clear();
    COD::DESCRIPTION = layout;
    return run([] { in_order(reports::PrintOrder::kLastName); });
  }
  // As the label dialogue does: the contacts file in use, positioned by the order, then CONLABR.
  static void in_order(reports::PrintOrder order) {
    const int level = CFM_INIT("CONLABP");
    CFM_CHECK(CON::FILE, "CONTACTS", level, "CONLABP");
    reports::start_order(order);
    CONLABR();
    CFM_EXIT("CONLABP", level);
  }
  void add_five() {
    for (const char* last : {"Evans", "Adams", "Dunn", "Baker", "Clark"})
      add({last, "Pat", "", "62701", "1 Main St", "", "", true});
    add({"Unflagged", "Pat"});
  }
};

// Width 40 three across with no margin would take 120 columns: the layout makes it 32. Five
// flagged contacts give a row of three and a row of two; each label is six lines high. Checked
// by eye once.
TEST_F(LabelRunTest, ThreeAcrossWithFiveContactsMatchesTheGoldenFile) {
  add_five();
  const std::string out = labels("06 00 00 01 03 40 00");
  const std::string golden =
      read(std::filesystem::path(LISTINGS_GOLDEN_DIR) / "labels_3_across.txt");
  EXPECT_EQ(out, golden);
  const Lines lines = lines_of(out);
  ASSERT_EQ(lines.size(), 1u + 6 + 6);
  EXPECT_EQ(lines[1], "Pat Adams                       Pat Baker                       Pat Clark");
  EXPECT_EQ(lines[7], "Pat Dunn                        Pat Evans");
}

TEST_F(LabelRunTest, LayoutsAreCorrectedBeforePrinting) {
  add_five();
  struct Case {
    const char* name;
    const char* layout;
    size_t lines;       // printed, the token line included
    size_t form_feeds;  // the next row's first line starts with it
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"height 04 becomes 6",        "04 00 00 01 01 40 00", 1 + 5 * 6, 0},
      {"two rows a page",            "08 00 02 01 01 40 00", 1 + 5 * 8, 2},
      {"indent eats the label",      "06 00 00 01 03 32 16", 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    if (c.lines == 0) screen.driver().key(rt::key::kEnter);  // the message box of a refusal
    const std::string out = labels(c.layout);
    if (c.lines == 0) {
      EXPECT_EQ(out, "<not routed>") << c.name;
      continue;
    }
    const Lines lines = lines_of(out);
    EXPECT_EQ(lines.size(), c.lines) << c.name;
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(), [](auto& l) { return l.starts_with('\f'); }),
        static_cast<long>(c.form_feeds))
        << c.name;
  }
}

TEST_F(LabelRunTest, ZipCodeOrderIncludesTheContactsWithoutAZipCodeFirst) {
  add({"Zed", "Pat", "", "99999", "", "", "", true});
  add({"Young", "Pat", "", "", "", "", "", true});  // no zip code: the zip key leaves it out
  add({"Xu", "Pat", "", "11111", "", "", "", true});
  COD::REC.clear();
  COD::DESCRIPTION = "06 00 00 01 03 30 00";
  const Lines lines = lines_of(run([] { in_order(reports::PrintOrder::kZip); }));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Pat Young                     Pat Xu                        Pat Zed");
}

TEST_F(LabelRunTest, TheSampleLabelShowsThePlaceholderTexts) {
  reports::LBL_LEADLINE = "Season's greetings";
  reports::LBL_CAPS = reports::kCapitals;
  COD::REC.clear();
  COD::DESCRIPTION = "08 00 00 01 01 40 00";
  const Lines lines = lines_of(run([] { print_sample_label(); }));
  const Lines expected = {"SEASON'S GREETINGS", "FIRSTNAME LASTNAME",  "COMPANY", "ADDRESS 1",
                          "ADDRESS 2",          "CITY ST  00000-0000", "",        ""};
  EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), expected);
}

}  // namespace
}  // namespace listings_test
