// Layout, keys and file of the schedule file.
#include "data/sch.h"

#include <vector>

#include "data/layout.h"

namespace SCH {

// Lays out the schedule record as named fields over the bytes of one shared buffer, then builds
// from those fields the keys and the file that stores the record. Setting a field changes the
// buffer, so the fields together describe one current record. The order of definition matters:
// buffer, fields, keys and file are initialized from top to bottom, and each is built from objects
// above it.
rt::Record REC{"SCH", 87, MEMO_SIZE};
std::string& MEMO = REC.memo;

// clang-format off
rt::DecimalField NUMBER {REC, "NUMBER",  0, 7, 0};
rt::LongField    FLAGS  {REC, "FLAGS",   4};
rt::LongField    DATE1  {REC, "DATE1",   8};
rt::LongField    DATE2  {REC, "DATE2",   12};
rt::LongField    LASTPER{REC, "LASTPER", 16};
// Covers the same bytes as TIME1 and TIME2: 20 + 5 reaches 25, and one more byte reaches PLAN at
// 26. A key on TIME therefore orders by both parts.
rt::GroupField   TIME   {REC, "TIME",    20, 6};
rt::StrField     TIME1  {REC, "TIME1",   20, 5, rt::Type::Picture};
rt::StrField     TIME2  {REC, "TIME2",   25, 1};
rt::StrField     PLAN   {REC, "PLAN",    26, 6};
rt::StrField     ACTION {REC, "ACTION",  32, 6};
rt::StrField     PERSON {REC, "PERSON",  38, 6};
rt::GroupField   COMMENT{REC, "COMMENT", 44, 40};
rt::StrField     KNOTICE{REC, "KNOTICE", 44, 10};
rt::StrField     SUBCOM {REC, "SUBCOM",  54, 30};
rt::StrField     MFLAG  {REC, "MFLAG",   84, 1};
rt::StrField     FLAG   {REC, "FLAG",    85, 1};
rt::ByteField    NFLAG  {REC, "NFLAG",   86};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef KDATE1 {"SCH:KDATE1",  {part(DATE1), part(TIME)},   data::kDupsNoBlanks};
const rt::KeyDef KDATE2 {"SCH:KDATE2",  {part(DATE2)},               data::kDupsNoBlanks};
const rt::KeyDef KPERSON{"SCH:KPERSON", {part(PERSON), part(DATE1)}, data::kDupsNoBlanks};
const rt::KeyDef KACTION{"SCH:KACTION", {part(ACTION), part(DATE1)}, data::kDupsNoBlanks};
const rt::KeyDef KPLAN  {"SCH:KPLAN",   {part(PLAN), part(DATE1)},   data::kDupsNoBlanks};
const rt::KeyDef KNUMBER{"SCH:KNUMBER", {part(NUMBER), part(DATE1)}, data::kDupsNoBlanks};
// clang-format on

// The bits of SCH:FLAGS that keep an item out of the lists: history (64) and the periodic kinds
// (annual 8, quarterly 4, monthly 2, weekly 1).
constexpr uint32_t kNotListedBits = 64 | 8 | 4 | 2 | 1;
// Plan steps (a plan code) are never listed either.
const std::vector<rt::RecordTest> kNotListed = {
    rt::RecordTest::any_bit_set(part(FLAGS), kNotListedBits),
    rt::RecordTest::not_blank(part(PLAN))};

// One matching test is enough to leave a record out. FLAGS 72 (64 + 8) shares bits with the mask
// 79 and is left out; FLAGS 32 with a blank PLAN stays in.
const rt::KeyDef KACTIVE{"SCH:KACTIVE", {part(DATE1), part(TIME)}, data::kDupsNoBlanks, kNotListed};
const rt::KeyDef KACTDATE2{"SCH:KACTDATE2", {part(DATE2)}, data::kDupsNoBlanks, kNotListed};
const rt::KeyDef KACTPERSON{
    "SCH:KACTPERSON", {part(PERSON), part(DATE1)}, data::kDupsNoBlanks, kNotListed};
const rt::KeyDef KACTACTION{
    "SCH:KACTACTION", {part(ACTION), part(DATE1)}, data::kDupsNoBlanks, kNotListed};

// The names in the definition must match those given to the fields above. FLAGS is a LongField too
// but holds bits, so it is not among the dates.
rt::File FILE{{"SCH",
               "DATA\\SCH_0001",
               rt::kCreateWhenMissing | rt::kReuse,
               "schedule",
               {"DATE1", "DATE2", "LASTPER"}},
              REC,
              {&KDATE1, &KDATE2, &KPERSON, &KACTION, &KPLAN, &KNUMBER, &KACTIVE, &KACTDATE2,
               &KACTPERSON, &KACTACTION}};

}  // namespace SCH
