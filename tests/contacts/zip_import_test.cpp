// Importing postal code lists: the line layouts accepted, all-or-nothing imports, duplicates.
#include "contacts/zip_import.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "codes_fixture.h"
#include "platform/store/test_engine.h"

namespace codes_test {
namespace {

using contacts::parse_zip_line;
using contacts::ZipLine;

std::string entry_of(const ZipLine& l) {
  return l.entry.zip + "|" + l.entry.city + "|" + l.entry.state + "|" + l.entry.country;
}

TEST(ZipLine, ReadsCommaTabAndGeoNamesLinesAndSaysWhatIsWrong) {
  struct Case {
    const char* line;
    bool first;
    ZipLine::Kind kind;
    std::string result;  // the entry, or the reason of a bad line
  } cases[] = {
      {"10001,New York,ny,USA", false, ZipLine::kEntry, "10001|New York|NY|USA"},
      {" 10001 , New York , NY ", false, ZipLine::kEntry, "10001|New York|NY|"},
      {"\"02134\",\"Boston, Allston\",MA,\"U\"\"S\"", false, ZipLine::kEntry,
       "02134|Boston, Allston|MA|U\"S"},
      {"k1a0b\tOttawa\tON\tCanada\r", false, ZipLine::kEntry, "K1A0B|Ottawa|ON|Canada"},
      {"US\t99553\tAkutan\tAlaska\tAK\tAleutians East\t013\t\t\t54.143\t-165.7854\t1", false,
       ZipLine::kEntry, "99553|Akutan|AK|US"},
      {"DE\t01067\tDresden\tSachsen\tSN\t\t00\tKreisfreie Stadt\t14612\t51.0\t13.7\t4", false,
       ZipLine::kEntry, "01067|Dresden|SN|DE"},
      {"\xEF\xBB\xBF"
       "12345,Zürich,ZH,Schweiz",
       true, ZipLine::kEntry, "12345|Z\x81rich|ZH|Schweiz"},
      {"12345,A city whose name runs past the field,CA", false, ZipLine::kEntry,
       "12345|A city whose name runs pa|CA|"},
      {"zip,city,state,country", true, ZipLine::kHeader, ""},
      {"", false, ZipLine::kBlank, ""},
      {"  \r", false, ZipLine::kBlank, ""},
      {"zip,city,state,country", false, ZipLine::kBad,
       "state \"state\" is longer than 2 characters"},
      {"10001,New York", false, ZipLine::kBad, "expected zip, city, state and country"},
      {"1,2,3,4,5", false, ZipLine::kBad, "expected zip, city, state and country"},
      {",Nowhere,NY", false, ZipLine::kBad, "the zip code is blank"},
      {"SW1A 1AA,London,EN", false, ZipLine::kBad,
       "zip code \"SW1A 1AA\" is longer than 5 characters"},
      {"10001,New York,New York", false, ZipLine::kBad,
       "state \"New York\" is longer than 2 characters"},
      {"10001,\"New York,NY", false, ZipLine::kBad, "a quote is not closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ZipLine l = parse_zip_line(c.line, c.first);
    EXPECT_EQ(l.kind, c.kind);
    if (c.kind == ZipLine::kEntry) {
      EXPECT_EQ(entry_of(l), c.result);
    }
    if (c.kind == ZipLine::kBad) {
      EXPECT_EQ(l.reason, c.result);
    }
  }
}

class ZipImportTest : public CodesTest {
 protected:
  std::filesystem::path write_list(const std::string& text) {
    const std::filesystem::path p = dir() / "zips.csv";
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
};

TEST_F(ZipImportTest, AGoodListIsAddedAndKnownZipCodesKeepTheirPlace) {
  add_zip("10001", "Old York", "NY", "USA");
  const auto list = write_list(
      "zip,city,state,country\r\n"
      "02134,Allston,MA,USA\r\n"
      "\r\n"
      "10001,New York,NY,USA\r\n"
      "60601\tChicago\tIL\tUSA\r\n"
      "02134,Boston,MA,USA\r\n");
  const contacts::ZipImport r = contacts::import_zip_codes(list);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.added, 2u);
  EXPECT_EQ(r.skipped, 2u);
  EXPECT_EQ(r.message, "Added 2 zip codes, skipped 2 already present");
  EXPECT_EQ(zips(), (std::vector<std::string>{"10001|Old York|NY|USA", "02134|Allston|MA|USA",
                                              "60601|Chicago|IL|USA"}));
}

TEST_F(ZipImportTest, ABadLineIsNamedAndNothingIsAdded) {
  add_zip("10001", "New York", "NY", "USA");
  const auto list = write_list(
      "02134,Allston,MA,USA\n"
      "60601,Chicago,IL,USA\n"
      "SW1A 1AA,London,EN,UK\n"
      "94105,San Francisco,CA,USA\n");
  const contacts::ZipImport r = contacts::import_zip_codes(list);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Line 3: zip code \"SW1A 1AA\" is longer than 5 characters");
  EXPECT_EQ(r.added, 0u);
  EXPECT_EQ(zips(), std::vector<std::string>{"10001|New York|NY|USA"});
}

TEST_F(ZipImportTest, AWriteThatFailsTakesBackWhatTheListAdded) {
  rt_test::TestEngine store;
  ZIP::FILE.close();  // opened by the fixture: the next use opens it through `store`
  const auto list = write_list("02134,Allston,MA\n60601,Chicago,IL\n94105,San Francisco,CA\n");
  store.fail_write(3, SQLITE_FULL);
  const contacts::ZipImport r = contacts::import_zip_codes(list);
  store.fail_write(0, 0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.rfind("Zip code 94105 could not be added: ", 0), 0u) << r.message;
  EXPECT_TRUE(zips().empty());
}

TEST_F(ZipImportTest, AFileThatCannotBeReadOrHoldsNothingSaysSo) {
  EXPECT_EQ(contacts::import_zip_codes(dir() / "missing.csv").message,
            "Cannot read missing.csv: No such file or directory");
  EXPECT_EQ(contacts::import_zip_codes(write_list("zip,city,state\n\n")).message,
            "No zip codes in zips.csv");
  EXPECT_TRUE(zips().empty());
}

}  // namespace
}  // namespace codes_test
