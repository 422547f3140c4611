// Whether a file checked by the file manager may be used, and the stop each kind of failure gets.
#include "data/file_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/cfm_fixture.h"
#include "data/con.h"
#include "data/tok.h"

namespace {

using FileReadyTest = CfmTest;

TEST_F(FileReadyTest, AnOpenedFileIsReadyWithoutAStop) {
  CFM_CHECK(CON::FILE, "CONTACTS", 1, "CONTU");  // created when missing
  EXPECT_TRUE(data::file_ready(CON::FILE));
  EXPECT_TRUE(stops_.empty());
}

TEST_F(FileReadyTest, AMissingFileTheManagerMayNotCreateGetsItsStopNow) {
  CFM_CHECK(TOK::FILE, "RP3TOKN", 1, "PRINTER");
  ASSERT_TRUE(stops_.empty());  // the manager leaves it to the caller
  EXPECT_FALSE(data::file_ready(TOK::FILE));
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_EQ(stops_[0].rfind("File Error: RP3TOKN: FILE NOT FOUND", 0), 0u) << stops_[0];
}

TEST_F(FileReadyTest, ADamagedFileStopsOnceInTheCheckAndIsNotReady) {
  ONLY_ON_SQLITE("a data file damaged on the disk");
  std::ofstream(dir() / "DATA" / "CON_0001.DAT", std::ios::binary) << std::string(16384, 'x');
  CFM_CHECK(CON::FILE, "CONTACTS", 1, "CONTU");
  ASSERT_EQ(stops_.size(), 1u);
  EXPECT_EQ(stops_[0].rfind("File Error: CONTACTS: ", 0), 0u) << stops_[0];
  EXPECT_FALSE(data::file_ready(CON::FILE));
  EXPECT_EQ(stops_.size(), 1u);
}

}  // namespace
