// The engine in use: chosen from the settings at start-up, put in place for a while by tests.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/engine_choice.h"
#include "platform/store/store_fixture.h"
#include "platform/store/test_engine.h"

namespace rt_test {
namespace {

TEST(EngineChoice, TheDatabaseLineNamesTheEngineAndSqliteIsTheDefault) {
  struct Case {
    const char* settings;
    const char* problem;  // "" when the choice succeeds
  };
  const Case cases[] = {
      {"", ""},
      {"LPT1 = file out.prn\n# DATABASE = ORACLE\n", ""},
      {"  database=  SQLite \r\n", ""},
      {"DATABASE = ORACLE\nDATABASE = sqlite\n", ""},
      {"LPT1 = file out.prn\nDatabase = PostgreSQL\n",
       "ordyle.conf line 2: unknown database \"PostgreSQL\" (use SQLITE, or a postgresql:// "
       "address)"},
      {"DATABASE = SQLITE\nDATABASE =\n",
       "ordyle.conf line 2: unknown database \"\" (use SQLITE, or a postgresql:// address)"},
      {"DATABASE = postgresql:///ordyle?host=/run/ordyle\n", ""},
      {"\nDATABASE = postgresql://clerk:secret@db.example/ordyle\n",
       "ordyle.conf line 2: the database address holds a password: keep it in ~/.pgpass or "
       "PGPASSWORD instead"},
      {"DATABASE = postgresql://db/ordyle?password=secret\n",
       "ordyle.conf line 1: the database address holds a password: keep it in ~/.pgpass or "
       "PGPASSWORD instead"},
      {"DATABASE = postgresql://db/ordyle?nosuch=1\n",
       "ordyle.conf line 1: the database address cannot be read (invalid URI query parameter: "
       "\"nosuch\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    rt::Engine* before = &rt::engine();
    std::string problem;
    const bool chosen = rt::choose_engine_from(c.settings, &problem);
    EXPECT_EQ(chosen, *c.problem == '\0');
    EXPECT_EQ(problem, c.problem);
    if (chosen) {
      EXPECT_NE(&rt::engine(), before) << "a new engine is in use";
    } else {
      EXPECT_EQ(&rt::engine(), before) << "a failed choice changes nothing";
    }
  }
  std::string problem;
  EXPECT_TRUE(rt::choose_engine_from("", &problem)) << "SQLite again for the tests after this";
  EXPECT_NE(rt::make_engine("sqlite"), nullptr);
  EXPECT_EQ(rt::make_engine("dbase"), nullptr);
}

TEST_F(StoreTest, TheSettingsFileOfTheHomeChoosesTheEngine) {
  std::string problem;
  ASSERT_TRUE(rt::choose_engine(home_.path(), &problem)) << "no settings file: SQLite";
  People& p = people();
  p.add("Kept", 1);
  write_file(home_.path() / "ordyle.conf", "LPT1 = file out.prn\nDATABASE = ORACLE\n");
  EXPECT_FALSE(rt::choose_engine(home_.path(), &problem));
  EXPECT_EQ(problem,
            "ordyle.conf line 2: unknown database \"ORACLE\" (use SQLITE, or a postgresql:// "
            "address)");
  write_file(home_.path() / "ordyle.conf", "DATABASE = SQLITE\n");
  ASSERT_TRUE(rt::choose_engine(home_.path(), &problem)) << problem;
  p.FILE.close();
  p.FILE.get(1);
  EXPECT_EQ(p.last(), "Kept");
}

TEST_F(StoreTest, AScopedEngineServesTheFilesOpenedMeanwhileAndThenStepsBack) {
  rt::Engine* chosen = &rt::engine();
  People& p = people();
  {
    TestEngine outer;
    EXPECT_EQ(&rt::engine(), &outer);
    {
      TestEngine inner;
      EXPECT_EQ(&rt::engine(), &inner);
      p.add("Seen", 1);  // opened through `inner`
      inner.fail_write(1, SQLITE_FULL);
      p.set("Refused", 2);
      p.FILE.add();
      EXPECT_EQ(rt::error_code(), rt::kStoreError);
    }
    EXPECT_EQ(&rt::engine(), &outer);
    p.add("Added", 2);  // the file keeps its table; its faults went with `inner`
  }
  EXPECT_EQ(&rt::engine(), chosen);
  EXPECT_EQ(p.FILE.records(), 2u);
}

}  // namespace
}  // namespace rt_test
