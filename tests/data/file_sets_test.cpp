// File-set names formed from the set number, the numbering of the managed files and of the new
// records of the files that number them.
#include "data/file_sets.h"

#include <gtest/gtest.h>

#include "data/all_files.h"
#include "data/con.h"
#include "data/file_numbers.h"
#include "data/zip.h"
#include "platform/value/error.h"
#include "support/temp_home.h"

namespace {

// Checks how a file set's number becomes six file names, and how files and new records get their
// numbers. The name tests go from the pure forming of names to set_file_set_names, which renames
// the global file objects and fills the XME fields. Because those objects are shared by the whole
// program, the tests that rename them finish on set 1. The numbering tests look up managed files
// by number and label, then ask a real contacts file for its next free number.
struct NameCase {
  int32_t set;
  const char* contacts;
  const char* control;
};

TEST(FileSets, NamesCarryTheSetNumberInFourDigits) {
  const NameCase cases[] = {
      {7, "DATA\\CON_0007", "DATA\\CTL_0007"},    {12, "DATA\\CON_0012", "DATA\\CTL_0012"},
      {1234, "DATA\\CON_1234", "DATA\\CTL_1234"}, {0, "DATA\\CON_0000", "DATA\\CTL_0000"},
      {9999, "DATA\\CON_9999", "DATA\\CTL_9999"},
  };
  for (const NameCase& c : cases) {
    // Contacts come first and control last in the array, so checking slots 0 and 5 covers both
    // ends of the order.
    std::array<std::string, 6> names;
    ASSERT_TRUE(data::file_set_names(c.set, names)) << c.set;
    EXPECT_EQ(names[0], c.contacts);
    EXPECT_EQ(names[5], c.control);
  }
}

TEST(FileSets, SettingTheNamesRenamesTheSixFilesAndFillsTheWorkingStorage) {
  ASSERT_TRUE(data::set_file_set_names(7));
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0007");
  EXPECT_EQ(COD::FILE.name(), "DATA\\COD_0007");
  EXPECT_EQ(SCH::FILE.name(), "DATA\\SCH_0007");
  EXPECT_EQ(NTC::FILE.name(), "DATA\\LTR_0007");
  EXPECT_EQ(FLT::FILE.name(), "DATA\\FLT_0007");
  EXPECT_EQ(CNT::FILE.name(), "DATA\\CTL_0007");
  EXPECT_EQ(XME::CONNAME.str(), "DATA\\CON_0007");
  EXPECT_EQ(XME::CODNAME.str(), "DATA\\COD_0007");
  EXPECT_EQ(XME::SCHNAME.str(), "DATA\\SCH_0007");
  EXPECT_EQ(XME::LTRNAME.str(), "DATA\\LTR_0007");
  EXPECT_EQ(XME::FLTNAME.str(), "DATA\\FLT_0007");
  EXPECT_EQ(XME::CTLNAME.str(), "DATA\\CTL_0007");
  // The shared files keep their names.
  EXPECT_EQ(ZIP::FILE.name(), "DATA\\zip.DAT");
  // Going back to set 1 also shows that a second call replaces the earlier names; the file objects
  // outlive this test.
  ASSERT_TRUE(data::set_file_set_names(1));
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0001");
}

// A set number of five digits would form "DATA\CON_10000", a name that no longer fits the
// 13 characters of the working storage: refused, and nothing changes.
TEST(FileSets, NumbersThatDoNotFitFourDigitsAreRefused) {
  // Set 12 is a known starting point: after the refused numbers the names must still be those of
  // set 12.
  ASSERT_TRUE(data::set_file_set_names(12));
  for (int32_t set : {10000, 123456, -1}) {
    std::string message;
    EXPECT_FALSE(data::set_file_set_names(set, &message)) << set;
    EXPECT_EQ(message, "File set number " + std::to_string(set) + " is out of range (0 to 9999)");
    // Only the first slot is filled; a refused call must leave the caller's array alone, so the
    // marker has to survive.
    std::array<std::string, 6> names{"unchanged"};
    EXPECT_FALSE(data::file_set_names(set, names));
    EXPECT_EQ(names[0], "unchanged");
  }
  EXPECT_EQ(CON::FILE.name(), "DATA\\CON_0012");
  EXPECT_EQ(XME::CONNAME.str(), "DATA\\CON_0012");
  EXPECT_TRUE(data::set_file_set_names(1));
}

TEST(FileNumbers, ThirteenManagedFilesInTheirOrder) {
  const char* labels[] = {"CONTACTS", "CODES", "CONTROL", "SCH", "NOTICES", "RP3TOKN", "VARIABLE",
                          "zip",      "XME",   "FLT",     "FIL", "CFG",     "VHL_Help"};
  ASSERT_EQ(data::managed_files().size(), 13u);
  // Numbers start at 1 and the list at 0, so file n sits at index n - 1. List, lookup by number
  // and lookup by label must all agree.
  for (int n = 1; n <= 13; ++n) {
    EXPECT_EQ(data::managed_files()[n - 1].number, n);
    EXPECT_EQ(data::managed_files()[n - 1].label(), labels[n - 1]);
    ASSERT_NE(data::managed_file(n), nullptr);
    EXPECT_EQ(data::managed_file(n)->def().label, labels[n - 1]);
    EXPECT_EQ(data::managed_file_number(labels[n - 1]), n);
  }
  EXPECT_EQ(data::managed_file(1), &CON::FILE);
  EXPECT_EQ(data::managed_file(12), &CFN::FILE);
  // 0 and 14 lie just outside 1 to 13 and give a null pointer, so callers have to test the result.
  EXPECT_EQ(data::managed_file(0), nullptr);
  EXPECT_EQ(data::managed_file(14), nullptr);
}

TEST(FileNumbers, LabelsAreFoundWithoutRegardToCase) {
  EXPECT_EQ(data::managed_file_number("RP3Tokn"), 6);
  EXPECT_EQ(data::managed_file_number("ZIP"), 8);
  EXPECT_EQ(data::managed_file_number("vhl_help"), 13);
  EXPECT_EQ(data::managed_file_number("RP3Pntr"), 0);  // opened directly, not managed
  // 0 is the answer for a label that is not found; no managed file has that number.
  EXPECT_EQ(data::managed_file_number(""), 0);
}

class RecordNumbers : public TempHome {};

// The next number is read from the file; the record being added stays in the buffer untouched.
TEST_F(RecordNumbers, NextNumberIsOneAboveTheHighestAndLeavesTheBufferAsItWas) {
  // A null numbering means that the file does not number its records; callers must check before
  // dereferencing.
  ASSERT_EQ(data::record_numbering(ZIP::FILE), nullptr);
  const data::RecordNumbering* numbering = data::record_numbering(CON::FILE);
  ASSERT_NE(numbering, nullptr);
  EXPECT_EQ(numbering->number, &CON::NUMBER);
  CON::FILE.create();
  // Fills the buffer like a half-typed new contact, asks for the number and checks that the
  // fields, the memo, the record pointer and the error code show no trace of the lookup.
  const auto next_for_new = [&] {
    CON::FILE.clear();
    CON::LASTNAME = "New";
    CON::FILE.buffer().memo = "typed notes";
    const int64_t next = data::next_record_number(CON::FILE, *numbering);
    EXPECT_EQ(CON::LASTNAME.clip(), "New");
    // The number is only returned, not stored: the caller has to assign it to the field before
    // adding.
    EXPECT_EQ(CON::NUMBER.integer(), 0);
    EXPECT_EQ(CON::FILE.buffer().memo, "typed notes");
    EXPECT_EQ(CON::FILE.pointer(), 0u);  // the add that follows makes a new record
    EXPECT_EQ(rt::error_code(), 0);
    return next;
  };
  // An empty file starts its numbering at 1.
  EXPECT_EQ(next_for_new(), 1);
  // 7 is added before 3, so the highest number is not the latest one: the answer must be 8, not 4.
  for (int number : {7, 3}) {
    CON::FILE.clear();
    CON::NUMBER = number;
    CON::FILE.add();
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
  }
  EXPECT_EQ(next_for_new(), 8);
}

}  // namespace
