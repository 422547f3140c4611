// Every field of the sixteen record layouts at its offset and size, and every record length.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/all_files.h"

namespace {

// Pins the byte layout of the data records, so that a change to a field which would make stored
// data unreadable is noticed. kFields lists the fields and kRecords the total lengths; both are
// matched to the live records by prefix through records_by_prefix, and type_letter turns a field's
// type into the letter used in the table. A separate test checks the layouts without the tables,
// by walking each record for gaps and groups that cut a field. The last tests cover decimal
// places, access to numbered fields and the mapping of token numbers to printer codes.
struct Expected {
  // Ties the row to the record whose prefix() is the same; rows of one record need not stand
  // together in the table.
  const char* prefix;
  const char* name;
  char type;  // T string, P picture text, G group, B byte, S short, L long, D decimal
  // Counted in bytes from 0. A group shares the offset of its first member: CON NAMNUM and
  // LASTNAME both start at 0.
  int offset;
  // In bytes. A group's size covers all its members: NAMNUM is 24, from LASTNAME with 20 and
  // NUMBER with 4.
  int size;
};

// Transcribed from the record tables of the data files.
// clang-format off
const Expected kFields[] = {
    {"CON", "NAMNUM",      'G',   0,  24},
    {"CON", "LASTNAME",    'T',   0,  20},
    {"CON", "NUMBER",      'L',  20,   4},
    {"CON", "NFLAG",       'B',  24,   1},
    {"CON", "FLAGS",       'L',  25,   4},
    {"CON", "COMPANY",     'T',  29,  40},
    {"CON", "FIRSTNAME",   'T',  69,  20},
    {"CON", "MI",          'T',  89,   1},
    {"CON", "SUFFIX",      'T',  90,   6},
    {"CON", "SAL",         'T',  96,  35},
    {"CON", "MR",          'T', 131,  12},
    {"CON", "TITLE",       'T', 143,  35},
    {"CON", "ATTENTION",   'T', 178,   1},
    {"CON", "DEPARTMENT",  'T', 179,  35},
    {"CON", "ADDRESS",     'G', 214,  80},
    {"CON", "ADDRESS1",    'T', 214,  35},
    {"CON", "ADDRESS2",    'T', 249,  35},
    {"CON", "ZIPFOUR",     'G', 284,  10},
    {"CON", "ZIP",         'T', 284,   5},
    {"CON", "FOUR",        'T', 289,   5},
    {"CON", "PMT_PH1",     'T', 294,   6},
    {"CON", "PMT_PH2",     'T', 300,   6},
    {"CON", "PHONE1",      'T', 306,  15},
    {"CON", "PHONE2",      'T', 321,  15},
    {"CON", "COMMENT",     'T', 336,  60},
    {"CON", "C1",          'T', 396,   6},
    {"CON", "C2",          'T', 402,   6},
    {"CON", "C3",          'T', 408,   6},
    {"CON", "C4",          'T', 414,   6},
    {"CON", "C5",          'T', 420,   6},
    {"CON", "C6",          'T', 426,   6},
    {"CON", "C7",          'T', 432,   6},
    {"CON", "C8",          'T', 438,   6},
    {"CON", "C9",          'T', 444,   6},
    {"CON", "C10",         'T', 450,   6},
    {"CON", "AMOUNT1",     'D', 456,   4},
    {"CON", "AMOUNT2",     'D', 460,   4},
    {"CON", "PERSON",      'T', 464,   6},
    {"CON", "ACTION",      'T', 470,   6},
    {"COD", "CGRP",        'G',   0,  13},
    {"COD", "SGRP",        'G',   0,   7},
    {"COD", "PROP_CODE",   'T',   0,   3},
    {"COD", "TYPE",        'T',   3,   1},
    {"COD", "SUBCODE",     'T',   4,   3},
    {"COD", "CODE",        'T',   7,   6},
    {"COD", "DESCRIPTION", 'T',  13,  20},
    {"CNT", "C1",          'T',   0,  15},
    {"CNT", "C2",          'T',  15,  15},
    {"CNT", "C3",          'T',  30,  15},
    {"CNT", "C4",          'T',  45,  15},
    {"CNT", "C5",          'T',  60,  15},
    {"CNT", "C6",          'T',  75,  15},
    {"CNT", "C7",          'T',  90,  15},
    {"CNT", "C8",          'T', 105,  15},
    {"CNT", "C9",          'T', 120,  15},
    {"CNT", "C10",         'T', 135,  15},
    {"CNT", "DATE",        'L', 150,   4},
    {"CNT", "DATE1",       'L', 154,   4},
    {"CNT", "DATE2",       'L', 158,   4},
    {"CNT", "ACTION",      'T', 162,   6},
    {"CNT", "PERSON",      'T', 168,   6},
    {"CNT", "SIN",         'T', 174,  20},
    {"CNT", "COMPANY",     'T', 194,  30},
    {"CNT", "NAME",        'T', 224,  45},
    {"CNT", "TITLE",       'T', 269,  25},
    {"CNT", "ADDRESS1",    'T', 294,  30},
    {"CNT", "ADDRESS2",    'T', 324,  30},
    {"CNT", "ZIPFOUR",     'G', 354,  10},
    {"CNT", "ZIP",         'T', 354,   5},
    {"CNT", "FOUR",        'T', 359,   5},
    {"CNT", "TELEPHONE",   'T', 364,  15},
    {"CNT", "FAX",         'T', 379,  15},
    {"CNT", "CENTER",      'T', 394,   1},
    {"CNT", "PORT",        'T', 395,   1},
    {"CNT", "INITSTR",     'T', 396,  10},
    {"CNT", "TERMSTR",     'T', 406,  15},
    {"CNT", "DIAL",        'T', 421,   1},
    {"SCH", "NUMBER",      'D',   0,   4},
    {"SCH", "FLAGS",       'L',   4,   4},
    {"SCH", "DATE1",       'L',   8,   4},
    {"SCH", "DATE2",       'L',  12,   4},
    {"SCH", "LASTPER",     'L',  16,   4},
    {"SCH", "TIME",        'G',  20,   6},
    {"SCH", "TIME1",       'P',  20,   5},
    {"SCH", "TIME2",       'T',  25,   1},
    {"SCH", "PLAN",        'T',  26,   6},
    {"SCH", "ACTION",      'T',  32,   6},
    {"SCH", "PERSON",      'T',  38,   6},
    {"SCH", "COMMENT",     'G',  44,  40},
    {"SCH", "KNOTICE",     'T',  44,  10},
    {"SCH", "SUBCOM",      'T',  54,  30},
    {"SCH", "MFLAG",       'T',  84,   1},
    {"SCH", "FLAG",        'T',  85,   1},
    {"SCH", "NFLAG",       'B',  86,   1},
    {"NTC", "KNOT",        'G',   0,  10},
    {"NTC", "NOTICE_CODE", 'T',   0,   8},
    {"NTC", "LFLAG",       'T',   8,   2},
    {"NTC", "FILENAME",    'T',  10,  64},
    {"NTC", "FILE_CODE",   'T',  74,   1},
    {"NTC", "PRNADR",      'T',  75,   1},
    {"NTC", "PRNRET",      'T',  76,   1},
    {"NTC", "PRNCC",       'T',  77,   1},
    {"NTC", "SUBJECT",     'T',  78,  30},
    {"NTC", "INITIALS",    'T', 108,   6},
    {"NTC", "ENCLOSURE",   'T', 114,   1},
    {"NTC", "COMPY_CLOSE", 'T', 115,   1},
    {"NTC", "MAILING",     'T', 116,  20},
    {"NTC", "TLINES",      'B', 136,   1},
    {"NTC", "PLINES",      'B', 137,   1},
    {"NTC", "ALINES",      'B', 138,   1},
    {"NTC", "BLINES",      'B', 139,   1},
    {"NTC", "HEADER",      'T', 140,   1},
    {"NTC", "DEAD1",       'S', 141,   2},
    {"NTC", "DEAD2",       'S', 143,   2},
    {"NTC", "RESPONSE",    'T', 145,   1},
    {"NTC", "HISTORY",     'T', 146,   1},
    {"NTC", "REMARKS",     'T', 147,  31},
    {"ZIP", "ZIP",         'T',   0,   5},
    {"ZIP", "CITY",        'T',   5,  25},
    {"ZIP", "STATE",       'T',  30,   2},
    {"ZIP", "COUNTRY",     'T',  32,  25},
    {"FLT", "CODE",        'T',   0,   6},
    {"FLT", "FILECODE",    'T',   6,   1},
    {"FLT", "FLAGGED",     'T',   7,   1},
    {"FLT", "DATE",        'L',   8,   4},
    {"FLT", "DESCRIPTION", 'T',  12,  20},
    {"FLT", "DATE1",       'L',  32,   4},
    {"FLT", "DATE2",       'L',  36,   4},
    {"FLT", "SFLAG",       'T',  40,   1},
    {"FLT", "NFLAG",       'T',  41,   1},
    {"FLT", "ACTION",      'T',  42,   6},
    {"FLT", "PERSON",      'T',  48,   6},
    {"FLT", "ZIPB",        'T',  54,   5},
    {"FLT", "ZIPE",        'T',  59,   5},
    {"FLT", "TC1",         'T',  64,   6},
    {"FLT", "TC2",         'T',  70,   6},
    {"FLT", "TC3",         'T',  76,   6},
    {"FLT", "TC4",         'T',  82,   6},
    {"FLT", "TC5",         'T',  88,   6},
    {"FLT", "TC6",         'T',  94,   6},
    {"FLT", "TC7",         'T', 100,   6},
    {"FLT", "TC8",         'T', 106,   6},
    {"FLT", "TC9",         'T', 112,   6},
    {"FLT", "TC10",        'T', 118,   6},
    {"FLT", "MEMFILT",     'T', 124,  15},
    {"FLT", "COMFILT",     'T', 139,  15},
    {"FIL", "FILID",       'L',   0,   4},
    {"FIL", "NAME",        'T',   4,  25},
    {"HLP", "HELPNAME",    'G',   0,  30},
    {"HLP", "PROCNAME",    'T',   0,  12},
    {"HLP", "LABELNAME",   'T',  12,  18},
    {"HLP", "COLORFG",     'B',  30,   1},
    {"HLP", "COLORBG",     'B',  31,   1},
    {"HLP", "G_TEXT",      'G',  32, 235},
    {"HLP", "LINE1",       'T',  32,  79},
    {"HLP", "LINE2",       'T', 111,  79},
    {"HLP", "LINE3",       'T', 190,  77},
    {"HLP", "SELECT",      'T', 267,   1},
    {"HLP", "UPDATED",     'D', 268,   4},
    {"HLP", "EXPORT",      'B', 272,   1},
    {"CFN", "FILID",       'L',   0,   4},
    {"CFN", "FLAGS",       'L',   4,   4},
    {"CFN", "RESERVED",    'T',   8,  44},  // the 44 reserved bytes, kept blank
    {"VAR", "NAME",        'T',   0,  20},
    {"VAR", "DESCRIPTION", 'T',  20,  30},
    {"VAR", "GROUP",       'T',  50,   1},
    {"CFG", "PRINTER",     'T',   0,   1},
    {"CFG", "NAME_A",      'T',   1,  20},
    {"CFG", "PORT_A",      'T',  21,   4},
    {"CFG", "NAME_B",      'T',  25,  20},
    {"CFG", "PORT_B",      'T',  45,   4},
    {"CFG", "NAME_C",      'T',  49,  20},
    {"CFG", "PORT_C",      'T',  69,   4},
    {"CFG", "NAME_D",      'T',  73,  20},
    {"CFG", "PORT_D",      'T',  93,   4},
    {"XME", "MODE",        'T',   0,   1},
    {"XME", "CONNAME",     'T',   1,  13},
    {"XME", "CODNAME",     'T',  14,  13},
    {"XME", "SCHNAME",     'T',  27,  13},
    {"XME", "LTRNAME",     'T',  40,  13},
    {"XME", "FLTNAME",     'T',  53,  13},
    {"XME", "CTLNAME",     'T',  66,  13},
    {"XME", "PATH",        'T',  79,  64},
    {"TOK", "T1",          'T',   0,   2},
    {"TOK", "T2",          'T',   2,   2},
    {"TOK", "T3",          'T',   4,   2},
    {"TOK", "T4",          'T',   6,   2},
    {"TOK", "T5",          'T',   8,   2},
    {"TOK", "T6",          'T',  10,   2},
    {"TOK", "T7",          'T',  12,   2},
    {"TOK", "T8",          'T',  14,   2},
    {"TOK", "T9",          'T',  16,   2},
    {"TOK", "T10",         'T',  18,   2},
    {"TOK", "T11",         'T',  20,   2},
    {"TOK", "T12",         'T',  22,   2},
    {"TOK", "T13",         'T',  24,   2},
    {"TOK", "T14",         'T',  26,   2},
    {"TOK", "T15",         'T',  28,   2},
    {"TOK", "T16",         'T',  30,   2},
    {"TOK", "T17",         'T',  32,   2},
    {"TOK", "T18",         'T',  34,   2},
    {"TOK", "T19",         'T',  36,   2},
    {"TOK", "T20",         'T',  38,   2},
    {"TOK", "T21",         'T',  40,   2},
    {"TOK", "T22",         'T',  42,   2},
    {"TOK", "T23",         'T',  44,   2},
    {"TOK", "T24",         'T',  46,   2},
    {"TOK", "T25",         'T',  48,   2},
    {"TOK", "T26",         'T',  50,   2},
    {"TOK", "T27",         'T',  52,   2},
    {"TOK", "T28",         'T',  54,   2},
    {"TOK", "T29",         'T',  56,   2},
    {"TOK", "T30",         'T',  58,   2},
    {"TOK", "T31",         'T',  60,   2},
    {"TOK", "T32",         'T',  62,   2},
    {"TOK", "T33",         'T',  64,   2},
    {"TOK", "T34",         'T',  66,   2},
    {"TOK", "T35",         'T',  68,   2},
    {"PRN", "NAME",        'T',   0,  20},
    {"PRN", "LEN1",        'B',  20,   1},
    {"PRN", "CODE1",       'T',  21,  40},
    {"PRN", "LEN2",        'B',  61,   1},
    {"PRN", "CODE2",       'T',  62,  40},
    {"PRN", "LEN3",        'B', 102,   1},
    {"PRN", "CODE3",       'T', 103,  15},
    {"PRN", "LEN4",        'B', 118,   1},
    {"PRN", "CODE4",       'T', 119,  15},
    {"PRN", "LEN5",        'B', 134,   1},
    {"PRN", "CODE5",       'T', 135,  15},
    {"PRN", "LEN6",        'B', 150,   1},
    {"PRN", "CODE6",       'T', 151,  15},
    {"PRN", "LEN7",        'B', 166,   1},
    {"PRN", "CODE7",       'T', 167,  15},
    {"PRN", "LEN8",        'B', 182,   1},
    {"PRN", "CODE8",       'T', 183,  15},
    {"PRN", "LEN9",        'B', 198,   1},
    {"PRN", "CODE9",       'T', 199,  15},
    {"PRN", "LEN10",       'B', 214,   1},
    {"PRN", "CODE10",      'T', 215,  15},
    {"PRN", "LEN11",       'B', 230,   1},
    {"PRN", "CODE11",      'T', 231,  15},
    {"PRN", "LEN12",       'B', 246,   1},
    {"PRN", "CODE12",      'T', 247,  15},
    {"PRN", "LEN13",       'B', 262,   1},
    {"PRN", "CODE13",      'T', 263,  15},
    {"PRN", "LEN14",       'B', 278,   1},
    {"PRN", "CODE14",      'T', 279,  15},
    {"PRN", "LEN15",       'B', 294,   1},
    {"PRN", "CODE15",      'T', 295,  15},
    {"PRN", "LEN16",       'B', 310,   1},
    {"PRN", "CODE16",      'T', 311,  15},
    {"PRN", "LEN17",       'B', 326,   1},
    {"PRN", "CODE17",      'T', 327,  15},
    {"PRN", "LEN18",       'B', 342,   1},
    {"PRN", "CODE18",      'T', 343,  15},
    {"PRN", "LEN19",       'B', 358,   1},
    {"PRN", "CODE19",      'T', 359,  15},
    {"PRN", "LEN20",       'B', 374,   1},
    {"PRN", "CODE20",      'T', 375,  15},
    {"PRN", "LEN21",       'B', 390,   1},
    {"PRN", "CODE21",      'T', 391,  15},
    {"PRN", "LEN22",       'B', 406,   1},
    {"PRN", "CODE22",      'T', 407,  15},
    {"PRN", "LEN23",       'B', 422,   1},
    {"PRN", "CODE23",      'T', 423,  15},
    {"PRN", "LEN24",       'B', 438,   1},
    {"PRN", "CODE24",      'T', 439,  20},
    {"PRN", "LEN25",       'B', 459,   1},
    {"PRN", "CODE25",      'T', 460,  20},
    {"PRN", "LEN26",       'B', 480,   1},
    {"PRN", "CODE26",      'T', 481,  20},
    {"PRN", "LEN27",       'B', 501,   1},
    {"PRN", "CODE27",      'T', 502,  20},
    {"PRN", "LEN28",       'B', 522,   1},
    {"PRN", "CODE28",      'T', 523,  20},
    {"PRN", "LEN29",       'B', 543,   1},
    {"PRN", "CODE29",      'T', 544,  20},
    {"PRN", "LEN30",       'B', 564,   1},
    {"PRN", "CODE30",      'T', 565,  20},
    {"PRN", "LEN31",       'B', 585,   1},
    {"PRN", "CODE31",      'T', 586,  20},
    {"PRN", "LEN32",       'B', 606,   1},
    {"PRN", "CODE32",      'T', 607,  20},
    {"PRN", "LEN33",       'B', 627,   1},
    {"PRN", "CODE33",      'T', 628,  20},
    {"PRN", "LEN34",       'B', 648,   1},
    {"PRN", "CODE34",      'T', 649,  20},
    {"PRN", "LEN35",       'B', 669,   1},
    {"PRN", "CODE35",      'T', 670,  20},
    {"POR", "PORT",        'T',   0,   4},
    {"CFG", "SPARE1",      'T',  97,  15},
    {"CFG", "SPARE2",      'T', 112,  15},
    {"CFG", "SPARE3",      'T', 127,  15},
    {"CFG", "SPARE4",      'T', 142,  15},
};
// clang-format on

struct ExpectedRecord {
  // Must be unique in kRecords, because the count check relies on one row for each record.
  const char* prefix;
  // The length of the fixed part without the memo. It is the end of the last field: for CON,
  // ACTION at 470 with 6 bytes gives 476.
  int size;
  // The largest memo the record may carry, 0 for a record without one.
  int memo;
};

// clang-format off
const ExpectedRecord kRecords[] = {
    {"CON", 476, 3816}, {"COD", 33, 0},  {"CNT", 422, 0}, {"SCH", 87, 3816},
    {"NTC", 178, 11448}, {"ZIP", 57, 0},  {"FLT", 154, 0}, {"FIL", 29, 0},
    {"HLP", 273, 0},     {"CFN", 52, 0},  {"VAR", 51, 0},  {"TOK", 70, 0},
    {"XME", 143, 0},     {"CFG", 157, 0}, {"PRN", 690, 0}, {"POR", 4, 0},
};
// clang-format on

char type_letter(rt::Type t) {
  // There is no default branch, so a compiler that warns about unhandled enum values can point
  // here when a type is added.
  switch (t) {
    case rt::Type::String:
      return 'T';
    case rt::Type::Picture:
      return 'P';
    case rt::Type::Group:
      return 'G';
    case rt::Type::Byte:
      return 'B';
    case rt::Type::Short:
      return 'S';
    case rt::Type::Long:
      return 'L';
    case rt::Type::Decimal:
      return 'D';
    // No row of kFields uses R, so a field that turned into a Real would fail its comparison.
    case rt::Type::Real:
      return 'R';
  }
  // Reached only by a value outside the listed types; no row has this letter, so the comparison
  // fails instead of passing by accident.
  return '?';
}

// Indexes the program's records by prefix. The pointers refer to the records themselves and are
// not owned by the map.
std::map<std::string, rt::Record*> records_by_prefix() {
  std::map<std::string, rt::Record*> records;
  // Two records with the same prefix would leave only the later one in the map; the size checks in
  // the tests then fail.
  for (rt::Record* r : data::all_records()) records[r->prefix()] = r;
  return records;
}

TEST(Layouts, EveryRecordHasItsLengthAndMemo) {
  auto records = records_by_prefix();
  // With equal counts and every expected prefix found below, there can be no record left over that
  // has no row.
  ASSERT_EQ(records.size(), std::size(kRecords));
  for (const ExpectedRecord& e : kRecords) {
    SCOPED_TRACE(e.prefix);
    // Must come before the lookups below: operator[] on an unknown prefix would insert a null
    // pointer, which would then be dereferenced.
    ASSERT_TRUE(records.count(e.prefix));
    EXPECT_EQ(records[e.prefix]->size(), e.size);
    // The table holds plain ints; the cast avoids comparing a signed with an unsigned value.
    EXPECT_EQ(records[e.prefix]->memo_max(), static_cast<uint32_t>(e.memo));
  }
}

// Compares position by position, so a swapped pair of declarations fails even when each field is
// correct in itself.
TEST(Layouts, EveryFieldLiesAtItsOffsetWithItsSizeInDeclarationOrder) {
  auto records = records_by_prefix();
  std::map<std::string, std::vector<const Expected*>> expected;
  // Collects the rows of a record in table order wherever they stand. The CFG spare fields come at
  // the very end of the table, yet they land behind PORT_D, whose end at 93 + 4 = 97 is where
  // SPARE1 starts. The pointers refer into kFields, which outlives the map.
  for (const Expected& e : kFields) expected[e.prefix].push_back(&e);
  // A record without any rows in kFields is caught here, as the loop below visits only prefixes
  // that have rows.
  ASSERT_EQ(expected.size(), records.size());
  for (auto& [prefix, rows] : expected) {
    // at() throws for a prefix that no record has, which ends the test as a failure instead of
    // adding an empty entry.
    const std::vector<rt::FieldDef>& fields = records.at(prefix)->fields();
    // Both lists are indexed with the same i below, so a different length has to stop the test
    // first.
    ASSERT_EQ(fields.size(), rows.size()) << prefix;
    for (size_t i = 0; i < rows.size(); ++i) {
      const Expected& e = *rows[i];
      const rt::FieldDef& f = fields[i];
      // Names the field in each failure message; without it a wrong offset would show only two
      // numbers.
      SCOPED_TRACE(std::string(prefix) + ":" + e.name);
      EXPECT_EQ(f.name, e.name);
      // Compared as letters, so a failure shows the same notation as the table.
      EXPECT_EQ(type_letter(f.type), e.type);
      EXPECT_EQ(f.offset, e.offset);
      EXPECT_EQ(f.size, e.size);
    }
  }
}

// Fields that are not groups follow each other without gaps and fill the whole record; a group
// spans exactly the fields declared after it.
TEST(Layouts, FieldsTileTheRecordAndGroupsSpanWholeFields) {
  // Goes through the records twice: the first pass checks the plain fields and collects their
  // borders, the second holds the groups against those borders.
  for (rt::Record* r : data::all_records()) {
    SCOPED_TRACE(r->prefix());
    // The offset at which the next plain field has to start; 0 for the first one.
    int next = 0;
    std::set<int> starts, ends;
    for (const rt::FieldDef& f : r->fields()) {
      // Groups lie over their members, so counting them would look like an overlap: NAMNUM ends at
      // 24, but LASTNAME after it starts at 0 again.
      if (f.type == rt::Type::Group) continue;
      EXPECT_EQ(f.offset, next) << f.name;
      // Continues from the field's real offset, not from the expected one, so a single gap is
      // reported once and not again for every later field.
      next = f.offset + f.size;
      // Every offset where a plain field begins or ends is a place where a group may begin or end.
      starts.insert(f.offset);
      ends.insert(next);
    }
    // Catches bytes left over behind the last field, which the comparison inside the loop cannot
    // see.
    EXPECT_EQ(next, r->size());
    // Needs its own pass because a group is declared before its members: when it comes up in the
    // first pass, their borders are not collected yet.
    for (const rt::FieldDef& f : r->fields()) {
      if (f.type != rt::Type::Group) continue;
      EXPECT_TRUE(starts.count(f.offset)) << f.name;
      // The end must be that of a plain field, even through a nested group. CON ADDRESS runs from
      // 214 to 214 + 80 = 294, which is the end of FOUR at 289 + 5, inside the group ZIPFOUR. A
      // group one byte too short would end in the middle of FOUR and fail.
      EXPECT_TRUE(ends.count(f.offset + f.size)) << f.name;
    }
  }
}

// Size does not tell these apart: all three fields take 4 bytes and hold 7 digits, but AMOUNT1 has
// 2 places and the others none. A wrong number of places would shift the value while every offset
// still matched.
TEST(Layouts, DecimalFieldsKeepTheirDigitsAndPlaces) {
  const rt::FieldDef* amount = CON::REC.field("AMOUNT1");
  const rt::FieldDef* number = SCH::REC.field("NUMBER");
  const rt::FieldDef* updated = HLP::REC.field("UPDATED");
  // field() gives null for an unknown name; stopping here protects the reads below.
  ASSERT_TRUE(amount && number && updated);
  EXPECT_EQ(amount->digits, 7);
  EXPECT_EQ(amount->places, 2);
  EXPECT_EQ(number->digits, 7);
  EXPECT_EQ(number->places, 0);
  EXPECT_EQ(updated->digits, 7);
  EXPECT_EQ(updated->places, 0);
}

TEST(Layouts, NumberedFieldsOfTokensAndPrinterCodesAreReachableByNumber) {
  // The lookup must return the declared field object itself, so that assigning through it changes
  // the record.
  EXPECT_EQ(TOK::T(1), &TOK::T1);
  EXPECT_EQ(TOK::T(35), &TOK::T35);
  // Numbers run from 1 to 35. 0 and 36 lie just outside and give null, so a caller with an
  // unchecked number has to test the result.
  EXPECT_EQ(TOK::T(0), nullptr);
  EXPECT_EQ(TOK::T(36), nullptr);
  EXPECT_EQ(PRN::CODE(35), &PRN::CODE35);
  EXPECT_EQ(PRN::LEN(1), &PRN::LEN1);
  EXPECT_EQ(PRN::CODE(36), nullptr);
  EXPECT_EQ(PRN::LEN(0), nullptr);
  // Comparing names over the whole range finds a swapped or repeated entry in the middle, which
  // the checks of the first and last numbers would miss.
  for (int k = 1; k <= PRN::CODES; ++k) {
    // Dereferences without a null check, so every number up to CODES must have a field.
    EXPECT_EQ(PRN::CODE(k)->name(), "CODE" + std::to_string(k));
    EXPECT_EQ(PRN::LEN(k)->name(), "LEN" + std::to_string(k));
  }
  // Token 12 is the two characters '\a' and '\f'; in ASCII the second has the value 12, the
  // token's own number.
  EXPECT_EQ(TOK::token(12), std::string("\a\f"));
}

// Most tokens have the printer code of the same number; only 19 to 23 differ. Tokens 19, 20 and 21
// go to codes 21, 22 and 23, while 22 and 23 go back to 19 and 20. The leading 0 in the table is a
// filler that lets the token number serve as the index.
TEST(Layouts, TokenNumbersMapOntoPrinterCodes) {
  // clang-format off
  const int expected[36] = {0,
      1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
      21, 22, 23, 19, 20,
      24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
  // clang-format on
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(PRN::code_of_token(n), expected[n]) << n;
  // Outside 1 to 35 the answer is 0, which is no code number: the numbered fields start at 1, so a
  // caller must check for 0 before using the result.
  EXPECT_EQ(PRN::code_of_token(0), 0);
  EXPECT_EQ(PRN::code_of_token(36), 0);
  // A negative number must be caught as well, not only one that is too high, or it would pass as a
  // valid token.
  EXPECT_EQ(PRN::code_of_token(-1), 0);
}

}  // namespace
