// The subcommands on the real binary: exit status, stdout and stderr for each way of calling them.
#include <gtest/gtest.h>

#include "cli/subcommand.h"
#include "cli_fixture.h"
#include "platform/value/date.h"
#include "scheduler/schedule_item.h"
#include "support/child_process.h"

namespace cli_test {
namespace {

// Runs the built binary on a small fixed home and compares its exit status, stdout and stderr with
// what each call should give. SetUp stores the contacts and items and closes the files; a table of
// Case rows is then run in order on that one home, so what an import row adds is there for the
// rows after it. An empty `out` demands an empty stdout unless `out_part` is set, while an empty
// `err` accepts any stderr. Separate tests cover a missing home, a record held by another process
// and --home before the subcommand, and the last compares the manual page with the subcommand
// table.
struct Case {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string out;       // the whole of stdout, or a part of it when `out_part`
  const char* err = "";  // a part of stderr
  bool out_part = false;
};

class SubcommandsTest : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    // The e-mail address is stored only inside this comment text, yet the query is expected to
    // find it and print it without the angle brackets.
    add(Contact{2, "Smith", "Ann", "Acme Ltd", "555-0100", "Mail: <ann@example.com>"});
    // The query "555 0199" must find this number although the punctuation differs: the digits of
    // both are 5550199.
    add(Contact{3, "Jones", "Bob", "Jones & Sons", "(555) 0199"});
    using scheduler::kHistoryBit, scheduler::kWeeklyBit;
    add(Item{2, rt::date(4, 1, 2027), "09:30", "Board meeting", 0, "", 0, "JD"});
    add(Item{3, rt::date(4, 1, 2027), "", "Call back", 0, "", 0, "MK"});
    // This finished item and the weekly template below both fall in January 2027, and the agenda
    // rows expect neither of them.
    add(Item{2, rt::date(6, 1, 2027), "", "Done already", kHistoryBit, "H"});
    add(Item{2, rt::date(5, 1, 2027), "", "Weekly template", kWeeklyBit, "W"});
    add(Item{3, rt::date(10, 1, 2027), "", "Pending one", 0, "P", rt::date(20, 1, 2027)});
    // The binary opens the files itself, from another process.
    close_all();
  }
};

TEST_F(SubcommandsTest, StatusAndOutputOfEachCall) {
  // The import message names the file without its directory, so the name "people.txt" appears
  // again in the expected stderr.
  const std::string exchange_file =
      write("people.txt", "\"Mr.\",\"Carl\",\"\",\"Lund\",\"\",\"\",\"\",\"Lund AB\"\r\n").string();
  // Columns are date, time, status, person, one left empty here, text, contact number, name,
  // company and phone.
  const std::string board =
      "2027-01-04\t09:30\t\tJD\t\tBoard meeting\t2\tAnn Smith\tAcme Ltd\t555-0100\n";
  // Has no time, and so is expected before the 09:30 meeting of the same day.
  const std::string call =
      "2027-01-04\t\t\tMK\t\tCall back\t3\tBob Jones\tJones & Sons\t(555) 0199\n";
  // Listed under its date, 10 January; the deadline of 20 January is not printed.
  const std::string pending =
      "2027-01-10\t\tP\t\t\tPending one\t3\tBob Jones\tJones & Sons\t(555) 0199\n";
  // clang-format off
  const std::vector<Case> cases = {
      {"name, case ignored",   {"query", "SMITH"}, 0,
       "2\tAnn Smith\tAcme Ltd\tVoice 555-0100\t\tann@example.com\n"},
      {"phone by its digits",  {"query", "555 0199"}, 0, "3\tBob Jones\tJones & Sons", "", true},
      {"company",              {"query", "sons"}, 0, "3\tBob Jones", "", true},
      {"e-mail address",       {"query", "example.com"}, 0, "2\tAnn Smith", "", true},
      {"nothing found",        {"query", "nobody"}, 1, ""},
      {"mail program form",    {"query", "--mail-query", "a"}, 0,
       "1 address found in ordyle\nann@example.com\tAnn Smith\tAcme Ltd\n"},
      {"no text",              {"query"}, 2, "", "missing TEXT"},
      {"unknown option",       {"query", "--frobnicate", "x"}, 2, "", "unknown option '--frobnicate'"},
      {"option value missing", {"agenda", "--from"}, 2, "", "option '--from' needs DATE"},
      {"agenda of a month",    {"agenda", "--from", "2027-01-01", "--to", "2027-01-31"}, 0,
       call + board + pending},
      {"one person, any case", {"agenda", "--from=2027-01-01", "--to=2027-01-31", "--person", "jd"}, 0,
       board},
      {"empty period",         {"agenda", "--from", "2027-02-01", "--to", "2027-02-28"}, 1, ""},
      {"no such date",         {"agenda", "--from", "2027-02-30"}, 2, "", "--from needs a date"},
      {"two formats",          {"export", "--vcard", "--ical"}, 2, "", "give one of"},
      {"no format",            {"export"}, 2, "", "give one of"},
      {"exchange file",        {"export", "--ascii"}, 0,
       "\"\",\"Bob\",\"\",\"Jones\",\"\",\"\",\"\",\"Jones & Sons\"", "", true},
      {"exchange file import", {"import", exchange_file}, 0, "", "1 Records Added to people.txt"},
      {"missing import file",  {"import", "/nonexistent/x.vcf"}, 1, "", "cannot read /nonexistent/x.vcf"},
      {"set out of range",     {"query", "--set", "10000", "x"}, 2, "", "not a number from 0 to 9999"},
      {"set without files",    {"query", "--set", "5", "smith"}, 1, "", "file set 5 has no contacts file"},
      {"check of sound files", {"check"}, 0, "ok\tDATA/CON_0001.DAT\n", "", true},
      {"check takes no set",   {"check", "--set", "1"}, 2, "", "does not apply"},
      {"backup without DIR",   {"backup"}, 2, "", "missing DIR"},
      {"a subcommand's help",  {"agenda", "--help"}, 0, "Usage: ordyle agenda [OPTIONS]\n", "", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The home is added after the row's arguments, so {"agenda", "--from"} really runs as "agenda
    // --from --home DIR". The expected message shows that --home must not be taken as the date.
    const Outcome run = ordyle(c.args);
    EXPECT_EQ(run.status, c.status) << shown(run);
    if (c.out_part) {
      EXPECT_NE(run.out.find(c.out), std::string::npos) << shown(run);
    } else {
      EXPECT_EQ(run.out, c.out) << shown(run);
    }
    // find("") returns 0, so a row without `err` passes here whatever stderr holds.
    EXPECT_NE(run.err.find(c.err), std::string::npos) << shown(run);
    // Never the full screen: no terminal control sequences anywhere.
    EXPECT_EQ((run.out + run.err).find('\x1b'), std::string::npos) << shown(run);
  }
}

TEST_F(SubcommandsTest, AHomeWithoutDataIsToldAndLeftUntouched) {
  // This path is never created by the test, so finding it afterwards would mean that the query
  // made it.
  const std::filesystem::path elsewhere = scratch() / "no-home";
  const Outcome run = ordyle({"query", "smith", "--home", elsewhere.string()}, false);
  EXPECT_EQ(run.status, 1) << shown(run);
  // Status 1 is also what a query that finds nothing returns, so only the message tells the two
  // apart.
  EXPECT_NE(run.err.find("no data in " + elsewhere.string()), std::string::npos) << shown(run);
  EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

TEST_F(SubcommandsTest, ReadsGoOnWhileAnotherStationHoldsARecord) {
  // The child opens the contacts file for itself and holds the record of contact 2, the same one
  // that the query and the export below have to read.
  rt_test::Child station([](int to_parent, int from_parent) {
    CON::FILE.share();
    // BY_NUMBER finds the record by this field, so it must be set before get().
    CON::NUMBER = 2;
    CON::FILE.hold();
    CON::FILE.get(CON::BY_NUMBER);
    rt_test::tell(to_parent, CON::FILE.held() != 0 ? "held" : rt::error_text());
    char c;
    (void)::read(from_parent, &c, 1);  // until the test is done
  });
  // Waits until the record is really held; run earlier, the query could finish first and test
  // nothing. If the hold failed, the child sends the error text, which then shows in the failure.
  ASSERT_EQ(station.read_line(), "held");
  const Outcome query = ordyle({"query", "smith"});
  EXPECT_EQ(query.status, 0) << shown(query);
  const Outcome exported = ordyle({"export", "--vcard"});
  EXPECT_EQ(exported.status, 0) << shown(exported);
  EXPECT_NE(exported.out.find("N:Smith;Ann;"), std::string::npos) << shown(exported);
  // Ends the child's blocking read, which has kept the process and its hold alive until now.
  station.send("done");
}

TEST_F(SubcommandsTest, TheHomeBeforeTheSubcommandCountsToo) {
  // False, so that --home is given once only, in front of the subcommand.
  const Outcome run = ordyle({"--home", dir().string(), "query", "jones"}, false);
  EXPECT_EQ(run.status, 0) << shown(run);
  // The first column is the contact number, so "3" and a tab means that Jones was found.
  EXPECT_EQ(run.out.substr(0, 2), "3\t");
}

}  // namespace
}  // namespace cli_test

namespace cli {
namespace {

// The manual page names every subcommand and every option a subcommand takes.
TEST(ManualPageTest, DescribesEverySubcommandAndOption) {
  std::string page = cli_test::read_all(std::string(ORDYLE_SOURCE_DIR) + "/doc/man/ordyle.1.in");
  std::erase(page, '\\');  // roff writes "-" as "\-"
  // The names come from the program's own table, so a subcommand or option added there without a
  // word in the manual page fails this test.
  for (const Subcommand& s : subcommands()) {
    EXPECT_NE(page.find(std::string(s.name)), std::string::npos) << s.name;
    for (const OptionDef& o : s.options) {
      EXPECT_NE(page.find(o.name), std::string::npos) << s.name << " " << o.name;
    }
  }
}

}  // namespace
}  // namespace cli
