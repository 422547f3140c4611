// A database written by the first builds on one: the tables of every file set are found and
// converted, record for record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "data/outdated_files.h"
#include "platform/store/pg_first_format.h"
#include "platform/value/error.h"
#include "support/engine_under_test.h"
#include "support/temp_home.h"

namespace {

// Follows old-format tables from detection through conversion to reading back. Two contacts are
// composed in the CON buffer, their raw bytes and a memo are written as the tables of file set 3,
// and the list from outdated_files is handed to convert_files. Afterwards the same bytes must come
// back through CON::FILE.
TEST_F(TempHome, OnADatabaseTheTablesOfEveryFileSetOfAnEarlierBuildAreFoundAndConverted) {
  if (!rt_test::on_postgresql()) GTEST_SKIP() << "the database's own: its schemas";
  std::vector<rt_test::FirstFormatRecord> records;
  for (const char* last : {"Adams", "Baker"}) {
    CON::FILE.clear();
    CON::LASTNAME = last;
    // The size is taken before the push, so Adams gets 1 and Baker 2, which is also the record
    // number each is read back by below.
    CON::NUMBER = static_cast<int32_t>(records.size() + 1);
    records.push_back({std::string(CON::REC.data(), CON::REC.size()), "a note"});
  }
  rt_test::write_pg_first_format(rt_test::postgresql_schema_prefix(dir().string()) + "set_0003",
                                 "con", CON::REC.size(), CON::FILE.keys().size(), records, 3);
  const std::vector<data::OutdatedFile> found = data::outdated_files();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].dos_name, "DATA\\CON_0003");
  EXPECT_EQ(found[0].declared, &CON::FILE);

  ASSERT_TRUE(data::convert_files(found, {})) << rt::error_text();
  EXPECT_TRUE(data::outdated_files().empty());
  // CON::FILE is one object renamed for each set, so it has to carry the names of set 3 before the
  // reads.
  ASSERT_TRUE(data::set_file_set_names(3));
  for (uint32_t n = 1; n <= records.size(); ++n) {
    CON::FILE.get(n);
    ASSERT_EQ(rt::error_code(), 0) << rt::error_text();
    EXPECT_EQ(std::string(CON::REC.data(), CON::REC.size()), records[n - 1].data);
    EXPECT_EQ(CON::REC.memo, "a note");
  }
}

}  // namespace
