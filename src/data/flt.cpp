// Layout, keys and file of the filter file.
#include "data/flt.h"

#include "data/layout.h"

namespace FLT {

// The fields fill the buffer without gaps: each offset is the one before plus that field's size,
// up to COMFILT at 139 + 15 = 154. Widening a field shifts all that follow and changes the form of
// stored records.
rt::Record REC{"FLT", 154};

// clang-format off
rt::StrField  CODE       {REC, "CODE",        0, 6};
// The key puts FILECODE before CODE although it lies after it here, so the same CODE can occur
// once under each FILECODE.
rt::StrField  FILECODE   {REC, "FILECODE",    6, 1};
rt::StrField  FLAGGED    {REC, "FLAGGED",     7, 1};
// A LongField takes four bytes, 8 to 11, so DESCRIPTION starts at 12.
rt::LongField DATE       {REC, "DATE",        8};
rt::StrField  DESCRIPTION{REC, "DESCRIPTION", 12, 20};
rt::LongField DATE1      {REC, "DATE1",       32};
rt::LongField DATE2      {REC, "DATE2",       36};
rt::StrField  SFLAG      {REC, "SFLAG",       40, 1};
rt::StrField  NFLAG      {REC, "NFLAG",       41, 1};
rt::StrField  ACTION     {REC, "ACTION",      42, 6};
rt::StrField  PERSON     {REC, "PERSON",      48, 6};
rt::StrField  ZIPB       {REC, "ZIPB",        54, 5};
rt::StrField  ZIPE       {REC, "ZIPE",        59, 5};
// The ten TC fields are six bytes each, TCn at 64 + 6 * (n - 1): TC10 lies at 64 + 54 = 118.
rt::StrField  TC1        {REC, "TC1",         64, 6};
rt::StrField  TC2        {REC, "TC2",         70, 6};
rt::StrField  TC3        {REC, "TC3",         76, 6};
rt::StrField  TC4        {REC, "TC4",         82, 6};
rt::StrField  TC5        {REC, "TC5",         88, 6};
rt::StrField  TC6        {REC, "TC6",         94, 6};
rt::StrField  TC7        {REC, "TC7",         100, 6};
rt::StrField  TC8        {REC, "TC8",         106, 6};
rt::StrField  TC9        {REC, "TC9",         112, 6};
rt::StrField  TC10       {REC, "TC10",        118, 6};
rt::StrField  MEMFILT    {REC, "MEMFILT",     124, 15};
rt::StrField  COMFILT    {REC, "COMFILT",     139, 15};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef KCODE{"FLT:KCODE", {part(FILECODE), part(CODE)}, data::kUniqueNoBlanks};
// clang-format on

rt::File FILE{{"FLT",
               "DATA\\FLT_0001",
               rt::kCreateWhenMissing | rt::kReuse,
               "filters",
               {"DATE", "DATE1", "DATE2"}},
              REC,
              {&KCODE}};

}  // namespace FLT
