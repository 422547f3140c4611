// The PostgreSQL engine's typed columns: every field kind there and back byte for byte, the
// exact record for what no column of its type holds, what another program sees through the
// view and writes in the columns, and the conversion of a table of the one-bytea form.
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <signal.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "platform/store/kinds_record.h"
#include "platform/store/pg_first_format.h"
#include "platform/store/store_fixture.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "support/child_process.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// Fixture that looks at one table from two sides: through k_.FILE, as the program does, and
// through plain libpq sessions opened by query(), which play the part of another program. The
// tests change or inspect rows on one side and check what the other side gives.
class PgColumnsTest : public KindsTest {
 protected:
  void SetUp() override {
    KindsTest::SetUp();
    // GTEST_SKIP in the base SetUp returns from that function only, so the skip has to be passed
    // on here by hand.
    if (IsSkipped()) return;
    const std::string why = postgresql_unavailable();
    if (!why.empty()) GTEST_SKIP() << why;
    // An engine that is already set is kept. scoped_engine_ takes *engine_, so engine_ must be set
    // first.
    if (!engine_) {
      engine_ = postgresql_engine_for(home_.path());
      scoped_engine_ = std::make_unique<rt::ScopedEngine>(*engine_);
    }
    // The quotes are part of the string, ready to paste into SET search_path. shown_name() and
    // write_first_format() build the same name without them.
    schema_ = "\"" + postgresql_schema_prefix(home_.path()) + "common\"";
  }
  void TearDown() override {
    // k_ is a member and outlives TearDown, so its file is closed by hand before the base takes
    // down what it stands on.
    k_.FILE.close();
    KindsTest::TearDown();
  }
  void write_first_format(const std::vector<FirstFormatRecord>& records, size_t next) {
    // 64 is the record size of Kinds and 2 the number of its keys; both have to follow any change
    // to that struct.
    write_pg_first_format(postgresql_schema_prefix(home_.path()) + "common", "knd", 64, 2, records,
                          next);
  }
  // The first column of the first row of `sql` (in the schema of the kinds table) as text;
  // "NULL" for NULL, "(no row)" without a row, the server's message on error.
  std::string query(const std::string& sql) const {
    // Each call is a session of its own with no open transaction, so a change is committed before
    // the store reads again. The search path lasts only as long as the session and is set every
    // time.
    PGconn* c = PQconnectdb(postgresql_conninfo().c_str());
    const std::string set_path = "SET search_path = " + schema_;
    PQclear(PQexec(c, set_path.c_str()));
    PGresult* r = PQexec(c, sql.c_str());
    std::string out;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0) {
      out = PQgetisnull(r, 0, 0) ? "NULL" : PQgetvalue(r, 0, 0);
    } else if (PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK) {
      // A statement that returns no rows ends here as well, which is why the tests compare an
      // UPDATE or INSERT with "(no row)" to see that the server accepted it.
      out = "(no row)";
    } else {
      out = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    }
    // PQgetvalue points into the result, so the text is copied to `out` before the result is
    // cleared.
    PQclear(r);
    PQfinish(c);
    return out;
  }
  std::string shown_name() const { return postgresql_schema_prefix(home_.path()) + "common.knd"; }

  std::string schema_;
};

// Each case is written once and checked in four ways: the view's text, whether an exact record was
// kept, the bytes read back, and the bytes read back once the `record` column is gone.
TEST_F(PgColumnsTest, EveryFieldKindRoundTripsThroughItsTypedColumnByteForByte) {
  struct Case {
    const char* what;
    std::function<void(Kinds&)> set;
    const char* column;
    const char* shown;  // the column in the view, as text
    bool exact;         // only the exact record gives it back
  };
  // Writes straight into the record buffer, past the fields' own conversions, to place bytes as
  // given. The lambda captures by value because it is called long after `b` has gone.
  auto bytes_at = [](int offset, std::string b) {
    return [=](Kinds& k) { std::memcpy(k.REC.data() + offset, b.data(), b.size()); };
  };
  // NULL in a column can mean two things, and `exact` tells them apart: day 0 shows as NULL and
  // needs no exact record, while day 3 also shows as NULL but can only come back from one. Strings
  // with NUL bytes are given their length, since a bare literal would end at the first NUL.
  const Case cases[] = {
      {"blank text", [](Kinds& k) { k.TEXT = ""; }, "text", "", false},
      {"full width", [](Kinds& k) { k.TEXT = "ABCDEFGHIJ"; }, "text", "ABCDEFGHIJ", false},
      {"code page 437 above 127", bytes_at(0, "M\x81ller \xE1\xFF"), "text", "Müller ß\u00A0",
       false},
      {"a control character", bytes_at(0, "\a"), "text", "\a", false},
      {"a NUL byte", bytes_at(0, std::string("A\0B", 3)), "text", "NULL", true},
      {"text under a group", [](Kinds& k) { k.NAME2 = "Grouped"; }, "name2", "Grouped", false},
      {"bytes no field declares", bytes_at(60, "xy"), "filler_60", "xy", false},
      {"lowest LONG", [](Kinds& k) { k.LONGV = std::numeric_limits<int32_t>::min(); }, "longv",
       "-2147483648", false},
      {"lowest SHORT", [](Kinds& k) { k.SHORTV = -32768; }, "shortv", "-32768", false},
      {"highest BYTE, a key word", [](Kinds& k) { k.GROUP = 255; }, "group", "255", false},
      {"a real", [](Kinds& k) { k.REALV = 0.1; }, "realv", "0.1", false},
      {"a negative zero real", [](Kinds& k) { k.REALV = -0.0; }, "realv", "NULL", true},
      {"lowest amount", [](Kinds& k) { k.AMOUNT = -99999.99; }, "amount", "-99999.99", false},
      {"highest amount", [](Kinds& k) { k.AMOUNT = 99999.99; }, "amount", "99999.99", false},
      {"amount with one place", [](Kinds& k) { k.AMOUNT = -0.5; }, "amount", "-0.50", false},
      {"lowest whole decimal", [](Kinds& k) { k.WHOLE = -9999999; }, "whole", "-9999999", false},
      {"a damaged nibble", bytes_at(39, std::string("\x0A\x00\x00\x0C", 4)), "amount", "NULL",
       true},
      {"a negative zero decimal", bytes_at(39, std::string("\x00\x00\x00\x0D", 4)), "amount",
       "NULL", true},
      {"no date", [](Kinds& k) { k.DAY = 0; }, "day", "NULL", false},
      {"first date", [](Kinds& k) { k.DAY = rt::date(1, 1, 1801); }, "day", "1801-01-01", false},
      {"last date", [](Kinds& k) { k.DAY = rt::date(31, 12, 2099); }, "day", "2099-12-31", false},
      {"a leap day", [](Kinds& k) { k.DAY = rt::date(29, 2, 2024); }, "day", "2024-02-29", false},
      {"a day number that is no date", [](Kinds& k) { k.DAY = 3; }, "day", "NULL", true},
      {"no time", [](Kinds& k) { k.CLOCK = 0; }, "clock", "NULL", false},
      {"midnight", [](Kinds& k) { k.CLOCK = rt::make_time(0, 0); }, "clock", "00:00:00", false},
      {"last time", [](Kinds& k) { k.CLOCK = rt::make_time(23, 59, 59, 99); }, "clock",
       "23:59:59.99", false},
  };
  Kinds& k = kinds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.FILE.clear();
    c.set(k);
    const std::string written = k.bytes();
    const std::string recno = std::to_string(add());
    // The column name is quoted because one of them, group, is an SQL key word.
    EXPECT_EQ(
        query(std::string("SELECT \"") + c.column + "\"::text FROM kinds WHERE recno = " + recno),
        c.shown);
    EXPECT_EQ(query("SELECT exact_record IS NOT NULL FROM knd WHERE recno = " + recno),
              c.exact ? "t" : "f");
    // The buffer is refilled before the read, so that the comparison below cannot pass on bytes
    // left over from the write.
    k.FILE.clear(1);
    k.FILE.get(std::stoul(recno));
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), written);
    // The same from the columns alone, as when another program has changed the row.
    ASSERT_EQ(query("UPDATE knd SET record = NULL WHERE recno = " + recno), "(no row)");
    // For the exact cases the columns are not enough here: "A\0B" has NULL in its text column, so
    // its bytes must come from exact_record.
    k.FILE.clear(1);
    k.FILE.get(std::stoul(recno));
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), written);
  }
}

TEST_F(PgColumnsTest, ColumnsHaveTheServersTypesAndTheViewShowsTheFieldsByName) {
  kinds();
  const char* types =
      "SELECT string_agg(column_name || ' ' || data_type, ', ' ORDER BY ordinal_position) "
      "FROM information_schema.columns WHERE table_schema = current_schema() AND table_name = ";
  // PAIR has no column, since name2 and num cover its bytes 10 to 23. pic ends at byte 59, so the
  // last 4 of the 64 bytes, which no field declares, appear as filler_60.
  EXPECT_EQ(query(std::string(types) + "'kinds'"),
            "recno bigint, text text, name2 text, num integer, group integer, shortv integer, "
            "longv integer, realv double precision, amount numeric, whole numeric, day date, "
            "clock time without time zone, pic text, filler_60 text, memo text");
  EXPECT_EQ(query("SELECT numeric_precision || ',' || numeric_scale FROM "
                  "information_schema.columns WHERE table_schema = current_schema() AND "
                  "table_name = 'knd' AND column_name = 'amount'"),
            "7,2");
}

TEST_F(PgColumnsTest, MemosAreStoredAsTheirLinesAndReadBackWhole) {
  struct Case {
    const char* what;
    std::string memo;
    const char* shown;
  };
  std::string letter = "Dear Zo\x89,";
  letter.resize(rt::kMemoLineWidth * 2, ' ');
  letter += "  indented";
  letter.resize(3816, ' ');
  const Case cases[] = {
      {"none", "", "NULL"},
      {"the editor's whole lines", letter, "Dear Zoë,\n\n  indented"},
      {"a line end inside keeps the bytes", "a\nb", "NULL"},
  };
  Kinds& k = kinds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.FILE.clear();
    k.REC.memo = c.memo;
    const uint32_t recno = add();
    EXPECT_EQ(query("SELECT memo FROM kinds WHERE recno = " + std::to_string(recno)), c.shown);
    // Spoils the buffer so that the read has to bring the memo back, the empty one included.
    k.REC.memo = "changed";
    k.FILE.get(recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.REC.memo, c.memo);
  }
  // The buffer still holds the last case's record, number 3, so this put rewrites that one.
  k.REC.memo = "only the memo changed";
  k.FILE.put();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(query("SELECT record IS NOT NULL FROM knd WHERE recno = 3"), "t")
      << "this program's own change keeps the quick copy";
}

TEST_F(PgColumnsTest, WhatAnotherProgramWritesInTheColumnsIsWhatTheNextReadGives) {
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Before";
  k.AMOUNT = 1;
  add();
  k.FILE.clear();
  std::memcpy(k.REC.data(), "N\0L", 3);  // no text: kept in the exact record
  k.DAY = 3;                             // no date either
  add();
  struct Case {
    const char* sql;  // another program's statement
    uint32_t recno;
    const char* text;
    double amount;
  };
  // The cases run in order on the same rows, so each expects what the earlier ones left: the
  // second changes only the amount and still finds the text of the first.
  const Case cases[] = {
      {"UPDATE knd SET text = 'Changé', amount = -3.25 WHERE recno = 1", 1, "Chang\x82", -3.25},
      {"UPDATE knd SET amount = 4 WHERE recno = 1", 1, "Chang\x82", 4},
      {"UPDATE knd SET record = '\\x01' WHERE recno = 1", 1, "Chang\x82", 4},  // not a packing
      {"INSERT INTO knd(recno, text, amount) VALUES(7, 'Added', 0.5)", 7, "Added", 0.5},
      // A field another program writes wins over the exact record; the others stay exact.
      {"UPDATE knd SET text = 'Typed', amount = 2 WHERE recno = 2", 2, "Typed", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ASSERT_EQ(query(c.sql), "(no row)");
    k.FILE.get(c.recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.TEXT.clip(), c.text);
    EXPECT_EQ(k.AMOUNT.number(), c.amount);
  }
  // Relies on the last case having read record 2, whose day was set to 3 above.
  EXPECT_EQ(k.DAY.integer(), 3) << "a field no column holds is read from the exact record";
}

TEST_F(PgColumnsTest, AValueNoRecordCanHoldIsReportedWithTableRecordAndFieldAndLeftAsItIs) {
  struct Case {
    std::string set;  // an assignment another program makes to record 1
    const char* problem;
  };
  // The server accepts all these values, since its column types are wider than the fields: group
  // is an integer column, so 256 fits there but not in a BYTE. The fault therefore shows only on
  // reading.
  const Case cases[] = {
      {"text = 'ABCDEFGHIJK'",
       "field text holds text of 11 characters, longer than the field's 10"},
      {"text = 'Łódź'", "field text holds the character U+0141, which code page 437 lacks"},
      {"day = '2100-01-01'",
       "field day holds the text '2100-01-01', not a date (YYYY-MM-DD, 1801 to 2099)"},
      {"\"group\" = 256", "field group holds the number 256, beyond what a BYTE holds"},
      {"memo = '" + std::string(80, 'x') + "'",
       "field memo holds a memo line 1 of 80 characters, longer than 72"},
  };
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Kept";
  add();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_EQ(query("UPDATE knd SET " + c.set + " WHERE recno = 1"), "(no row)");
    k.FILE.clear();
    k.TEXT = "Before";
    const std::string before = k.bytes();
    k.FILE.get(1);
    EXPECT_EQ(error_code(), rt::kStoreError);
    EXPECT_EQ(error_text(), shown_name() + ": record 1, " + c.problem);
    EXPECT_EQ(k.bytes(), before) << "the buffer stays as it was";
    k.FILE.set_start(&k.KTEXT);
    k.FILE.next();  // a read in a key's order finds the same
    EXPECT_EQ(error_text(), shown_name() + ": record 1, " + c.problem);
    // Mends every column that a case sets, so that the next case meets its own problem alone. A
    // case on another column needs that column reset here too.
    ASSERT_EQ(query("UPDATE knd SET text = 'Kept', day = NULL, \"group\" = 0, memo = NULL "
                    "WHERE recno = 1"),
              "(no row)");
  }
  k.FILE.get(1);
  EXPECT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(k.TEXT.clip(), "Kept");
}

TEST_F(PgColumnsTest, ATableOfTheOneByteaFormIsConvertedOnceByItsRebuildRecordForRecord) {
  // Takes k_ itself, not kinds(), which would create the table in the present form before the old
  // one is written.
  Kinds& k = k_;
  std::vector<FirstFormatRecord> records;
  for (const char* name : {"Zoë", "adams", "Baker"}) {
    k.REC.clear();
    k.TEXT = rt::utf8_to_cp437(name);
    // Gives 0, -12.5 and -25. The first product is a negative zero, which is expected to show as
    // plain 0.00.
    k.AMOUNT = -12.5 * static_cast<double>(records.size());
    k.DAY = rt::date(1, 3, 2026);
    if (records.size() == 2) k.REALV = -0.0;  // no column holds it: kept exactly
    records.push_back({k.bytes(), records.empty() ? "Note of the first" : ""});
  }
  // Next number 9 with only three records stands for a table whose records 4 to 8 were deleted.
  write_first_format(records, 9);
  EXPECT_TRUE(k.FILE.outdated());
  k.FILE.share();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);

  expect_rebuilt_record_for_record(k, records, {"adams", "Baker", "Zo\x89"});
  // A failed ASSERT inside the helper leaves only the helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  // Joining with NULL gives NULL and string_agg passes over it, so a record with any of these
  // columns empty would be missing from the list.
  EXPECT_EQ(query("SELECT string_agg(text || ' ' || amount || ' ' || day, '; ' ORDER BY recno) "
                  "FROM kinds"),
            "Zoë 0.00 2026-03-01; adams -12.50 2026-03-01; Baker -25.00 2026-03-01");
  k.FILE.clear();
  k.TEXT = "New";
  EXPECT_EQ(add(), 9u) << "numbers given out before are never given again";
}

TEST_F(PgColumnsTest, AConversionKilledMidwayLeavesTheOldTableWholeForTheNextOne) {
  Kinds& k = k_;
  std::vector<FirstFormatRecord> records;
  for (int i = 0; i < 3000; ++i) {
    k.REC.clear();
    k.TEXT = "N" + std::to_string(i);
    k.NUM = i;
    records.push_back({k.bytes(), i % 7 ? "" : "memo " + std::to_string(i)});
  }
  write_first_format(records, 3001);
  {
    Child converter([](int, int) {
      Kinds mine;
      mine.FILE.build([](uint32_t done, uint32_t) {
        // SIGKILL cannot be caught, so no destructor or rollback runs in the child. The test is >=
        // because progress need not be told for exactly 2000.
        if (done >= 2000) raise(SIGKILL);
      });
    });
    const int status = converter.wait();
    // A child that ended normally would have finished the conversion, and the checks below would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed midway";
  }
  EXPECT_TRUE(k.FILE.outdated());
  EXPECT_EQ(query("SELECT count(*) FROM knd"), "3000");

  k.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  // Samples seven records, 1, 500, 999 and so on to 2995. Of these only record 1 has a memo.
  for (uint32_t n = 1; n <= records.size(); n += 499) {
    k.FILE.get(n);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), records[n - 1].data);
    EXPECT_EQ(k.REC.memo, records[n - 1].memo);
  }
  EXPECT_EQ(k.FILE.records(), 3000u);
  // to_regclass gives NULL for a name that does not exist, so this checks that no table knd__new
  // is left behind.
  EXPECT_EQ(query("SELECT to_regclass('knd__new')"), "NULL");
}

}  // namespace
}  // namespace rt_test
