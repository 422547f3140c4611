// Exporting and importing contacts through exchange files, without screens.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "exchange/ascii_export.h"
#include "exchange/ascii_import.h"
#include "exchange_fixture.h"
#include "platform/store/test_engine.h"

namespace exchange_test {
namespace {

using namespace std::string_literals;

// A line of the file holding last name, company and amount 1, the rest empty.
std::string line_for(const std::string& last, const std::string& company,
                     const std::string& amount) {
  // The quoted text in the order of the file's values: last name is the 4th, company the 8th and
  // amount 1 the 18th of 22. "Pat" is fixed because the fixture's add() gives each contact that
  // first name, and the "0" after amount 1 is the 19th value.
  return "\"\",\"Pat\",\"\",\"" + last + "\",\"\",\"\",\"\",\"" + company +
         "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"" + amount + "\",\"0\",\"\",\"\",\"\"";
}

// Export in record order, as CONORDP would leave the file at the start of a key.
exchange::ExchangeResult export_all(const std::filesystem::path& path, bool append = false) {
  // The export reads on from wherever the file is positioned, so the position is set to the start
  // of the record order first. Without this, records read earlier in a test could decide where the
  // export begins.
  CON::FILE.clear();
  CON::FILE.set_start();
  return exchange::export_contacts(path, append);
}

// Takes contacts out and in again, with the largest and smallest amounts, a comma inside a company
// and a quote inside a name.
TEST_F(ExchangeTest, FlaggedContactsGoOutAndComeBackWhole) {
  add({3, "Lee", "Smith, Jones & Co", true, 12.5});
  add({4, "Skipped", "", false});
  add({7, "O\"Neil", "", true, -99999.99});
  add({9, "Max", "Top", true, 99999.99});
  const exchange::ExchangeResult out = export_all(file());
  EXPECT_TRUE(out.ok);
  EXPECT_EQ(out.message, "3 Records Added to people.txt");
  // The count read includes the contact without a flag, so it is 4 while the message reports the 3
  // written.
  EXPECT_EQ(out.count.read, 4u);
  // The comma survives because the value is quoted, but the quote in O"Neil is written as a blank.
  EXPECT_EQ(lines(file()), (std::vector<std::string>{line_for("Lee", "Smith, Jones & Co", "12.5"),
                                                     line_for("O Neil", "", "-99999.99"),
                                                     line_for("Max", "Top", "99999.99")}));

  // The import does not match contacts against those present: the three lines become new contacts
  // 10 to 12, after the highest number 9, and arrive flagged. Contact 7 keeps its quote, while its
  // copy, 11, has the blank from the file.
  const exchange::ExchangeResult in = exchange::import_contacts(file());
  EXPECT_TRUE(in.ok) << in.message;
  EXPECT_EQ(in.message, "3 Records Added to people.txt");
  EXPECT_EQ(contacts(),
            (std::vector<std::string>{"3|Lee|Smith, Jones & Co|12.5|1", "4|Skipped||0|0",
                                      "7|O\"Neil||-99999.99|1", "9|Max|Top|99999.99|1",
                                      "10|Lee|Smith, Jones & Co|12.5|1", "11|O Neil||-99999.99|1",
                                      "12|Max|Top|99999.99|1"}));
  EXPECT_TRUE(fatal_texts.empty());
}

// With append the old line stays. Without it the file ends up empty although there is nothing to
// write, and that still counts as success.
TEST_F(ExchangeTest, NothingFlaggedWritesNothingAndEmptiesTheFileUnlessAppended) {
  add({2, "Lee", "", false});
  write(file(), line_for("Old", "", "0") + "\r\n");
  exchange::ExchangeResult r = export_all(file(), true);
  EXPECT_EQ(r.message, "0 Records Added to people.txt");
  EXPECT_EQ(lines(file()).size(), 1u);
  r = export_all(file(), false);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, "0 Records Added to people.txt");
  EXPECT_EQ(read(file()), "");
}

TEST_F(ExchangeTest, AppendAddsAtTheEnd) {
  add({2, "Lee"});
  write(file(), line_for("Old", "", "0") + "\r\n");
  // The old text already ends in CR LF, so the new line starts on a line of its own.
  export_all(file(), true);
  EXPECT_EQ(lines(file()),
            (std::vector<std::string>{line_for("Old", "", "0"), line_for("Lee", "", "0")}));
}

// The export refuses a link as its target, and the file behind the link keeps its bytes.
TEST_F(ExchangeTest, ASymbolicLinkIsNotWrittenThrough) {
  add({2, "Lee"});
  write(file("target.txt"), "keep");
  std::filesystem::create_symlink(file("target.txt"), file("link.txt"));
  const exchange::ExchangeResult r = export_all(file("link.txt"));
  EXPECT_FALSE(r.ok);
  // A match at position 0 tests the beginning of the message only; the reason after the colon is
  // left open.
  EXPECT_EQ(r.message.rfind("Cannot write " + file("link.txt").string() + ": ", 0), 0u)
      << r.message;
  EXPECT_EQ(read(file("target.txt")), "keep");
}

// The message names the path as given, so that a missing folder is seen as the fault.
TEST_F(ExchangeTest, AnExportIntoAMissingFolderNamesTheWholePath) {
  add({2, "Lee"});
  const std::filesystem::path target = file("missing") / "dir" / "out.txt";
  const exchange::ExchangeResult r = export_all(target);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Cannot write " + target.string() + ": No such file or directory");
  // The export does not create the folders that the path lacks.
  EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

TEST_F(ExchangeTest, AnEmptyContactsFileIsNumberedFromTwo) {
  write(
      file(),
      "\"\",\"Ann\",\"\",\"One\"\r\n\"\",\"Bob\",\"\",\"Two\"\r\n\r\n\"\",\"\",\"\",\"Three\"\r\n");
  const exchange::ExchangeResult r = exchange::import_contacts(file());
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.count.added, 3u);
  EXPECT_EQ(contacts(), (std::vector<std::string>{"2|One||0|1", "3|Two||0|1", "4|Three||0|1"}));
}

// Contact 5 is added after contact 40, so numbering from the last record would give 6; the highest
// number gives 41.
TEST_F(ExchangeTest, ImportNumbersFromTheHighestNumberNotTheLastRecord) {
  add({40, "High", "", false});
  add({5, "Low", "", false});
  write(file(), "\"\",\"\",\"\",\"New\"\r\n");
  exchange::import_contacts(file());
  EXPECT_EQ(contacts().back(), "41|New||0|1");
}

// A spreadsheet program's file: UTF-8 with a byte-order mark, LF line ends, a header-less CSV
// with unquoted values; an older program's code page 437 line; a Ctrl-Z and what follows it.
TEST_F(ExchangeTest, UtfEightLfLinesCodePageLinesAndCtrlZ) {
  // The encoding is settled line by line: the first line is UTF-8 and becomes code page 437, where
  // ü is 81 and é is 82 in hexadecimal, while the 81 in the third name is already in that code
  // page and stays as it is.
  write(file(),
        "\xEF\xBB\xBF"
        "Mr.,Jürgen,,Müller,,,,Café Noir,,,,,,,,,,1234.5,,,,\n"
        "\"\",\"\",\"\",\"G\x81nther\"\r\n"
        "\"\",\"\",\"\",\"Last\"\r\n\x1A\"\",\"\",\"\",\"Never\"\r\n");
  const exchange::ExchangeResult r = exchange::import_contacts(file());
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(contacts(), (std::vector<std::string>{"2|M\x81ller|Caf\x82 Noir|1234.5|1",
                                                  "3|G\x81nther||0|1", "4|Last||0|1"}));
  // contacts() shows neither title nor first name, so contact 2 is fetched by its number. The
  // title also shows that the byte-order mark did not end up in the first value.
  CON::FILE.clear();
  CON::NUMBER = 2;
  CON::FILE.get(CON::BY_NUMBER);
  EXPECT_EQ(CON::MR.clip(), "Mr.");
  EXPECT_EQ(CON::FIRSTNAME.clip(), "J\x81rgen");
}

// The middle initial holds 1 character and the last name 20, so longer values lose their end and
// the line is still accepted.
TEST_F(ExchangeTest, ValuesAreCutToTheirFields) {
  write(file(), "\"\",\"\",\"MIDDLE\",\"" + std::string(30, 'L') + "\"\r\n");
  exchange::import_contacts(file());
  CON::FILE.clear();
  CON::NUMBER = 2;
  CON::FILE.get(CON::BY_NUMBER);
  EXPECT_EQ(CON::MI.clip(), "M");
  EXPECT_EQ(CON::LASTNAME.clip(), std::string(20, 'L'));
}

// A file that is refused is refused whole, before the first contact is added.
TEST_F(ExchangeTest, AFileThatIsNotTextOrHoldsABadAmountAddsNothing) {
  add({2, "Kept", "", false});
  struct Case {
    std::string bytes;
    std::string message;
  };
  // Each fault stands on the last line, after good ones, so an import that added while it checked
  // would leave an "A" behind. The s suffix keeps the zero bytes in the strings, and "ELF" is a
  // separate literal because its E would otherwise be read as part of the hexadecimal escape.
  const std::vector<Case> cases = {
      {"\"\",\"\",\"\",\"A\"\r\n\"\",\"\",\"\",\"B\"\r\n\x7F"
       "ELF\x02\x01\x01\0\0\0\r\n"s,
       "Line 3 of people.txt is not text: nothing added"},
      {"\"\",\"\",\"\",\"A\"\r\n\"\",\"\",\"\",\"B\0\"\r\n"s,
       "Line 2 of people.txt is not text: nothing added"},
      {line_for("A", "", "12.5") + "\r\n" + line_for("B", "", "lots") + "\r\n",
       "Line 2 of people.txt: amount 1 \"lots\" is not an amount: nothing added"},
  };
  for (const Case& c : cases) {
    write(file(), c.bytes);
    const exchange::ExchangeResult r = exchange::import_contacts(file());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(contacts(), std::vector<std::string>{"2|Kept||0|0"});
  }
  std::filesystem::create_directory(file("folder"));
  // The message gives the last part of the path only, unlike an export's, which gives the whole
  // path.
  EXPECT_EQ(exchange::import_contacts(file("folder")).message,
            "Cannot read folder: not a regular file");
}

TEST_F(ExchangeTest, AnImportThatFailsPartWayKeepsWhatWasAddedAndSaysHowMany) {
  rt_test::TestEngine store;
  // Closed and opened again so that the file the import works on was opened with the test engine
  // in place.
  CON::FILE.close();
  CON::FILE.share();
  write(file(), "\"\",\"\",\"\",\"A\"\r\n\"\",\"\",\"\",\"B\"\r\n\"\",\"\",\"\",\"C\"\r\n");
  // The three contacts take one write each, so failing the third leaves A and B added and C
  // refused.
  store.fail_write(3, SQLITE_FULL);
  const exchange::ExchangeResult r = exchange::import_contacts(file());
  store.fail_write(0, 0);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.count.added, 2u);
  // The start and the end of the message are checked separately, because the store's own reason
  // stands between them.
  EXPECT_EQ(r.message.rfind("Line 3 not added: ", 0), 0u) << r.message;
  EXPECT_NE(r.message.find(" - 2 Records Added to people.txt"), std::string::npos) << r.message;
  EXPECT_EQ(contacts(), (std::vector<std::string>{"2|A||0|1", "3|B||0|1"}));
}

// Contact P0 gets number 2, so the 1000 added before the stop end with P999 as number 1001.
TEST_F(ExchangeTest, StoppingAnImportKeepsTheContactsAddedNumberedWithoutGaps) {
  std::string text;
  for (int i = 0; i < 1200; ++i) text += "\"\",\"\",\"\",\"P" + std::to_string(i) + "\"\r\n";
  write(file(), text);
  int calls = 0;
  const exchange::ExchangeResult r =
      exchange::import_contacts(file(), [&](const exchange::ExchangeCount& c) {
        // Returning false stops the import. Reports with nothing added yet are let through
        // uncounted; the first with contacts added makes calls 1 and goes on, the second makes it
        // 2 and stops.
        return c.added == 0 || ++calls < 2;  // the check goes through; adding stops at 1000
      });
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Import stopped: 1000 Records Added to people.txt");
  const std::vector<std::string> rows = contacts();
  ASSERT_EQ(rows.size(), 1000u);
  EXPECT_EQ(rows.front(), "2|P0||0|1");
  EXPECT_EQ(rows.back(), "1001|P999||0|1");
}

}  // namespace
}  // namespace exchange_test
