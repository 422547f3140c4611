// Copying a home's data files into a PostgreSQL database and back.
#include "data/copy_home.h"

#include <gtest/gtest.h>

#include "data/all_files.h"
#include "data/file_sets.h"
#include "support/engine_under_test.h"
#include "platform/store/sqlite_engine.h"
#include "platform/value/error.h"
#include "support/temp_home.h"

namespace {

using rt::error_code;

void add_contact(const std::string& last, int32_t number) {
  CON::FILE.clear();
  CON::LASTNAME = last;
  CON::NUMBER = number;
  CON::FILE.add();
  ASSERT_EQ(error_code(), 0) << rt::error_text();
}

// Two file sets (1 and 3) with their contacts, and a zip code every set shares.
void fill_home() {
  FIL::FILE.create();
  ZIP::FILE.create();
  for (int32_t set : {1, 3}) {
    FIL::FILE.clear();
    FIL::FILID = set;
    FIL::NAME = "Set " + std::to_string(set);
    FIL::FILE.add();
    ASSERT_EQ(error_code(), 0) << rt::error_text();
    data::set_file_set_names(set);
    CON::FILE.create();
    for (int i = 1; i <= set * 2; ++i)
      add_contact("Set" + std::to_string(set) + "_" + std::to_string(i), i);
  }
  ZIP::FILE.clear();
  ZIP::ZIP = "12345";
  ZIP::CITY = "Springfield";
  ZIP::FILE.add();
  rt_test::ProgramHome::close_all();
}

// The last names of file set `set`'s contacts, in number order.
std::string contacts_of(int32_t set) {
  data::set_file_set_names(set);
  std::string names;
  CON::FILE.set_start();
  for (CON::FILE.next(); error_code() == 0; CON::FILE.next()) names += CON::LASTNAME.clip() + " ";
  CON::FILE.close();
  return names;
}

TEST(CopyHome, EveryFileSetGoesIntoTheDatabaseAndBackAndNothingThereIsReplaced) {
  const std::string why = rt_test::postgresql_unavailable();
  if (!why.empty()) GTEST_SKIP() << why;
  auto sqlite = rt::make_sqlite_engine();
  std::string problem;
  std::vector<std::string> told;
  const auto tell = [&](const std::string& line) { told.push_back(line); };
  rt_test::ProgramHome first;
  auto database = rt_test::postgresql_engine_for(first.dir().string());
  {
    rt::ScopedEngine local(*sqlite);
    fill_home();
  }
  ASSERT_TRUE(data::copy_home(*sqlite, *database, tell, &problem)) << problem;
  EXPECT_NE(std::find(told.begin(), told.end(), "DATA\\CON_0003: 6 records"), told.end());
  EXPECT_EQ(told.back(), "data\\FIL.DAT: 2 records");
  {
    rt::ScopedEngine shared(*database);
    EXPECT_EQ(contacts_of(3), "Set3_1 Set3_2 Set3_3 Set3_4 Set3_5 Set3_6 ");
    EXPECT_EQ(contacts_of(1), "Set1_1 Set1_2 ");
  }
  // A second copy into the same database would replace its data: refused.
  EXPECT_FALSE(data::copy_home(*sqlite, *database, tell, &problem));
  EXPECT_EQ(problem, "the destination already holds file sets; nothing was copied");

  // Back into a new home (the database's names do not depend on the home's folder).
  {
    rt_test::ProgramHome second;
    ASSERT_TRUE(data::copy_home(*database, *sqlite, tell, &problem)) << problem;
    rt::ScopedEngine local(*sqlite);
    EXPECT_EQ(contacts_of(3), "Set3_1 Set3_2 Set3_3 Set3_4 Set3_5 Set3_6 ");
    ZIP::FILE.clear();
    ZIP::ZIP = "12345";
    ZIP::FILE.get(ZIP::KZIP);
    EXPECT_EQ(ZIP::CITY.clip(), "Springfield");
    rt_test::ProgramHome::close_all();
  }
  rt_test::drop_postgresql_schemas(first.dir().string());
}

}  // namespace
