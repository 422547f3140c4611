// vCards through the real binary: cards in the style of phone and mail-program exports imported
// and compared with what python3-vobject reads in them; an export read back by python3-vobject
// and by the program's own import.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/memo_lines.h"
#include "cli_fixture.h"
#include "data/file_sets.h"
#include "data/zip.h"
#include "platform/value/cp437.h"

namespace cli_test {
namespace {

// Runs the program's vCard import and export commands and checks what they store and write. Both
// sides of a comparison are brought to rows of 14 text columns: rows() splits the tab-separated
// output of read_vcards.py, and stored_contacts() builds the same columns from the contacts file,
// so whole lists can be compared at once. The CON and ZIP records are global state, so the tests
// close their files after writing or reading them and before the next command runs. Which file set
// stored_contacts() reads depends on the names set last.
std::vector<std::vector<std::string>> rows(const std::string& text) {
  std::vector<std::vector<std::string>> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    // A shorter line is padded with empty strings and a longer one cut, so the fixed indexes used
    // on a card, up to 13, are valid for every row.
    fields.resize(14);
    out.push_back(fields);
  }
  return out;
}

// Fields hold code page 437 while the script's output is compared as UTF-8: the stored byte 0x99
// comes out as the two bytes of "Ö".
std::string text(const rt::StrField& f) { return rt::cp437_to_utf8(f.clip()); }

// The contacts of the current set in number order, as read_vcards.py prints a card (without the
// uid), so that both sides compare field by field.
std::vector<std::vector<std::string>> stored_contacts(bool flagged,
                                                      std::vector<std::string>* labels = nullptr) {
  std::vector<std::vector<std::string>> out;
  CON::FILE.set_start(&CON::BY_NUMBER);
  // next() reports the end of the file through the error code, so the loop ends on an error that
  // is cleared below; left standing, it would fail a later check of rt::error_code().
  for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
    if (flagged) {
      EXPECT_EQ(CON::NFLAG.integer(), 1) << CON::LASTNAME.clip();
    }
    std::string codes;
    // Blank codes leave no gap: C1 "VIP" and C3 "EU" with an empty C2 give "VIP,EU".
    for (const rt::StrField* c : {&CON::C1, &CON::C2, &CON::C3}) {
      if (!c->blank()) codes += (codes.empty() ? "" : ",") + text(*c);
    }
    std::string street = text(CON::ADDRESS1);
    // A backslash and the letter n, not a real line break, which is how a break inside a field
    // stands in the script's rows.
    if (!CON::ADDRESS2.blank()) street += "\\n" + text(CON::ADDRESS2);
    std::string note = cli::memo_to_text(CON::MEMO);
    for (char& c : note) c = c == '\n' ? ' ' : c;  // lines of 72 again as one text
    // Column 6 (phone types) and column 13 (uid) stay empty here, so a caller comparing with the
    // script's rows has to blank them there first.
    out.push_back({text(CON::LASTNAME), text(CON::FIRSTNAME), text(CON::COMPANY),
                   text(CON::DEPARTMENT), text(CON::TITLE), text(CON::PHONE1), "",
                   text(CON::PHONE2), street, text(CON::ZIP), note, codes, text(CON::COMMENT), ""});
    if (labels) labels->push_back(text(CON::PMT_PH1) + "/" + text(CON::PMT_PH2));
  }
  rt::clear_error();
  return out;
}

class VcardExchangeTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    python_ = python_with_modules();
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine without the
    // module reports a skip and not a failure.
    if (python_.empty()) GTEST_SKIP() << "python3-vobject is not installed (scripts/install-deps)";
    close_all();
  }
  std::string python_;
};

TEST_F(VcardExchangeTest, CardsOfOtherProgramsReadAsAnIndependentReaderReadsThem) {
  struct Fixture {
    const char* file;
    std::vector<std::string> labels;
  };
  const std::vector<Fixture> fixtures = {
      {"phone-3.0.vcf", {"Voice/Cell", "Work/Fax"}},
      {"mail-4.0.vcf", {"Work/Cell"}},
      {"webmail-3.0.vcf", {"Cell/"}},
  };
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.file);
    // Each fixture starts with an empty contacts file; contacts left from the previous one would
    // otherwise turn up in stored_contacts().
    CON::FILE.create();
    close_all();
    const Outcome imported = ordyle({"import", fixture(f.file).string()});
    ASSERT_EQ(imported.status, 0) << shown(imported);
    const Outcome read = python("read_vcards.py", {fixture(f.file).string()});
    ASSERT_EQ(read.status, 0) << shown(read);
    std::vector<std::vector<std::string>> expected = rows(read.out);
    for (auto& card : expected) {
      card[6] = card[13] = "";  // types become labels (below); uids are not kept
      // Each value as far as its field holds it.
      for (const auto& [column, width] : {std::pair{5, 15}, {7, 15}, {9, 5}}) {
        // Columns 5 and 7 are the phones and 9 is the zip code: "12345-6789" would be compared as
        // "12345". A value shorter than the width is left whole.
        card[column] = card[column].substr(0, width);
      }
      // The codes are cut one by one, not as a joined string: "PARTNER,VIP" becomes "PARTNE,VIP".
      std::string codes;
      std::istringstream in(card[11]);
      for (std::string code; std::getline(in, code, ',');) {
        codes += (codes.empty() ? "" : ",") + code.substr(0, 6);
      }
      card[11] = codes;
    }
    std::vector<std::string> labels;
    // The script's rows are compared with contacts in number order, so this also requires the
    // import to number cards in the order the script prints them.
    EXPECT_EQ(stored_contacts(true, &labels), expected);
    EXPECT_EQ(labels, f.labels);
    close_all();
  }
}

// Skipped cards do not make the import fail: the status stays 0, and the reasons and the count go
// to standard error. Each message is looked for separately, so their order is not checked.
TEST_F(VcardExchangeTest, AnUnreadableCardIsToldByItsLineAndTheOthersAdded) {
  const Outcome run = ordyle({"import", fixture("some-unreadable.vcf").string()});
  EXPECT_EQ(run.status, 0) << shown(run);
  for (const char* told :
       {"line 9 is no vCard line: card skipped",
        "line 12: vCard version 2.1 is not read (3.0 and 4.0 are): card skipped",
        "line 15: card without a name or organisation: card skipped", "2 contacts added"}) {
    EXPECT_NE(run.err.find(told), std::string::npos) << told << "\n" << shown(run);
  }
  std::vector<std::string> names;
  CON::FILE.set_start(&CON::BY_NUMBER);
  for (CON::FILE.next(); rt::error_code() == 0; CON::FILE.next()) {
    names.push_back(std::to_string(CON::NUMBER.integer()) + " " + CON::FIRSTNAME.clip() + " " +
                    CON::LASTNAME.clip());
  }
  rt::clear_error();
  EXPECT_EQ(names, (std::vector<std::string>{"2 First Good", "3 Last Good"}));
}

TEST_F(VcardExchangeTest, AnExportReadsBackTheSameInAnotherReaderAndInTheProgram) {
  CON::FILE.share();
  add(Contact{7, "\x99lund", "Carl, Olof", "Smith, Jones; Partners", "555-0107",
              "see carl@lund.example"});
  // The added record is fetched again so that put() rewrites it with the further fields. Their
  // backslash, quotes, commas and semicolons exercise the escaping.
  CON::FILE.get(CON::FILE.pointer());
  CON::DEPARTMENT = "R\\D";
  CON::TITLE = "Head of \"Research\"";
  CON::ADDRESS1 = "Kungsgatan 3";
  CON::ZIP = "41119";
  CON::PMT_PH2 = "Modem";
  CON::PHONE2 = "555-0108";
  CON::C1 = "VIP";
  CON::C3 = "EU";
  CON::MEMO = cli::text_to_memo(
      "First line of the notes, long enough that its content line is folded more than once "
      "when written.\nSecond; with a semicolon, a comma and a \\ backslash.",
      53);
  CON::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  // Number 9, yet first by last name, so the export's order differs from number order; the index
  // of Carl's card and the swap near the end rely on that.
  add(Contact{9, "Brown", "", "Brown Holdings"});
  ZIP::FILE.create();
  ZIP::FILE.share();
  ZIP::ZIP = "41119";
  ZIP::CITY = "G\x94teborg";
  ZIP::COUNTRY = "Sweden";
  ZIP::FILE.add();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  // Taken before the export as the yardstick for the later import. These contacts were not
  // imported, so no flag is expected on them.
  const std::vector<std::vector<std::string>> original = stored_contacts(false);
  close_all();

  const std::filesystem::path out = scratch() / "out.vcf";
  const Outcome exported = ordyle({"export", "--vcard", "--output", out.string()});
  ASSERT_EQ(exported.status, 0) << shown(exported);
  const std::string written = read_all(out);
  // Walks the physical lines. The limit of 75 counts octets without the CR LF, and a last line
  // without its CR LF stops the test.
  for (size_t at = 0; at < written.size();) {
    const size_t end = written.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    EXPECT_LE(end - at, 75u) << written.substr(at, end - at);
    at = end + 2;
  }

  // The zip code's place from the zip code list.
  EXPECT_NE(written.find("\r\nADR;TYPE=work:;;Kungsgatan 3;Göteborg;;41119;Sweden\r\n"),
            std::string::npos)
      << written;

  const Outcome read = python("read_vcards.py", {out.string()});
  ASSERT_EQ(read.status, 0) << shown(read);
  const auto cards = rows(read.out);
  ASSERT_EQ(cards.size(), 2u) << read.out;
  // Last-name order: Brown, then Ölund.
  const std::vector<std::string> expected_carl = {"Ölund",
                                                  "Carl, Olof",
                                                  "Smith, Jones; Partners",
                                                  "R\\D",
                                                  "Head of \"Research\"",
                                                  "555-0107",
                                                  "voice",
                                                  "555-0108",
                                                  "Kungsgatan 3",
                                                  "41119",
                                                  "",
                                                  "VIP,EU",
                                                  "carl@lund.example",
                                                  ""};
  std::vector<std::string> carl = cards[1];
  // These two are checked apart from the rest. The first line of the note breaks after "folded",
  // at 68 characters, because " more" would make it 73.
  const std::string note = carl[10], uid = carl[13];
  carl[10] = carl[13] = "";
  EXPECT_EQ(carl, expected_carl);
  // The notes as they are kept: lines of 72 at most.
  EXPECT_EQ(note,
            "First line of the notes, long enough that its content line is folded\\n"
            "more than once when written.\\nSecond; with a semicolon, a comma and a \\ "
            "backslash.");
  // Only the form of the uid is checked here; that it stays the same is shown by the second
  // export.
  EXPECT_TRUE(uid.starts_with("urn:uuid:")) << uid;
  EXPECT_EQ(cards[0][2], "Brown Holdings");

  // The same file read by the program itself into another file set gives the same contacts.
  const Outcome imported = ordyle({"import", "--set", "2", out.string()});
  ASSERT_EQ(imported.status, 0) << shown(imported);
  // The import ran as its own process, so this test must switch its own file names to set 2 before
  // reading the result.
  ASSERT_TRUE(data::set_file_set_names(2));
  std::vector<std::vector<std::string>> again = stored_contacts(true);
  ASSERT_EQ(again.size(), 2u);
  std::swap(again[0], again[1]);  // numbered in the export's order
  EXPECT_EQ(again, original);

  // UIDs stay from one export to the next.
  ASSERT_TRUE(data::set_file_set_names(1));
  close_all();
  const Outcome second = ordyle({"export", "--vcard"});
  EXPECT_EQ(second.out, written);
}

}  // namespace
}  // namespace cli_test
