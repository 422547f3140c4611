// The zip code list and its form: the look-up of the forms opening the list at the typed value,
// unique zip codes, and loading a list from the zip code list.
#include "contacts/ziplu.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "codes_fixture.h"
#include "contacts/zipf.h"

namespace codes_test {
namespace {

using contacts::look_up_zip;
using contacts::ZipLookup;

// The list's table rows (window at display row 1, column 1): rows 7 to 18, zip at column 4.
constexpr int kFirstRow = 7, kRows = 12, kZipCol = 4;

class ZipluTest : public CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    add_zip("10001", "New York", "NY", "USA");
    add_zip("12000", "Albany", "NY", "USA");
    add_zip("12500", "Kingston", "NY", "USA");
    add_zip("60601", "Chicago", "IL", "USA");
    ZIP::FILE.clear();
    ZIP::CITY = "kept";
  }
  std::vector<std::string> zips_seen(int n) { return seen_rows(n, kFirstRow, kRows, kZipCol, 5); }
  // The zip code on the row painted in the bar's colour (the table's 17 reversed).
  std::string at_bar(int n) {
    for (int r = kFirstRow; r < kFirstRow + kRows; ++r)
      if (seen_attr(n, r, kZipCol) == 0x71) return seen(n, r, kZipCol, 5);
    return "";
  }
};

TEST_F(ZipluTest, BlankAndKnownZipCodesNeedNoList) {
  begin_case();
  ZipLookup z = look_up_zip("   ");
  EXPECT_EQ(z.outcome, ZipLookup::kBlank);
  EXPECT_EQ(ZIP::CITY.clip(), "") << "no place for a blank zip code";
  z = look_up_zip("12000");
  EXPECT_EQ(z.outcome, ZipLookup::kFound);
  EXPECT_EQ(z.zip, "12000");
  EXPECT_EQ(ZIP::CITY.clip(), "Albany");
  EXPECT_EQ(reads(), 0u);
}

TEST_F(ZipluTest, AnUnknownZipCodeOpensTheListAtTheTypedValue) {
  struct Case {
    const char* typed;
    std::vector<int> keys;
    ZipLookup::Outcome outcome;
    std::string zip, city;  // the buffer afterwards
    std::string under_bar;  // the zip code under the bar when the list opened
  } cases[] = {
      {"121", {key::kEnter}, ZipLookup::kChosen, "12500", "Kingston", "12500"},
      {"121", {key::kDown, key::kEnter}, ZipLookup::kChosen, "60601", "Chicago", "12500"},
      {"11", {key::kEsc}, ZipLookup::kAbandoned, "", "kept", "12000"},
      // Beyond every zip code: the bar on the last one.
      {"?", {key::kEnter}, ZipLookup::kChosen, "60601", "Chicago", "60601"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " then " + std::to_string(c.keys.front()));
    ZIP::FILE.clear();
    ZIP::CITY = "kept";
    ctx::REQUEST = ctx::kChange;
    for (int k : c.keys) keys().key(k);
    begin_case();
    const ZipLookup z = look_up_zip(c.typed);
    EXPECT_EQ(z.outcome, c.outcome);
    EXPECT_EQ(rt::clip(z.zip), c.zip);
    EXPECT_EQ(ZIP::ZIP.clip(), c.zip);
    EXPECT_EQ(ZIP::CITY.clip(), c.city);
    ASSERT_GE(reads(), 1u);
    EXPECT_EQ(zips_seen(0).size(), 4u) << "the whole list, on a page that holds it";
    EXPECT_EQ(at_bar(0), c.under_bar) << screens();
    EXPECT_EQ(seen(0, 3, 12, 9), "Zip Codes");
    EXPECT_EQ(ctx::REQUEST, ctx::kChange);
  }
}

TEST_F(ZipluTest, AZipCodeTheFileHasIsRefusedByTheForm) {
  watch_status();
  const int beeps = keys().beeps();
  // A new zip code typed as one that exists: refused, and the form stays at the zip code.
  ZIP::FILE.clear();
  keys().type("12000").key(key::kEnter).type("Albany two").key(key::kCtrlEnter).no_key_for(60);
  keys().type("12001").key(key::kCtrlEnter);
  ctx::REQUEST = ctx::kAdd;
  ZIPF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  EXPECT_TRUE(saw_status("This key already exists")) << ::testing::PrintToString(statuses);
  EXPECT_EQ(keys().beeps(), beeps + 1);
  EXPECT_EQ(zips().back(), "12001|Albany two||");
  EXPECT_EQ(zips().size(), 5u);

  // Changing a record keeps its own zip code; taking another's is refused.
  ZIP::FILE.clear();
  ZIP::ZIP = "60601";
  ZIP::FILE.get(ZIP::KZIP);
  keys().key(key::kEnter).type("Chicago IL").key(key::kCtrlEnter);
  ctx::REQUEST = ctx::kChange;
  ZIPF();
  EXPECT_EQ(ctx::REQUEST, ctx::kNone);
  ZIP::FILE.get(ZIP::KZIP);
  keys().type("10001").key(key::kCtrlEnter).no_key_for(60).key(key::kCtrlEsc).type("Y");
  ctx::REQUEST = ctx::kChange;
  ZIPF();
  EXPECT_EQ(ctx::REQUEST, ctx::kChange) << "abandoned after the refusal";
  EXPECT_EQ(zips()[3], "60601|Chicago IL|IL|USA");
}

// The zip code form's box lies over the row it edits, its zip code just below; Ins first opens a
// blank row at the bar.
TEST_F(ZipluTest, TheZipCodeFormOpensOverTheRowBeingEditedOrOverANewBlankRow) {
  struct Case {
    int key;
    std::string zip_line;
  } cases[] = {{key::kEnter, "Zip     :12000"}, {key::kIns, "Zip     :"}};
  const int edited_row = kFirstRow + 1;  // 12000
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ZIP::FILE.close();  // the list opens it through the file manager
    keys().keys({key::kDown, c.key, key::kEsc, key::kEsc});
    begin_case();
    ZIPLU();
    EXPECT_EQ(seen(2, edited_row, kZipCol - 1, 1), "┌") << screens();
    EXPECT_EQ(seen(2, edited_row + 1, kZipCol + 2, 14), c.zip_line);
    EXPECT_EQ(seen(2, edited_row - 1, kZipCol, 5), "10001");
    EXPECT_EQ(zips_seen(-1), (std::vector<std::string>{"10001", "12000", "12500", "60601"}))
        << "the rows as they were once the form is left";
  }
}

// An empty list opens the add form at once; Ctrl-L loads a list from there as well.
TEST_F(ZipluTest, CtrlLLoadsAListFromTheAddFormOfAnEmptyList) {
  erase_all(ZIP::FILE);
  const std::filesystem::path list = dir() / "zips.txt";
  std::ofstream(list) << "94105,San Francisco,CA,USA\n02134,Allston,MA,USA\n";
  keys().key(key::ctrl('L')).type(list.string()).key(key::kEnter);
  // After the load (keys typed during it are dropped), on the message box saying what was added.
  keys().no_key_for(1).key(key::kEnter);
  keys().keys({key::kEsc, key::kEsc});
  begin_case();
  ZIPLU();
  EXPECT_TRUE(ever_seen("Added 2 zip codes")) << screens();
  EXPECT_EQ(zips(),
            (std::vector<std::string>{"94105|San Francisco|CA|USA", "02134|Allston|MA|USA"}));
  EXPECT_EQ(zips_seen(-1), (std::vector<std::string>{"02134", "94105"}))
      << "leaving the add form shows the list loaded";
}

TEST_F(ZipluTest, CtrlLLoadsAListIntoTheZipCodeList) {
  const std::filesystem::path list = dir() / "more zips.txt";
  std::ofstream(list) << "94105,San Francisco,CA,USA\n02134,Allston,MA,USA\n";
  keys().key(key::ctrl('L')).type(list.string()).key(key::kEnter);
  // After the load (keys typed during it are dropped), on the message box saying what was added.
  keys().no_key_for(1).key(key::kEnter);
  keys().key(key::kEsc);
  begin_case();
  ZIPLU();
  EXPECT_TRUE(ever_seen("Added 2 zip codes")) << screens();
  EXPECT_EQ(zips().size(), 6u);
  // The page is rebuilt: the whole list now.
  EXPECT_EQ(zips_seen(-1),
            (std::vector<std::string>{"02134", "10001", "12000", "12500", "60601", "94105"}));
}

TEST_F(ZipluTest, EscDuringALoadStopsItWithNothingAdded) {
  const std::filesystem::path list = dir() / "more zips.txt";
  std::ofstream(list) << "94105,San Francisco,CA,USA\n02134,Allston,MA,USA\n";
  keys().key(key::ctrl('L')).type(list.string()).key(key::kEnter);
  keys().keys({'x', key::kEsc});          // typed while the list is read: the x is dropped
  keys().no_key_for(1).key(key::kEnter);  // on the message box
  keys().keys({key::kEsc, key::kEsc});
  begin_case();
  ZIPLU();
  EXPECT_TRUE(ever_seen("Reading more zips.txt: 0%")) << screens();
  EXPECT_TRUE(ever_seen("Import stopped: nothing added")) << screens();
  EXPECT_EQ(zips().size(), 4u);
}

}  // namespace
}  // namespace codes_test
