// Importing postal code lists: the line layouts accepted, all-or-nothing imports, duplicates.
#include "contacts/zip_import.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "codes_fixture.h"
#include "platform/store/test_engine.h"

namespace codes_test {
namespace {

using contacts::parse_zip_line;
using contacts::ZipLine;

// Joins the four fields with bars so that one comparison covers the whole entry.
std::string entry_of(const ZipLine& l) {
  return l.entry.zip + "|" + l.entry.city + "|" + l.entry.state + "|" + l.entry.country;
}

TEST(ZipLine, ReadsCommaTabAndGeoNamesLinesAndSaysWhatIsWrong) {
  struct Case {
    const char* line;
    // True for the first line of a list, the one place where a heading is accepted:
    // zip,city,state,country is a header there, but a bad line anywhere else, because "state" does
    // not fit into 2 characters.
    bool first;
    ZipLine::Kind kind;
    // An overlong city is cut to 25 characters, while an overlong zip code or state makes the line
    // bad. In the GeoNames lines the country comes from the first column and the state from the
    // fifth, so Akutan gets AK and not Alaska. The two UTF-8 bytes of the ü in Zürich become the
    // single byte 0x81.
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
    // Header and blank lines have no text to compare, so for them the kind is the whole result.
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
    // Binary mode keeps CR LF and NUL bytes as given. The temporary stream closes at the end of
    // this statement, so the list is complete on disk before its path is returned. Each call
    // overwrites the previous list.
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
  // 02134 and 60601 are added. 10001 was there before and the second 02134 repeats a line of the
  // list itself, which makes two skipped. The header and the blank line count as neither.
  EXPECT_EQ(r.added, 2u);
  EXPECT_EQ(r.skipped, 2u);
  EXPECT_EQ(r.message, "Added 2 zip codes, skipped 2 already present");
  // The order is that of adding, not of the zip codes: 10001 stands before 02134. Old York and
  // Allston show that the first entry of a code wins.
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
  // Lines are counted from 1. The two good lines before the bad one must not reach the store
  // either.
  EXPECT_EQ(r.message, "Line 3: zip code \"SW1A 1AA\" is longer than 5 characters");
  EXPECT_EQ(r.added, 0u);
  EXPECT_EQ(zips(), std::vector<std::string>{"10001|New York|NY|USA"});
}

TEST_F(ZipImportTest, AWriteThatFailsTakesBackWhatTheListAdded) {
  rt_test::TestEngine store;
  ZIP::FILE.close();  // opened by the fixture: the next use opens it through `store`
  const auto list = write_list("02134,Allston,MA\n60601,Chicago,IL\n94105,San Francisco,CA\n");
  // The third write is the one for 94105, so 02134 and 60601 have already been written and have to
  // be taken back.
  store.fail_write(3, SQLITE_FULL);
  const contacts::ZipImport r = contacts::import_zip_codes(list);
  // Lifts the failure before the store is read again below.
  store.fail_write(0, 0);
  EXPECT_FALSE(r.ok);
  // Compares the start of the message alone, since the rest is the cause.
  EXPECT_EQ(r.message.rfind("Zip code 94105 could not be added: ", 0), 0u) << r.message;
  EXPECT_TRUE(zips().empty());
}

// A list is refused whole, by line, before it can take the memory or put a NUL into a city.
TEST_F(ZipImportTest, OverlongLinesNulBytesAndFilesThatAreNotFilesAreRefused) {
  add_zip("10001", "New York", "NY", "USA");
  const std::string good = "02134,Allston,MA\n";
  // The zip code with its comma takes 6 bytes and ",CA" takes 3, which leaves 991 for the city.
  // Its length does not make the line bad, because cities are cut to fit.
  const std::string longest = "12345," + std::string(1000 - 9, 'x') + ",CA";  // 1,000 bytes
  ::mkfifo((dir() / "pipe").c_str(), 0600);
  std::filesystem::create_directory(dir() / "folder");
  struct Case {
    std::string name;
    std::filesystem::path path;  // empty: the list `text`
    std::string text;
    std::string message;
  } cases[] = {
      {"a line one byte too long",
       {},
       good + good + longest + "x\n",
       "Line 3: longer than 1,000 bytes"},
      {"an overlong last line without a line end",
       {},
       good + std::string(5000, 'x'),
       "Line 2: longer than 1,000 bytes"},
      {"a NUL byte in a city",
       {},
       good + std::string("60601,Chi\0cago,IL\n", 17) + good,
       "Line 2: holds a NUL byte"},
      {"a folder", dir() / "folder", "", "Cannot read folder: it is a folder"},
      {"an endless device", "/dev/zero", "", "Cannot read zero: it is not a regular file"},
      {"a pipe without a writer", dir() / "pipe", "", "Cannot read pipe: it is not a regular file"},
  };
  // Opening a pipe without a writer for reading normally blocks, and /dev/zero has neither a line
  // end nor an end, so these cases finish only if the import turns such paths down without reading
  // them through.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const contacts::ZipImport r =
        contacts::import_zip_codes(c.path.empty() ? write_list(c.text) : c.path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(zips(), std::vector<std::string>{"10001|New York|NY|USA"});
  }
  // The longest line taken, with a CR LF or an LF or nothing after it.
  for (const char* end : {"\r\n", "\n", ""}) {
    // The line end is not part of the 1,000 bytes: with CR LF the line takes 1,002 in the file.
    // The first pass adds both zip codes, and the later ones skip them and still succeed.
    const contacts::ZipImport r = contacts::import_zip_codes(write_list(good + longest + end));
    EXPECT_TRUE(r.ok) << r.message;
  }
}

// A list of `n` zip codes 10000, 10001 ...
std::string numbered_list(int n) {
  std::string text;
  // Codes keep five digits up to n = 90000, which ends at 99999.
  for (int i = 0; i < n; ++i) text += std::to_string(10000 + i) + ",Town,NY\n";
  return text;
}

TEST_F(ZipImportTest, ProgressIsToldWhileReadingAndAddingAndStoppingAddsNothing) {
  const auto list = write_list(numbered_list(1200));
  const uint64_t size = std::filesystem::file_size(list);
  std::vector<std::string> told;
  const auto record = [&](const contacts::ZipProgress& p) {
    // Reading is measured in bytes of the file, adding in zip codes of the list.
    told.push_back((p.phase == contacts::ZipProgress::kReading ? "read " : "add ") +
                   std::to_string(p.done) + "/" + std::to_string(p.total));
    // True lets the import go on; false stops it.
    return true;
  };
  const contacts::ZipImport r = contacts::import_zip_codes(list, record);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.added, 1200u);
  // Three reports come from reading and three from adding. The last, at 1000, is not followed by
  // one for the full 1200.
  ASSERT_EQ(told.size(), 6u);
  EXPECT_EQ(told[0], "read 0/" + std::to_string(size));
  EXPECT_EQ(told[2].rfind("read ", 0), 0u);
  EXPECT_EQ((std::vector<std::string>(told.begin() + 3, told.end())),
            (std::vector<std::string>{"add 0/1200", "add 500/1200", "add 1000/1200"}));

  // Stopped at any report of either phase (the second of adding comes after 500 adds), nothing
  // is added.
  erase_all(ZIP::FILE);
  // 10001 is also in the list, so the town Kept shows that a stopped import neither replaces nor
  // removes what was there.
  add_zip("10001", "Kept", "NY", "USA");
  using Phase = contacts::ZipProgress::Phase;
  for (const Phase phase : {contacts::ZipProgress::kReading, contacts::ZipProgress::kAdding}) {
    for (int stop_at : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "phase " << phase << ", report " << stop_at);
      // Counts the reports of the phase under test alone, as the callback's first condition lets
      // the other phase pass uncounted. The old count is compared, so stop_at 1 stops at the
      // second report.
      int reports = 0;
      const contacts::ZipImport stopped = contacts::import_zip_codes(
          list,
          [&](const contacts::ZipProgress& p) { return p.phase != phase || reports++ != stop_at; });
      EXPECT_FALSE(stopped.ok);
      EXPECT_EQ(stopped.message, "Import stopped: nothing added");
      EXPECT_EQ(zips(), std::vector<std::string>{"10001|Kept|NY|USA"});
    }
  }
}

TEST_F(ZipImportTest, AFileThatCannotBeReadOrHoldsNothingSaysSo) {
  // The message gives the file name without its folder, then the system's own text for the error.
  EXPECT_EQ(contacts::import_zip_codes(dir() / "missing.csv").message,
            "Cannot read missing.csv: No such file or directory");
  // A list with just a header and a blank line is readable but still fails, with a message of its
  // own.
  EXPECT_EQ(contacts::import_zip_codes(write_list("zip,city,state\n\n")).message,
            "No zip codes in zips.csv");
  EXPECT_TRUE(zips().empty());
}

}  // namespace
}  // namespace codes_test
