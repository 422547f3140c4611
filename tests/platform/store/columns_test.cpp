// Records stored as typed columns: every field kind there and back byte for byte, what another
// program sees through the view, memos as lines, values written by another program that no
// record can hold, and the conversion of files of the earlier formats.
#include "platform/store/columns.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "platform/store/first_format.h"
#include "platform/store/kinds_record.h"
#include "platform/store/second_format.h"
#include "platform/store/store_fixture.h"
#include "platform/value/cp437.h"
#include "platform/value/date.h"
#include "platform/value/decimal.h"
#include "support/child_process.h"

namespace rt_test {
namespace {

using rt::error_code;
using rt::error_text;

// The first column of the first row of `sql` on the database at `path`, as SQLite's quote()
// gives it when the statement asks for that; "(no row)" without one, SQLite's message on error.
std::string query(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // Opened for writing because the tests pass UPDATE and INSERT statements through here to play
  // the other program. Without the create flag, a missing file gives an error text instead of a
  // new empty database.
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_stmt* st = nullptr;
  std::string out;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    out = sqlite3_errmsg(db);
  } else {
    // One step is enough. A SELECT gives its first row, and a plain UPDATE or INSERT runs to its
    // end and returns SQLITE_DONE. That is why the tests take "(no row)" as the sign that a write
    // succeeded.
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      const auto* t = sqlite3_column_text(st, 0);
      // A bare NULL comes out as "(null)", while a statement that asks for quote() gives the text
      // NULL, so the two spellings in the expectations are not interchangeable.
      out = t ? reinterpret_cast<const char*>(t) : "(null)";
    } else {
      out = rc == SQLITE_DONE ? "(no row)" : sqlite3_errmsg(db);
    }
  }
  // The statement goes before the connection, since sqlite3_close refuses to close while one is
  // unfinished. After a failed prepare st is still null, and finalizing null does nothing.
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

std::vector<std::string> column_names(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  std::vector<std::string> names;
  // table_info lists a view's columns as well as a table's, in their declared order, with the name
  // in result column 1. If the prepare fails, st stays null and the list comes back empty.
  sqlite3_prepare_v2(db, ("PRAGMA table_info(" + table + ")").c_str(), -1, &st, nullptr);
  while (st && sqlite3_step(st) == SQLITE_ROW) {
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return names;
}

// The SQLite engine's columns: what other programs read in its files.
class ColumnsTest : public KindsTest {
 protected:
  void SetUp() override {
    ONLY_ON_SQLITE("the columns of its files");
    KindsTest::SetUp();
  }
  std::string path() const { return k_.FILE.path(); }
};

TEST_F(ColumnsTest, EveryFieldKindRoundTripsThroughItsColumnByteForByte) {
  struct Case {
    const char* what;
    std::function<void(Kinds&)> set;
    const char* column;
    const char* shown;  // quote() of the column in the view
  };
  // Writes straight into the record buffer, past the field's own assignment, to plant bytes that
  // an assignment might never produce. The lambda copies offset and b because it runs long after
  // this call has returned. Nothing checks the range, so offset plus length must stay within the
  // record's 64 bytes.
  auto bytes_at = [](int offset, std::string b) {
    return [=](Kinds& k) { std::memcpy(k.REC.data() + offset, b.data(), b.size()); };
  };
  // A value is shown in readable form only where that form leads back to the same bytes; otherwise
  // the column holds the field's raw bytes as a blob. Day number 3 is no date in the range, so its
  // four bytes appear low byte first as X'03000000'. Negative zero would lose its sign as a
  // number, so its eight bytes are kept, the sign bit in the last one. Strings with zero bytes are
  // given an explicit length, or they would end at the first zero.
  const Case cases[] = {
      {"blank text", [](Kinds& k) { k.TEXT = ""; }, "text", "''"},
      {"full width", [](Kinds& k) { k.TEXT = "ABCDEFGHIJ"; }, "text", "'ABCDEFGHIJ'"},
      {"code page 437 above 127", bytes_at(0, "M\x81ller \xE1\xFF"), "text", "'Müller ß\u00A0'"},
      {"a control character", bytes_at(0, "\a"), "text", "'\a'"},
      {"a NUL byte keeps the bytes", bytes_at(0, std::string("A\0B", 3)), "text",
       "X'41004220202020202020'"},
      {"text under a group", [](Kinds& k) { k.NAME2 = "Grouped"; }, "name2", "'Grouped'"},
      {"bytes no field declares", bytes_at(60, "xy"), "filler_60", "'xy'"},
      {"a picture", [](Kinds& k) { k.PIC = "12:30"; }, "pic", "'12:30'"},
      {"lowest LONG", [](Kinds& k) { k.LONGV = std::numeric_limits<int32_t>::min(); }, "longv",
       "-2147483648"},
      {"lowest SHORT", [](Kinds& k) { k.SHORTV = -32768; }, "shortv", "-32768"},
      {"highest BYTE, a key word", [](Kinds& k) { k.GROUP = 255; }, "group", "255"},
      {"a real", [](Kinds& k) { k.REALV = 0.1; }, "realv", "0.1"},
      {"a negative zero keeps its sign", [](Kinds& k) { k.REALV = -0.0; }, "realv",
       "X'0000000000000080'"},
      {"lowest amount", [](Kinds& k) { k.AMOUNT = -99999.99; }, "amount", "'-99999.99'"},
      {"highest amount", [](Kinds& k) { k.AMOUNT = 99999.99; }, "amount", "'99999.99'"},
      {"zero amount", [](Kinds& k) { k.AMOUNT = 0; }, "amount", "'0.00'"},
      {"amount with one place", [](Kinds& k) { k.AMOUNT = -0.5; }, "amount", "'-0.50'"},
      {"lowest whole decimal", [](Kinds& k) { k.WHOLE = -9999999; }, "whole", "'-9999999'"},
      {"a damaged nibble keeps the bytes", bytes_at(39, std::string("\x0A\x00\x00\x0C", 4)),
       "amount", "X'0A00000C'"},
      {"a negative zero decimal keeps the bytes", bytes_at(39, std::string("\x00\x00\x00\x0D", 4)),
       "amount", "X'0000000D'"},
      {"no date", [](Kinds& k) { k.DAY = 0; }, "day", "NULL"},
      {"first date", [](Kinds& k) { k.DAY = rt::date(1, 1, 1801); }, "day", "'1801-01-01'"},
      {"last date", [](Kinds& k) { k.DAY = rt::date(31, 12, 2099); }, "day", "'2099-12-31'"},
      {"a leap day", [](Kinds& k) { k.DAY = rt::date(29, 2, 2024); }, "day", "'2024-02-29'"},
      {"a day number that is no date", [](Kinds& k) { k.DAY = 3; }, "day", "X'03000000'"},
      {"no time", [](Kinds& k) { k.CLOCK = 0; }, "clock", "NULL"},
      {"midnight", [](Kinds& k) { k.CLOCK = rt::make_time(0, 0); }, "clock", "'00:00:00.00'"},
      {"last time", [](Kinds& k) { k.CLOCK = rt::make_time(23, 59, 59, 99); }, "clock",
       "'23:59:59.99'"},
  };
  Kinds& k = kinds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.FILE.clear();
    c.set(k);
    // Taken from the whole record rather than the one field, so a conversion that disturbs a
    // neighbouring field or the undeclared bytes fails too.
    const std::string written = k.bytes();
    const uint32_t recno = add();
    // The column name is quoted in the SQL because one of them, group, is a key word and would not
    // parse bare.
    EXPECT_EQ(query(path(), std::string("SELECT quote(\"") + c.column +
                                "\") FROM kinds "
                                "WHERE recno = " +
                                std::to_string(recno)),
              c.shown);
    // Without the clear, the buffer could still hold the bytes just added, and the comparison
    // would pass even if the get had read nothing.
    k.FILE.clear(1);
    k.FILE.get(recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), written);
    // The same from the columns alone, as when another program has changed the row.
    ASSERT_EQ(query(path(), "UPDATE rec SET record = NULL WHERE recno = " + std::to_string(recno)),
              "(no row)");
    k.FILE.clear(1);
    k.FILE.get(recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), written);
  }
}

TEST_F(ColumnsTest, WhatAnotherProgramWritesInTheColumnsIsWhatTheNextReadGives) {
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Before";
  k.AMOUNT = 1;
  add();
  struct Case {
    const char* sql;  // another program's statement
    uint32_t recno;
    const char* text;
    double amount;
  };
  // The cases build on each other: the second changes only the amount and still expects the first
  // one's text, and the third spoils only the packed record and expects both columns as they
  // stood. Expected texts are in code page 437, where é is the byte 82 hex, while the SQL is
  // UTF-8. The last row comes from outside altogether and names no packed record.
  const Case cases[] = {
      {"UPDATE rec SET text = 'Changé', amount = '-3.25' WHERE recno = 1", 1, "Chang\x82", -3.25},
      {"UPDATE rec SET amount = '4' WHERE recno = 1", 1, "Chang\x82", 4},
      {"UPDATE rec SET record = X'01' WHERE recno = 1", 1, "Chang\x82", 4},  // not a packing
      {"INSERT INTO rec(recno, n, text, amount) VALUES(7, 7, 'Added', '0.5')", 7, "Added", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    ASSERT_EQ(query(path(), c.sql), "(no row)");
    k.FILE.get(c.recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.TEXT.clip(), c.text);
    // An exact comparison is sound here because -3.25, 4 and 0.5 all have exact binary values; an
    // amount such as 0.1 would not.
    EXPECT_EQ(k.AMOUNT.number(), c.amount);
  }
}

// This program's own puts keep the packed record, whatever they change: only another program's
// change of the columns makes the row read from its columns.
TEST_F(ColumnsTest, APutKeepsThePackedRecordWhateverItChanges) {
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Kept";
  const uint32_t recno = add();
  // Gives 1 while the packed record is there and 0 once it is gone. Record 1 is the one added just
  // above.
  const std::string packed = "SELECT record IS NOT NULL FROM rec WHERE recno = 1";
  struct Case {
    const char* what;
    void (*change)(Kinds&);
  };
  const Case cases[] = {
      {"nothing", [](Kinds&) {}},
      {"the memo alone", [](Kinds& q) { q.REC.memo = "a note"; }},
      {"a field", [](Kinds& q) { q.NUM = 7; }},
      {"a key", [](Kinds& q) { q.TEXT = "Moved"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from what the previous put left, so by the key case the record also carries
    // the number 7 set before it.
    k.FILE.get(recno);
    c.change(k);
    const std::string written = k.bytes();
    k.FILE.put();
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(query(path(), packed), "1");
    k.FILE.clear(1);
    k.FILE.get(recno);
    EXPECT_EQ(k.bytes(), written);
  }
  ASSERT_EQ(query(path(), "UPDATE rec SET num = 8 WHERE recno = 1"), "(no row)");
  // This looks before the store reads the row again, so it is the outside UPDATE itself that
  // cleared the packed record, not the next get. With the packing gone, the get below has to take
  // 8 from the column.
  EXPECT_EQ(query(path(), packed), "0") << "another program's change";
  k.FILE.get(recno);
  EXPECT_EQ(k.NUM.integer(), 8);
}

TEST(PackedRecords, RunsOfBlanksArePackedAndEveryRecordUnpacksToItself) {
  // The set covers the empty record, blanks at the start, end and middle, and long runs with and
  // without blanks. The last entry takes seven bytes, the literal's closing NUL included, so it
  // ends in a NUL after the blank.
  const std::string records[] = {
      "",
      " ",
      "a",
      "ab  ",
      std::string(476, ' '),
      std::string(600, 'x') + std::string(300, ' ') + "y",
      std::string("\0\xFF  \x01 ", 7),
  };
  for (const std::string& r : records) {
    const std::string packed = rt::pack_record(r);
    std::string reused = rt::pack_record(std::string(600, 'z'));
    rt::pack_record(r, &reused);
    EXPECT_EQ(reused, packed) << "packed into a string that held a longer packing";
    // Starting from junk shows that unpacking replaces what the string held instead of adding to
    // it.
    std::string back = "junk";
    EXPECT_TRUE(rt::unpack_record(packed, static_cast<uint32_t>(r.size()), &back)) << r;
    EXPECT_EQ(back, r);
    // The expected length is part of the check: a packing that yields 4 bytes is refused when 5
    // are asked for, so a packing made for another record length is not taken as a record.
    EXPECT_FALSE(rt::unpack_record(packed, static_cast<uint32_t>(r.size() + 1), &back)) << r;
  }
  EXPECT_LT(rt::pack_record(std::string(476, ' ')).size(), 8u);
  std::string back;
  // The literal is split because a and b are hex digits: written in one piece, they would be read
  // as part of the \x escape.
  EXPECT_FALSE(rt::unpack_record(std::string("\x05" "ab", 3), 7, &back)) << "cut short";
}

TEST_F(ColumnsTest, TheViewShowsTheFieldsByNameAndTheTableKeepsItsKeysApart) {
  // Called for its effect alone, since the file has to exist before its columns can be listed.
  kinds();
  EXPECT_EQ(column_names(path(), "kinds"),
            (std::vector<std::string>{"recno", "text", "name2", "num", "group", "shortv", "longv",
                                      "realv", "amount", "whole", "day", "clock", "pic",
                                      "filler_60", "memo"}));
  // Beyond what the view shows, the table holds n, the packed record, memo_size and the key
  // columns k0 and k1. Other programs that read the view do not meet them.
  EXPECT_EQ(column_names(path(), "rec"),
            (std::vector<std::string>{"recno", "n",     "record",    "memo",  "memo_size",
                                      "text",  "name2", "num",       "group", "shortv",
                                      "longv", "realv", "amount",    "whole", "day",
                                      "clock", "pic",   "filler_60", "k0",    "k1"}));
  // Fields named as the engine's own columns step aside.
  const std::vector<rt::FieldDef> clashing = {{"N", rt::Type::Long, 0, 4},
                                              {"RECNO", rt::Type::Long, 4, 4},
                                              {"K0", rt::Type::String, 8, 2},
                                              {"MEMO", rt::Type::String, 10, 2},
                                              {"MEMO", rt::Type::String, 12, 2}};
  // Names are put in lower case and given underscores until they are free: the first MEMO avoids
  // the engine's memo and becomes memo_, and the second finds that taken too and becomes memo__.
  // The length 14 is where the last field ends (12 + 2), so no filler column joins the list.
  std::vector<std::string> names;
  for (const rt::Column& c : rt::record_columns(clashing, 14)) names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"n_", "recno_", "k0_", "memo_", "memo__"}));
}

TEST_F(ColumnsTest, MemosAreStoredAsTheirLinesAndReadBackWhole) {
  // Builds a memo as fixed-width lines without line ends: each text is padded to the line width,
  // then the whole is filled with blanks to size. A text longer than the width would make the
  // subtraction wrap round. With 72 characters a line, 3816 is 53 lines.
  auto lines = [](std::vector<std::string> texts, size_t size) {
    std::string memo;
    for (std::string& t : texts) memo += t + std::string(rt::kMemoLineWidth - t.size(), ' ');
    memo.resize(size, ' ');
    return memo;
  };
  struct Case {
    const char* what;
    std::string memo;
    const char* shown;
  };
  // Blanks that end a line and blank lines at the end are dropped from the column, while inner
  // blank lines and indents stay. An empty memo and one of 3816 blanks both show NULL yet must
  // read back at their own lengths, so the visible text alone cannot restore a memo. A memo with a
  // line end of its own is kept as bytes, because as text it would read back as two padded lines.
  const Case cases[] = {
      {"none", "", "NULL"},
      {"a short one", "abc", "'abc'"},
      {"past one line", std::string(100, 'm'),
       "'mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm\n"
       "mmmmmmmmmmmmmmmmmmmmmmmmmmmm'"},
      {"the editor's whole lines", lines({"Dear Zo\x89,", "", "  indented  ", ""}, 3816),
       "'Dear Zoë,\n\n  indented'"},
      {"only blanks", std::string(3816, ' '), "NULL"},
      {"a line end inside keeps the bytes", "a\nb", "X'610A62'"},
  };
  Kinds& k = kinds();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    k.FILE.clear();
    k.REC.memo = c.memo;
    const uint32_t recno = add();
    EXPECT_EQ(query(path(), "SELECT quote(memo) FROM kinds WHERE recno = " + std::to_string(recno)),
              c.shown);
    // Overwritten before the get so that a read which left the memo alone would be noticed.
    k.REC.memo = "changed";
    k.FILE.get(recno);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.REC.memo, c.memo);
  }
}

TEST_F(ColumnsTest, AValueNoRecordCanHoldIsReportedWithFileRecordAndFieldAndLeftAsItIs) {
  struct Case {
    // Must be written as name, blank, equals sign, because column() cuts at the first blank. For
    // the group case the cut keeps the quotes, which the SELECT built from it needs as well.
    std::string set;  // an assignment another program makes to record 1
    const char* problem;
    // The column it sets.
    std::string column() const { return set.substr(0, set.find(' ')); }
  };
  // Values are refused rather than cut or rounded. A DECIMAL(7,2) has five places before the
  // point, so '100000' is one digit too long, and '1.234' has one decimal too many. 4294967296 is
  // 2 to the 32nd, past a LONG's 32 bits. A number in a date column is reported as text, as 45000
  // shows.
  const Case cases[] = {
      {"text = 'ABCDEFGHIJK'",
       "field text holds text of 11 characters, longer than the field's 10"},
      {"text = 'Łódź'", "field text holds the character U+0141, which code page 437 lacks"},
      {"text = X'4142'", "field text holds 2 bytes of binary data, not the field's 10"},
      {"day = '2026-02-30'",
       "field day holds the text '2026-02-30', not a date (YYYY-MM-DD, 1801 to 2099)"},
      {"day = '2100-01-01'",
       "field day holds the text '2100-01-01', not a date (YYYY-MM-DD, 1801 to 2099)"},
      {"day = 45000", "field day holds the text '45000', not a date (YYYY-MM-DD, 1801 to 2099)"},
      {"clock = '24:00'", "field clock holds the text '24:00', not a time (hh:mm:ss.cc)"},
      {"longv = 'many'", "field longv holds the text 'many', not a whole number"},
      {"longv = 4294967296", "field longv holds the number 4294967296, beyond what a LONG holds"},
      {"\"group\" = 256", "field group holds the number 256, beyond what a BYTE holds"},
      {"amount = '1.234'",
       "field amount holds the text '1.234', not a number a DECIMAL(7,2) holds"},
      {"amount = '100000'",
       "field amount holds the text '100000', not a number a DECIMAL(7,2) holds"},
      {"whole = X'0102'", "field whole holds 2 bytes of binary data, not the field's 4"},
      {"memo = '" + std::string(80, 'x') + "'",
       "field memo holds a memo line 1 of 80 characters, longer than 72"},
  };
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Kept";
  add();
  const std::string good = query(path(), "SELECT quote(text) FROM rec WHERE recno = 1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    ASSERT_EQ(query(path(), "UPDATE rec SET " + c.set + " WHERE recno = 1"), "(no row)");
    const std::string read_back = "SELECT quote(" + c.column() + ") FROM rec WHERE recno = 1";
    // Read back after the UPDATE rather than taken from the case, so the later comparison is with
    // the value as SQLite stored it.
    const std::string stored = query(path(), read_back);
    k.FILE.clear();
    k.TEXT = "Before";
    const std::string before = k.bytes();
    k.FILE.get(1);
    EXPECT_EQ(error_code(), rt::kStoreError);
    EXPECT_EQ(error_text(), path() + ": record 1, " + c.problem);
    EXPECT_EQ(k.bytes(), before) << "the buffer stays as it was";
    // Record 1 is the only one in the file, so the first next in key order must meet the same bad
    // value.
    k.FILE.set_start(&k.KTEXT);
    k.FILE.next();  // a read in a key's order finds the same
    EXPECT_EQ(error_text(), path() + ": record 1, " + c.problem);
    EXPECT_EQ(query(path(), read_back), stored) << "the stored value is not changed";
    k.FILE.close();
    // Puts every column the cases touch back to a value the record can hold. Otherwise the next
    // round would find an earlier case's bad value and report the wrong field. A column added to
    // the cases has to be added here too.
    ASSERT_EQ(query(path(),
                    "UPDATE rec SET text = 'Kept', day = NULL, clock = NULL, longv = 0, "
                    "\"group\" = 0, amount = '0.00', whole = '0', memo = NULL "
                    "WHERE recno = 1"),
              "(no row)");
  }
  // With the values put right, the same record reads again without a rebuild, so the earlier
  // errors left no lasting mark on the file.
  k.FILE.get(1);
  EXPECT_EQ(error_code(), 0) << error_text();
  EXPECT_EQ(k.TEXT.clip(), "Kept");
  EXPECT_EQ(query(path(), "SELECT quote(text) FROM rec WHERE recno = 1"), good);
}

TEST_F(ColumnsTest, ADamagedDescriptionOfTheColumnsIsNeverReadPastTheRecord) {
  Kinds& k = kinds();
  k.FILE.clear();
  k.TEXT = "Kept";
  add();
  // Closed so that the share in the loop opens the file afresh and meets the altered description.
  k.FILE.close();
  // The fourth number is the field's offset and the fifth its size, so the first line puts text at
  // 60 to 70 in a record of 64 bytes. Seven digits and a sign need four bytes, which is why two at
  // offset 39 cannot hold the amount.
  for (const char* columns : {"text 0 0 60 10 0 0\n",     // beyond the 64 bytes
                              "amount 3 5 39 2 7 2\n",    // a DECIMAL(7,2) in 2 bytes
                              "longv 1 0 27 4 0 0\n"}) {  // a whole number in text bytes
    SCOPED_TRACE(columns);
    ASSERT_EQ(
        query(path(), std::string("UPDATE meta SET v = '") + columns + "' WHERE k = 'columns'"),
        "(no row)");
    k.FILE.share();
    // Opening only asks for a rebuild; it is the build that finds the description unusable and
    // ends in a store error. Neither may trust the offsets enough to read by them.
    EXPECT_EQ(error_code(), rt::kRebuildKeys);
    k.FILE.build();
    EXPECT_EQ(error_code(), rt::kStoreError);
    EXPECT_NE(error_text().find("damaged beyond rebuilding its keys"), std::string::npos)
        << error_text();
  }
}

// Three records of the kinds file as the first builds stored them.
std::vector<FirstFormatRecord> first_format_records(Kinds& k) {
  std::vector<FirstFormatRecord> records;
  for (const char* name : {"Zoë", "adams", "Baker"}) {
    k.REC.clear();
    k.TEXT = rt::utf8_to_cp437(name);
    k.NUM = static_cast<int32_t>(records.size() + 1);
    // The size of the list serves as the counter, giving 0, -12.5 and -25. The first product is in
    // fact a negative zero in floating point, and the test that reads the view expects it as a
    // plain 0.00.
    k.AMOUNT = -12.5 * static_cast<double>(records.size());
    k.DAY = rt::date(1, 3, 2026);
    records.push_back({k.bytes(), records.empty() ? "Note of the first" : ""});
  }
  return records;
}

TEST_F(ColumnsTest, AFileOfTheFirstFormatIsConvertedByItsRebuildRecordForRecord) {
  // Uses k_ directly and makes the DATA directory itself, so that the file written below in the
  // old format is the first one at this path.
  Kinds& k = k_;
  std::filesystem::create_directories(home_.path() / "DATA");
  const std::vector<FirstFormatRecord> records = first_format_records(k);
  write_first_format(path(), 64, 2, records);
  EXPECT_TRUE(k.FILE.outdated());
  k.FILE.share();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);

  expect_rebuilt_record_for_record(k, records, {"adams", "Baker", "Zo\x89"});
  // A fatal failure inside the helper returns only from the helper, so without this line the test
  // would go on with a file that was not rebuilt.
  if (HasFatalFailure()) return;
  EXPECT_EQ(query(path(),
                  "SELECT group_concat(text || ' ' || amount || ' ' || day, '; ') "
                  "FROM kinds"),
            "Zoë 0.00 2026-03-01; adams -12.50 2026-03-01; Baker -25.00 2026-03-01");
}

TEST_F(ColumnsTest, AFileOfTheSecondFormatIsConvertedFromItsColumns) {
  Kinds& k = kinds();
  std::vector<std::string> written;
  std::vector<std::string> memos = {"", "Note of the second", ""};
  for (const char* name : {"Zoë", "adams", "Baker"}) {
    k.FILE.clear();
    k.TEXT = rt::utf8_to_cp437(name);
    k.AMOUNT = -12.5 * static_cast<double>(written.size());
    k.DAY = rt::date(1, 3, 2026);
    // The index is the count of records written so far, so the memo must be picked before the
    // push_back below.
    k.REC.memo = memos[written.size()];
    written.push_back(k.bytes());
    add();
  }
  k.FILE.close();
  rewrite_as_second_format(path());
  // Another program's change, which the packed record does not follow.
  ASSERT_EQ(query(path(), "UPDATE rec SET text = 'Cole' WHERE recno = 3"), "(no row)");
  // Both names fill five bytes, "Cole" with a blank added, so the expected record keeps its
  // length. The packed record still says Baker, so only a conversion that reads the columns can
  // match this.
  written[2].replace(0, 5, "Cole ");
  EXPECT_TRUE(k.FILE.outdated());
  k.FILE.share();
  EXPECT_EQ(error_code(), rt::kRebuildKeys);

  k.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  EXPECT_FALSE(k.FILE.outdated());
  EXPECT_EQ(column_names(path(), "rec")[2], "record");
  for (uint32_t n = 1; n <= written.size(); ++n) {
    k.FILE.get(n);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), written[n - 1]);
    EXPECT_EQ(k.REC.memo, memos[n - 1]);
  }
  EXPECT_EQ(query(path(), "SELECT group_concat(text || ' ' || amount, '; ') FROM kinds"),
            "Zoë 0.00; adams -12.50; Cole -25.00");
}

TEST_F(ColumnsTest, AConversionKilledMidwayLeavesTheOldFileWholeForTheNextOne) {
  Kinds& k = k_;
  std::filesystem::create_directories(home_.path() / "DATA");
  std::vector<FirstFormatRecord> records;
  for (int i = 0; i < 5000; ++i) {
    k.REC.clear();
    k.TEXT = "N" + std::to_string(i);
    k.NUM = i;
    records.push_back({k.bytes(), i % 7 ? "" : "memo " + std::to_string(i)});
  }
  write_first_format(path(), 64, 2, records);
  {
    Child converter([](int, int) {
      Kinds mine;
      mine.FILE.build([](uint32_t done, uint32_t) {
        // SIGKILL cannot be caught, so no destructor or clean-up runs in the child, much as in a
        // power cut for the process. The test is for at least 2000 because the progress calls need
        // not report every count.
        if (done >= 2000) raise(SIGKILL);
      });
    });
    const int status = converter.wait();
    // Had the build finished or failed by itself, the checks below would say nothing about an
    // interrupted conversion.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed midway";
  }
  EXPECT_TRUE(k.FILE.outdated());
  EXPECT_EQ(query(path(), "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(query(path(), "SELECT count(*) FROM rec"), "5000");

  // The second build has to succeed over whatever the killed one left behind, with no clean-up in
  // between.
  k.FILE.build();
  ASSERT_EQ(error_code(), 0) << error_text();
  // Samples eleven records, 1, 500, 999 and so on to 4991. Of these, 1 and 3494 carry a memo,
  // since their indexes 0 and 3493 are multiples of 7.
  for (uint32_t n = 1; n <= records.size(); n += 499) {
    k.FILE.get(n);
    ASSERT_EQ(error_code(), 0) << error_text();
    EXPECT_EQ(k.bytes(), records[n - 1].data);
    EXPECT_EQ(k.REC.memo, records[n - 1].memo);
  }
  EXPECT_EQ(k.FILE.records(), 5000u);
  // No file of this name may remain beside the data once a build has succeeded, whichever of the
  // two runs made it.
  EXPECT_FALSE(std::filesystem::exists(path() + ".NEW"));
}

}  // namespace
}  // namespace rt_test
