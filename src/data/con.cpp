// Layout, keys and file of the contacts file.
#include "data/con.h"

#include "data/layout.h"

namespace CON {

// Maps a contact onto a 476-byte buffer plus a memo, and gives the file five sort orders over it.
// Group fields overlay the plain fields at the same offsets, so a change to a member also changes
// its group and whatever key is built on either. FILE takes the keys by address, and they in turn
// refer to the fields, so the definitions run from buffer to fields to keys to file.
rt::Record REC{"CON", 476, MEMO_SIZE};
// Another name for the memo inside REC, not a copy: assigning to it changes the record's memo.
std::string& MEMO = REC.memo;

// clang-format off
rt::GroupField   NAMNUM    {REC, "NAMNUM",     0, 24};
rt::StrField     LASTNAME  {REC, "LASTNAME",   0, 20};
// Bytes 20 to 23, the tail of NAMNUM, so a new number also changes the KNAMNUM entry.
rt::LongField    NUMBER    {REC, "NUMBER",     20};
rt::ByteField    NFLAG     {REC, "NFLAG",      24};
rt::LongField    FLAGS     {REC, "FLAGS",      25};
rt::StrField     COMPANY   {REC, "COMPANY",    29, 40};
rt::StrField     FIRSTNAME {REC, "FIRSTNAME",  69, 20};
rt::StrField     MI        {REC, "MI",         89, 1};
rt::StrField     SUFFIX    {REC, "SUFFIX",     90, 6};
rt::StrField     SAL       {REC, "SAL",        96, 35};
rt::StrField     MR        {REC, "MR",         131, 12};
rt::StrField     TITLE     {REC, "TITLE",      143, 35};
rt::StrField     ATTENTION {REC, "ATTENTION",  178, 1};
rt::StrField     DEPARTMENT{REC, "DEPARTMENT", 179, 35};
rt::GroupField   ADDRESS   {REC, "ADDRESS",    214, 80};
rt::StrField     ADDRESS1  {REC, "ADDRESS1",   214, 35};
rt::StrField     ADDRESS2  {REC, "ADDRESS2",   249, 35};
// A group within a group: bytes 284 to 293 are also the last ten of ADDRESS, which runs from 214
// to 293.
rt::GroupField   ZIPFOUR   {REC, "ZIPFOUR",    284, 10};
rt::StrField     ZIP       {REC, "ZIP",        284, 5};
rt::StrField     FOUR      {REC, "FOUR",       289, 5};
rt::StrField     PMT_PH1   {REC, "PMT_PH1",    294, 6};
rt::StrField     PMT_PH2   {REC, "PMT_PH2",    300, 6};
rt::StrField     PHONE1    {REC, "PHONE1",     306, 15};
rt::StrField     PHONE2    {REC, "PHONE2",     321, 15};
rt::StrField     COMMENT   {REC, "COMMENT",    336, 60};
rt::StrField     C1        {REC, "C1",         396, 6};
rt::StrField     C2        {REC, "C2",         402, 6};
rt::StrField     C3        {REC, "C3",         408, 6};
rt::StrField     C4        {REC, "C4",         414, 6};
rt::StrField     C5        {REC, "C5",         420, 6};
rt::StrField     C6        {REC, "C6",         426, 6};
rt::StrField     C7        {REC, "C7",         432, 6};
rt::StrField     C8        {REC, "C8",         438, 6};
rt::StrField     C9        {REC, "C9",         444, 6};
rt::StrField     C10       {REC, "C10",        450, 6};
// Takes four bytes, 456 to 459, as AMOUNT2 starts at 460.
rt::DecimalField AMOUNT1   {REC, "AMOUNT1",    456, 7, 2};
rt::DecimalField AMOUNT2   {REC, "AMOUNT2",    460, 7, 2};
rt::StrField     PERSON    {REC, "PERSON",     464, 6};
rt::StrField     ACTION    {REC, "ACTION",     470, 6};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef BY_NUMBER  {"CON:BY_NUMBER",   {part(NUMBER)},   data::kUniqueNoBlanks};
const rt::KeyDef BY_COMPANY {"CON:BY_COMPANY",  {part(COMPANY)},  data::kDupsWithBlanks};
const rt::KeyDef BY_LASTNAME{"CON:BY_LASTNAME", {part(LASTNAME)}, data::kDupsWithBlanks};
// Orders equal last names by the number bytes that follow, which BY_LASTNAME does not look at.
const rt::KeyDef KNAMNUM    {"CON:KNAMNUM",     {part(NAMNUM)},   data::kDupsWithBlanks};
const rt::KeyDef KZIP       {"CON:KZIP",        {part(ZIP)},      data::kDupsNoBlanks};
// clang-format on

rt::File FILE{{"CONTACTS", "DATA\\CON_0001", rt::kCreateWhenMissing | rt::kReuse, "contacts"},
              REC,
              {&BY_NUMBER, &BY_COMPANY, &BY_LASTNAME, &KNAMNUM, &KZIP}};

}  // namespace CON
