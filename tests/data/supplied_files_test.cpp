// The supplied files installed into a new home: they open and hold the expected records.
#include "data/supplied_files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "data/supplied_texts.h"
#include "data/supplied_texts_parse.h"
#include "platform/store/test_engine.h"
#include "platform/value/error.h"
#include "support/temp_home.h"

namespace {

using SuppliedFiles = TempHome;

// The clipped values of `field` over the whole file in the order of `key`.
std::vector<std::string> read_all(rt::File& file, const rt::KeyDef* key, const rt::Var& field) {
  std::vector<std::string> values;
  // Starting at the key without a value puts the position before the first record, so the first
  // next() delivers it. The loop stops at any error; the check after it tells the normal end of
  // the file from a real failure, which would otherwise look like a shorter list.
  file.set_start(key);
  for (;;) {
    file.next();
    if (rt::error_code()) break;
    values.push_back(field.clip());
  }
  EXPECT_EQ(rt::error_code(), rt::kRecordNotAvailable);
  return values;
}

TEST_F(SuppliedFiles, AMissingSuppliedFileIsNotFound) {
  for (rt::File* f : {&VAR::FILE, &TOK::FILE, &PRN::FILE, &POR::FILE, &CFG::FILE}) {
    // Opening must not create the file: it stays closed, and both the code and the text report
    // that it is missing.
    f->share();
    EXPECT_EQ(rt::error_code(), rt::kFileNotFound) << f->name();
    EXPECT_EQ(rt::error_text(), "FILE NOT FOUND") << f->name();
    EXPECT_FALSE(f->is_open());
  }
}

TEST_F(SuppliedFiles, TokensHoldBelAndTheirNumber) {
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  EXPECT_EQ(TOK::FILE.records(), 1u);
  TOK::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  // Each token is two bytes, BEL and then its own number, so T(10) is 07 0A. The size is asserted
  // first because both bytes are indexed, and the cast keeps the comparison in unsigned values.
  for (int n = 1; n <= TOK::TOKENS; ++n) {
    std::string t = TOK::T(n)->str();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], '\a') << n;
    EXPECT_EQ(static_cast<unsigned char>(t[1]), n);
  }
}

TEST_F(SuppliedFiles, PortsAndReportConfiguration) {
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  EXPECT_EQ(read_all(POR::FILE, &POR::BY_PORT, POR::PORT),
            (std::vector<std::string>{"LPT1", "LPT2", "LPT3", "LPT4"}));
  EXPECT_EQ(CFG::FILE.records(), 1u);
  CFG::FILE.get(1);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(CFG::PRINTER.str(), "A");
  EXPECT_EQ(CFG::NAME_A.clip(), "Plain Text");
  EXPECT_EQ(CFG::PORT_A.str(), "LPT1");
  EXPECT_TRUE(CFG::NAME_B.blank() && CFG::PORT_B.blank());
  EXPECT_TRUE(CFG::NAME_D.blank() && CFG::PORT_D.blank());
  // Slot A's printer is one of the definitions.
  PRN::NAME = CFG::NAME_A.str();
  // get() with a key looks up the value now in the key's field, so PRN::NAME has to be filled
  // first. A slot that named an unknown printer would fail here.
  PRN::FILE.get(PRN::BY_NAME);
  EXPECT_EQ(rt::error_code(), 0) << rt::error_text();
}

TEST_F(SuppliedFiles, PrinterDefinitionsKeepEachTokensStringInItsField) {
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  // The list comes back in key order, which here is the order of the names.
  EXPECT_EQ(read_all(PRN::FILE, &PRN::BY_NAME, PRN::NAME),
            (std::vector<std::string>{"Epson ESC/P", "HP PCL", "Plain Text"}));
  PRN::NAME = "Epson ESC/P";
  PRN::FILE.get(PRN::BY_NAME);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(PRN::CODE1.clip(), "\x1b@");
  // The length is stored beside the code: ESC and @ make 2 bytes.
  EXPECT_EQ(PRN::LEN1.integer(), 2);
  // The literal is in two parts because a hex escape takes in every hex digit that follows, and E
  // is one. Written together it would be a single escape instead of ESC and the letter E.
  EXPECT_EQ(PRN::CODE15.clip(),
            "\x1b"
            "E");
  // Underline on and off (tokens 22 and 23) live in CODE19 and CODE20, draft (19) in CODE21.
  EXPECT_EQ(PRN::CODE19.clip(), "\x1b-1");
  EXPECT_EQ(PRN::CODE20.clip(), "\x1b-0");
  EXPECT_EQ(PRN::CODE21.clip(), "\x1bx0");
  EXPECT_EQ(PRN::LEN21.integer(), 3);
  // A token without a string has a blank code and the length 0.
  EXPECT_TRUE(PRN::CODE24.blank());
  EXPECT_EQ(PRN::LEN24.integer(), 0);
}

TEST_F(SuppliedFiles, MergeVariablesByNameAndByGroup) {
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  std::vector<data::MergeVariable> vars;
  std::string error;
  ASSERT_TRUE(data::parse_variables(data::supplied_text("variables.txt"), vars, error));
  // The count is taken from the parsed text rather than written as a number, so adding a variable
  // to variables.txt does not break this check.
  EXPECT_EQ(VAR::FILE.records(), vars.size());
  VAR::NAME = "City-ST-Zip";
  VAR::FILE.get(VAR::BY_NAME);
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  EXPECT_EQ(VAR::GROUP.str(), "B");
  EXPECT_EQ(VAR::DESCRIPTION.clip(), "City, state and zip");
  // Names compare as stored: a name typed in another case is not a variable.
  VAR::NAME = "city-st-zip";
  VAR::FILE.get(VAR::BY_NAME);
  EXPECT_EQ(rt::error_code(), rt::kRecordNotFound);
  // The printer codes group in name order starts with the capitals (as stored).
  std::vector<std::string> groups = read_all(VAR::FILE, &VAR::BY_GROUP, VAR::GROUP);
  // `groups` has one entry for each record, so a sorted list shows that records of a group lie
  // together under BY_GROUP.
  EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));
  EXPECT_EQ(groups.front(), "B");
  EXPECT_EQ(groups.back(), "O");
}

// Installing a second time must fill in what is missing and leave alone what is there. One file is
// changed and another removed between the two runs, so both halves are checked at once.
TEST_F(SuppliedFiles, AnInstalledFileIsKeptAsTheUserLeftIt) {
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  CFG::FILE.get(1);
  CFG::PRINTER = "B";
  CFG::NAME_B = "HP PCL";
  CFG::PORT_B = "LPT2";
  CFG::FILE.put();
  ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  POR::FILE.remove();
  // The files are closed so that the second run starts as a new program start would, without any
  // of them open.
  close_all();
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  CFG::FILE.get(1);
  EXPECT_EQ(CFG::PRINTER.str(), "B");
  EXPECT_EQ(CFG::NAME_B.clip(), "HP PCL");
  EXPECT_EQ(POR::FILE.records(), 4u);  // the removed one came back
  // Still one record: the second run neither replaced the user's configuration nor added the
  // supplied one beside it.
  EXPECT_EQ(CFG::FILE.records(), 1u);
}

TEST_F(SuppliedFiles, AHomeThatCannotBeWrittenGivesAClearErrorAndNoFile) {
  ONLY_ON_SQLITE("a DATA folder that cannot be made");
  // A folder already there has to go first, since the plain file could not be made under the same
  // name.
  std::filesystem::remove_all(dir() / "DATA");
  // A plain file where the DATA folder belongs: nothing can be created below it.
  { std::ofstream blocker(dir() / "DATA"); }
  EXPECT_FALSE(data::install_supplied_files());
  EXPECT_NE(rt::error_code(), 0);
  // The error has to name a file, so that the user can see what could not be written.
  EXPECT_NE(rt::error_text().find("VARIABLE.DAT"), std::string::npos) << rt::error_text();
}

TEST_F(SuppliedFiles, AFailedWriteLeavesNoHalfFileAndTheNextStartInstallsIt) {
  rt_test::TestEngine store;
  store.fail_write(3, SQLITE_FULL);  // the third merge variable
  EXPECT_FALSE(data::install_supplied_files());
  // The failure is switched off before the checks, so that the second installation below can
  // write. The error of the failed run is still there to be read.
  store.fail_write(0, 0);
  EXPECT_NE(rt::error_code(), 0);
  EXPECT_EQ(rt::error_text().rfind("Installing data\\VARIABLE.DAT: ", 0), 0u) << rt::error_text();
  // "Not found" is what matters here. A file left behind with the first two variables would count
  // as installed, and later starts would keep it in its incomplete state.
  EXPECT_EQ(rt::test_open(VAR::FILE.name()), rt::kFileNotFound);
  ASSERT_TRUE(data::install_supplied_files()) << rt::error_text();
  // A loose lower bound: it shows that the file was filled again from the beginning, without
  // fixing the exact count.
  EXPECT_GT(VAR::FILE.records(), 60u);
}

}  // namespace
