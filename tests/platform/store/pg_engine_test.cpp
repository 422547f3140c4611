// What only the PostgreSQL engine has: where files lie in the database, the server's errors,
// copying a home's files in and out, a server that goes away, and a role that may only read.
#include "platform/store/pg_engine.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>

#include "platform/store/database_names.h"
#include "platform/store/sqlite_engine.h"
#include "platform/store/store_fixture.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// A four-digit ending picks the schema and leaves the table name, so CON_0001.DAT becomes
// set_0001.con; anything else goes to common. Names are lowered and the data folder is recognised
// in either case, while another folder under the home becomes part of the table name. In the last
// case the quote, the semicolon and the space each turn into an underscore, giving x___drop.
TEST(DatabaseNames, FileSetsAreSchemasAndEachFileATable) {
  struct Case {
    const char* path;
    const char* schema;
    const char* table;
  };
  const Case cases[] = {
      {"/h/DATA/CON_0001.DAT", "set_0001", "con"},
      {"/h/DATA/SCH_9999.DAT", "set_9999", "sch"},
      {"/h/DATA/zip.DAT", "common", "zip"},
      {"/h/data/FIL.DAT", "common", "fil"},
      {"/h/VHL_HELP.DAT", "common", "vhl_help"},
      {"/h/DATA/CON_12.DAT", "common", "con_12"},          // not four digits: not a set's file
      {"/h/DOC/CON_0001.DAT", "common", "doc_con_0001"},   // outside the data folder
      {"/elsewhere/X\"; DROP.DAT", "common", "x___drop"},  // never more than a plain name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const rt::DatabaseName n = rt::database_name("/h", c.path);
    EXPECT_EQ(n.schema, c.schema);
    EXPECT_EQ(n.table, c.table);
  }
  // The prefix goes on the schema alone, and each half is quoted separately, so the dot between
  // them still divides schema from table.
  EXPECT_EQ(rt::database_name("/h", "/h/DATA/CON_0002.DAT", "t7_").qualified(),
            "\"t7_set_0002\".\"con\"");
}

// The five-character SQLSTATE chooses the code and the wording. The server's own message follows
// in brackets where the wording explains a store error, stands alone after the table's name for a
// state with no wording of its own (22P02), and is left out for a duplicate key, a refused change
// or damaged keys.
TEST(PgStatus, TheServersErrorsReadAsTheRunTimesCodes) {
  struct Case {
    const char* state;
    int code;
    const char* text;
  };
  const Case cases[] = {
      {"23505", rt::kDuplicateKey, "CREATES DUPLICATE KEY"},
      {"42501", rt::kCannotSave, "Changes cannot be saved: set_0001.con is read-only"},
      {"53100", rt::kStoreError, "set_0001.con: the database server's disk is full (why)"},
      {"08006", rt::kStoreError, "set_0001.con: the connection to the database was lost (why)"},
      {"57P01", rt::kStoreError, "set_0001.con: the connection to the database was lost (why)"},
      {"40P01", rt::kStoreError,
       "set_0001.con: another station kept the table busy too long (why)"},
      {"XX001", rt::kRebuildKeys, "KEY FILE MUST BE REBUILT"},
      {"22P02", rt::kStoreError, "set_0001.con: why"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const rt::Status s = rt::pg_status("set_0001.con", c.state, "why");
    EXPECT_EQ(s.code, c.code);
    EXPECT_EQ(s.text, c.text);
  }
}

// The URI comes back as keyword='value' pairs: %20 and %3D are decoded and the quote in it's is
// escaped with a backslash. The caller's own work_mem option is kept, with the read-only setting
// and the search path added behind it in the same options value.
TEST(PgReadOnlyAddress, PsqlsSessionOnlyReadsAndLooksInTheFilesSetThenInTheCommonSchema) {
  auto pg = rt::make_pg_engine(
      "postgresql://clerk@db.example/ordyle?options=-c%20work_mem%3D1MB&application_name=it's",
      "t7_");
  // The schema is worked out from the path relative to the home, so the home must be /h before the
  // address is asked for.
  rt::set_home("/h");
  EXPECT_EQ(rt::pg_read_only_address(*pg, "/h/DATA/CON_0003.DAT"),
            "user='clerk' dbname='ordyle' host='db.example' application_name='it\\'s' "
            "options='-c work_mem=1MB -c default_transaction_read_only=on -c "
            "search_path=t7_set_0003,t7_common'");
  // An engine without a server has no address to give, which shows as an empty string rather than
  // an error.
  EXPECT_EQ(rt::pg_read_only_address(*rt::make_sqlite_engine(), "/h/DATA/CON_0003.DAT"), "");
  rt::set_home(".");
}

// A store test on the private server, whichever engine the suite runs on.
class PgEngineTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be tested for here
    // before going on.
    if (IsSkipped()) return;
    const std::string why = postgresql_unavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    // An engine the base has already set up is kept; one is made only when there is none.
    if (!engine_) engine_ = postgresql_engine_for(home_.path());
  }
  void TearDown() override {
    // The file and the engine in use are let go before the schemas are dropped, because DROP
    // SCHEMA waits for any transaction still holding locks on their tables. The base comes last,
    // as the drop still needs the home's path to find the schemas.
    people_.reset();
    scoped_engine_.reset();
    drop_postgresql_schemas(home_.path());
    StoreTest::TearDown();
  }
  // Runs `sql` on the server as the tests' superuser.
  static void admin(const std::string& sql) {
    PGconn* c = PQconnectdb(postgresql_conninfo().c_str());
    // Several statements in one string run as a single transaction unless they say otherwise, and
    // the result is that of the last one run.
    PGresult* r = PQexec(c, sql.c_str());
    // EXPECT rather than ASSERT, so that a failure still reaches the calls that free the result
    // and the connection.
    EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
        << sql << ": " << PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
  }
  std::unique_ptr<rt::Engine> sqlite_ = rt::make_sqlite_engine();
};

TEST_F(PgEngineTest, AHomesFilesGoIntoTheDatabaseAndComeBackWithTheirNumbers) {
  {
    rt::ScopedEngine local(*sqlite_);
    People p;
    p.FILE.create();
    // The names repeat every 37 records, so Name3 belongs to numbers 3, 40, 77 and so on; the
    // look-up by name below must find 3 first.
    for (int i = 1; i <= 2500; ++i) p.add("Name" + std::to_string(i % 37), i, "Co", "1234");
    p.FILE.get(7);
    p.FILE.erase();  // a gap the copy keeps
    p.FILE.get(8);
    p.REC.memo = "a memo";
    p.FILE.put();
    p.FILE.copy_into(*engine_);
    ASSERT_EQ(error_code(), 0) << error_text();
  }
  {
    rt::ScopedEngine database(*engine_);
    People p;
    EXPECT_EQ(p.FILE.records(), 2499u);
    p.FILE.get(7);
    EXPECT_EQ(error_code(), rt::kRecordNotFound);
    p.FILE.get(8);
    EXPECT_EQ(p.REC.memo, "a memo");
    p.set("Name3", 0);
    p.FILE.set_at(p.BY_LASTNAME);
    p.FILE.next();
    EXPECT_EQ(p.NUMBER.value(), 3) << "the keys came along";
    // Number 7 is still free, but the copy is expected to go on from 2500 and give 2501.
    p.add("New", 9999);
    EXPECT_EQ(p.FILE.pointer(), 2501u) << "numbers go on above the highest";
  }
  // ... and back into another home: the database's names are relative to the home.
  TempDir other;
  // engine_ keeps the schema prefix of the first home, so it still finds the same tables, while
  // the SQLite copy is written under the new home.
  rt::set_home(other.path());
  {
    rt::ScopedEngine database(*engine_);
    People p;
    p.FILE.copy_into(*sqlite_);
    ASSERT_EQ(error_code(), 0) << error_text();
  }
  rt::ScopedEngine local(*sqlite_);
  People p;
  // 2499 records were copied in and one was added in the database.
  EXPECT_EQ(p.FILE.records(), 2500u);
  p.FILE.get(2501);
  EXPECT_EQ(p.last(), "New");
  p.FILE.get(7);
  EXPECT_EQ(error_code(), rt::kRecordNotFound);
  p.FILE.close();
  rt::set_home(home_.path());
}

TEST_F(PgEngineTest, AServerThatWentAwayIsReachedAgainAndNoWriteIsLost) {
  rt::ScopedEngine database(*engine_);
  People& p = people();
  p.add("Before", 1);
  const std::string restart =
      std::string(ORDYLE_SOURCE_DIR) + "/scripts/pg-test-server restart " + postgresql_dir();
  ASSERT_EQ(std::system(restart.c_str()), 0);
  p.FILE.get(1);  // a read on the lost connection is made again on a new one
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(p.last(), "Before");
  p.add("After", 2);
  ASSERT_EQ(std::system(restart.c_str()), 0);
  p.set("Again", 3);
  p.FILE.add();  // a write on a lost connection begins on a new one
  ASSERT_EQ(error_code(), 0) << error_text();
  p.FILE.close();
  // Before, After and Again: three means that no add was lost and that none was made twice by the
  // retry.
  EXPECT_EQ(p.FILE.records(), 3u);
}

TEST_F(PgEngineTest, ARoleThatMayOnlyReadReadsAndEveryChangeIsRefused) {
  {
    rt::ScopedEngine database(*engine_);
    People p;
    p.FILE.create();
    p.add("Kept", 1);
  }
  const std::string schema = postgresql_schema_prefix(home_.path()) + "set_0001";
  // A role belongs to the whole server and outlives the test's schemas, so one left by a run that
  // stopped early is removed first. DROP OWNED takes away its grants, without which DROP ROLE
  // would be refused.
  const char* drop_reader =
      "DO $$BEGIN IF EXISTS (SELECT FROM pg_roles WHERE rolname = 'reader') THEN "
      "DROP OWNED BY reader; DROP ROLE reader; END IF; END$$";
  admin(drop_reader);
  // GRANT ON ALL TABLES covers only the tables that exist at that moment, so the file has to be
  // created before this.
  admin("CREATE ROLE reader LOGIN; GRANT USAGE ON SCHEMA \"" + schema +
        "\" TO reader; GRANT SELECT ON ALL TABLES IN SCHEMA \"" + schema + "\" TO reader");
  // In a connection string a later keyword overrides an earlier one, so user=reader replaces any
  // user already given. The prefix is the same, so both engines mean the same tables.
  auto reader = rt::make_pg_engine(postgresql_conninfo() + " user=reader",
                                   postgresql_schema_prefix(home_.path()));
  rt::ScopedEngine as_reader(*reader);
  People p;
  p.FILE.get(1);
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(p.last(), "Kept");
  EXPECT_TRUE(p.FILE.is_read_only());
  const std::string refused = "Changes cannot be saved: " + schema + ".ppl is read-only";
  p.FILE.put();
  EXPECT_EQ(error_code(), rt::kCannotSave);
  EXPECT_EQ(error_text(), refused);
  p.set("New", 2);
  p.FILE.add();
  EXPECT_EQ(error_text(), refused);
  p.FILE.close();
  // An explicit open() asks for the right to write and is refused, whereas the get() above was
  // able to read the file.
  p.FILE.open();
  EXPECT_EQ(error_code(), rt::kCannotSave);
  admin(drop_reader);
}

TEST_F(PgEngineTest, TablesAreBackedUpByTheServersDumpAndCheckedAgainstTheirCount) {
  rt::ScopedEngine database(*engine_);
  People& p = people();
  p.add("Kept", 1);
  p.add("Also", 2);
  p.FILE.close();
  const std::string path = p.FILE.path();
  EXPECT_EQ(engine_->check(path).text, "");
  const std::string dump = (home_.path() / "people.dump").string();
  const rt::Status s = engine_->backup(path, dump);
  ASSERT_TRUE(s.ok()) << s.text;
  // The dump is the server's own, which pg_restore reads: the table and its settings.
  TempDir out;
  const std::string listing = (out.path() / "list").string();
  ASSERT_EQ(std::system(("pg_restore --list " + dump + " > " + listing).c_str()), 0);
  const std::string list = read_file(listing);
  // The space after ppl ends the name, so the entry for ppl__meta cannot satisfy this search.
  EXPECT_NE(list.find("TABLE DATA " + postgresql_schema_prefix(home_.path()) + "set_0001 ppl "),
            std::string::npos)
      << list;
  EXPECT_NE(list.find("ppl__meta"), std::string::npos) << list;
  // The same dump path is passed on purpose or not, but the restore below reads that file, so a
  // backup of a missing table must leave it intact.
  EXPECT_EQ(engine_->backup((home_.path() / "DATA" / "NONE.DAT").string(), dump).code,
            rt::kFileNotFound);

  // Restored alone, the table lacks its trigger's function and its view: its rebuild makes them.
  const std::string schema = "\"" + postgresql_schema_prefix(home_.path()) + "set_0001\"";
  // CASCADE takes everything in the schema with it. The empty schema is made again because the
  // restored tables need one to go into.
  admin("DROP SCHEMA " + schema + " CASCADE; CREATE SCHEMA " + schema);
  const std::string restore =
      "pg_restore --dbname='" + postgresql_conninfo() + "' " + dump + " 2>/dev/null";
  (void)std::system(restore.c_str());  // it says the trigger could not be made
  // Sharing the incomplete table reports that its keys need rebuilding; build() then has to bring
  // it back with its records, so number 2 is still Also.
  p.FILE.share();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);
  p.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  p.FILE.get(2);
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(p.last(), "Also");
  p.FILE.close();

  // Only the stored count is changed, from 2 to 5, while the table keeps its two records. check()
  // must therefore count the rows themselves to notice the difference.
  admin("UPDATE \"" + postgresql_schema_prefix(home_.path()) +
        "set_0001\".ppl__meta SET v = '5' WHERE k = 'count'");
  const rt::Status checked = engine_->check(path);
  EXPECT_EQ(checked.code, rt::kStoreError);
  EXPECT_EQ(checked.text, postgresql_schema_prefix(home_.path()) +
                              "set_0001.ppl: holds 2 records where its count says 5");
}

}  // namespace
}  // namespace rt_test
