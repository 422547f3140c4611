// Layout, keys and file of the letters file.
#include "data/ntc.h"

#include "data/layout.h"

namespace NTC {

// The 178 bytes end with REMARKS at 147 + 31. The memo is held apart from them in REC.memo, with
// MEMO_SIZE as its limit.
rt::Record REC{"NTC", 178, MEMO_SIZE};
// An alias, not a copy: it shows the memo of whatever record the buffer holds. It must be defined
// after REC, which it binds to.
std::string& MEMO = REC.memo;

// clang-format off
rt::GroupField KNOT       {REC, "KNOT",        0, 10};
// NOTICE_CODE and LFLAG share the bytes of KNOT (8 + 2 = 10), so a change to either changes the
// group.
rt::StrField   NOTICE_CODE{REC, "NOTICE_CODE", 0, 8};
rt::StrField   LFLAG      {REC, "LFLAG",       8, 2};
rt::StrField   FILENAME   {REC, "FILENAME",    10, 64};
rt::StrField   FILE_CODE  {REC, "FILE_CODE",   74, 1};
rt::StrField   PRNADR     {REC, "PRNADR",      75, 1};
rt::StrField   PRNRET     {REC, "PRNRET",      76, 1};
rt::StrField   PRNCC      {REC, "PRNCC",       77, 1};
rt::StrField   SUBJECT    {REC, "SUBJECT",     78, 30};
rt::StrField   INITIALS   {REC, "INITIALS",    108, 6};
rt::StrField   ENCLOSURE  {REC, "ENCLOSURE",   114, 1};
rt::StrField   COMPY_CLOSE{REC, "COMPY_CLOSE", 115, 1};
rt::StrField   MAILING    {REC, "MAILING",     116, 20};
rt::ByteField  TLINES     {REC, "TLINES",      136};
rt::ByteField  PLINES     {REC, "PLINES",      137};
rt::ByteField  ALINES     {REC, "ALINES",      138};
rt::ByteField  BLINES     {REC, "BLINES",      139};
rt::StrField   HEADER     {REC, "HEADER",      140, 1};
// A two-byte number at an odd offset, 141, followed by DEAD2 at 143. The record is packed, without
// alignment padding.
rt::ShortField DEAD1      {REC, "DEAD1",       141};
rt::ShortField DEAD2      {REC, "DEAD2",       143};
rt::StrField   RESPONSE   {REC, "RESPONSE",    145, 1};
rt::StrField   HISTORY    {REC, "HISTORY",     146, 1};
rt::StrField   REMARKS    {REC, "REMARKS",     147, 31};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef BY_NOTICE{"NTC:BY_NOTICE", {part(NOTICE_CODE)}, data::kDupsNoBlanks};
// Uniqueness covers code and LFLAG together. One NOTICE_CODE may therefore stand in several
// records, which is why BY_NOTICE allows duplicates.
const rt::KeyDef KNOTICE  {"NTC:KNOTICE",   {part(KNOT)},        data::kUniqueNoBlanks};
// clang-format on

rt::File FILE{{"NOTICES", "DATA\\LTR_0001", rt::kCreateWhenMissing | rt::kReuse, "documents"},
              REC,
              {&BY_NOTICE, &KNOTICE}};

}  // namespace NTC
