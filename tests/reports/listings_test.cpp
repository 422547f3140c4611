// The contact listings over the tag set: order, skipped tags, company lines, notes, totals,
// pages, cancelling.
#include "reports/listings.h"

#include <algorithm>

#include "listings_fixture.h"

namespace listings_test {
namespace {

namespace key = rt::key;

// The lines of `text` holding `needle`, right-trimmed.
std::vector<std::string> lines_with(const std::string& text, const std::string& needle) {
  std::vector<std::string> out;
  for (std::string line : lines_of(text)) {
    if (line.find(needle) == std::string::npos) continue;
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

std::string note(std::initializer_list<const char*> lines) {
  std::string memo;
  for (const char* l : lines) {
    std::string line = l;
    line.resize(72, ' ');
    memo += line;
  }
  return memo;
}

// The name and company lines: those whose text starts with a name or a company, cut at
// column 60 (before the telephone numbers) and right-trimmed.
std::vector<std::string> name_lines(const std::string& text) {
  std::vector<std::string> out;
  for (std::string line : lines_of(text)) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    const std::string word = line.substr(start, 4);
    if (word != "Adam" && word != "Bake" && word != "Clar" && word != "Acme" && word != "Zeta" &&
        word != "Ann " && word != "Bob " && word != "Cy C")
      continue;
    line.resize(std::min<size_t>(line.size(), 60));
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  return out;
}

TEST_F(ListingsTest, ContactsComeInTheBrowsesOrderAndUnreadableTagsArePassedOver) {
  const uint32_t adams = add({"Adams", "Ann", "Acme;The", "62701"});
  const uint32_t baker = add({"Baker", "Bob", "Acme;The"});
  const uint32_t clark = add({"Clark", "Cy", "Zeta Inc"});
  struct Case {
    const char* name;
    void (*report)();
    std::vector<std::string> expected;  // a company line only where the company changes
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"CONCOMR",  CONCOMR,  {"Zeta Inc", "    Cy Clark", "Acme;The", "    Ann Adams", "    Bob Baker"}},
      {"CONNAMR",  CONNAMR,  {"Clark, Cy: Zeta Inc", "Adams, Ann: Acme;The", "Baker, Bob: Acme;The"}},
      {"CONCOMTR", CONCOMTR, {"Zeta Inc", "    Clark, Cy", "Acme;The", "    Adams, Ann", "    Baker, Bob"}},
      {"CONNAMTR", CONNAMTR, {"Clark, Cy: Zeta Inc", "Adams, Ann: Acme;The", "Baker, Bob: Acme;The"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Clark first, a tag whose record is gone, then Adams and Baker under one company.
    tag_in_order({clark, 99, adams, baker});
    const std::string out = run(c.report);
    EXPECT_EQ(name_lines(out), c.expected) << c.name;
    EXPECT_EQ(ctx::TAG_SET.count(), 0u) << c.name << ": the tag set is emptied";
  }
  tag_in_order({clark, 99, adams, baker});
  EXPECT_EQ(lines_with(run(CONCOMR), "Total Records"),
            std::vector<std::string>{"Total Records      3"});
}

TEST_F(ListingsTest, AnEmptyTagSetPrintsHeadingsAndTheTotalOnly) {
  add({"Adams", "Ann"});
  const std::vector<std::string> lines = lines_of(run(CONCOMR));
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](auto& l) { return l.starts_with("Company Listing"); }),
            lines.end());
  EXPECT_EQ(lines_with(run(CONCOMR), "Total Records"),
            std::vector<std::string>{"Total Records      0"});
  EXPECT_TRUE(lines_with(run(CONNAMR), "Ann").empty());
}

TEST_F(ListingsTest, NotesContinueUpToTheirLastLineThatIsNotBlank) {
  const std::string memo = note({"Met at the fair", "", "Wants a quote", "", ""});
  const uint32_t a = add({"Adams", "Ann", "", "", "", "", "", false, memo.c_str()});
  struct Case {
    void (*report)();
    int column;
  };
  for (const Case& c : {Case{CONCOMR, 15}, Case{CONNAMR, 9}}) {
    tag_in_order({a});
    const std::vector<std::string> lines = lines_of(run(c.report));
    const auto first = std::find_if(lines.begin(), lines.end(), [](auto& l) {
      return l.find("Met at the fair") != std::string::npos;
    });
    ASSERT_NE(first, lines.end());
    const std::string pad(static_cast<size_t>(c.column - 1), ' ');
    EXPECT_EQ(first->substr(0, c.column - 1 + 15), pad + "Met at the fair");
    EXPECT_EQ(first[1].find_first_not_of(' '), std::string::npos) << "the blank line between";
    EXPECT_EQ(first[2].substr(0, c.column - 1 + 13), pad + "Wants a quote");
    EXPECT_TRUE(first[3].starts_with("---")) << "nothing after the last line: " << first[3];
  }
}

TEST_F(ListingsTest, EscWhileBuildingRoutesNothingAndDeletesTheWorkFile) {
  const uint32_t a = add({"Adams", "Ann"});
  tag_in_order({a});
  screen.driver().key(key::kEsc);
  EXPECT_EQ(run(CONNAMR), "<not routed>");
  EXPECT_FALSE(std::filesystem::exists(dir() / "RP31234.TMP"));
  EXPECT_EQ(ctx::TAG_SET.count(), 0u);
}

// Ten contacts, five of each of two companies, one with a note; their record numbers.
struct TenContacts : ListingsTest {
  static std::vector<uint32_t> add_ten();
};
std::vector<uint32_t> TenContacts::add_ten() {
  CNT::FILE.get(1);
  std::vector<uint32_t> tagged;
  const std::vector<std::string> names = {"Adams", "Baker", "Clark", "Dunn",  "Evans",
                                          "Ford",  "Grant", "Hayes", "Irwin", "Jones"};
  for (int i = 0; i < 10; ++i) {
    tagged.push_back(add({names[i].c_str(), "Pat", i < 5 ? "Acme Tools" : "Birch & Co", "62701",
                          "1 Main St", "", "", false, i == 0 ? "One note" : ""}));
    CON::FILE.get(tagged.back());
    CON::C1 = "NORTH";
    CON::C2 = "WEB";
    CON::PMT_PH1 = "Office";
    CON::PHONE1 = "(217) 555-0100";
    CON::COMMENT = "Customer since 2019";
    CON::FILE.put();
  }
  return tagged;
}

// Ten contacts: a page holds nine contact sections of six lines within its 55, so the tenth
// starts page 2 after the footer. Checked by eye once against the layout of the listing.
TEST_F(ListingsTest, CompanyListingPagesMatchTheGoldenFile) {
  tag_in_order(TenContacts::add_ten());
  expect_golden("company_listing.txt", run(CONCOMR));
}

// The other three listings over the same contacts, each checked by eye once: the name
// listing's two pages of six-line sections, the telephone listings' three-line sections with
// the company line where the company changes (company variant only) and no total.
TEST_F(ListingsTest, NameAndTelephoneListingsMatchTheirGoldenFiles) {
  struct Case {
    const char* golden;
    void (*report)();
  };
  const std::vector<uint32_t> ten = TenContacts::add_ten();
  for (const Case& c :
       {Case{"name_listing.txt", CONNAMR}, Case{"company_telephone_listing.txt", CONCOMTR},
        Case{"name_telephone_listing.txt", CONNAMTR}}) {
    tag_in_order(ten);
    expect_golden(c.golden, run(c.report));
  }
}

}  // namespace
}  // namespace listings_test
