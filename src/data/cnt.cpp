// Layout, keys and file of the control file.
#include "data/cnt.h"

#include "data/layout.h"

namespace CNT {

// Lays named fields over one 422-byte buffer and ties that buffer to its file. Each field gives
// REC, a byte offset and, for text, a length. The file has no keys, as its empty list shows. REC
// must stay above the fields and FILE, since objects in one source file are initialised in order
// of definition.
rt::Record REC{"CNT", 422};

// clang-format off
rt::StrField   C1       {REC, "C1",        0, 15};
rt::StrField   C2       {REC, "C2",        15, 15};
rt::StrField   C3       {REC, "C3",        30, 15};
rt::StrField   C4       {REC, "C4",        45, 15};
rt::StrField   C5       {REC, "C5",        60, 15};
rt::StrField   C6       {REC, "C6",        75, 15};
rt::StrField   C7       {REC, "C7",        90, 15};
rt::StrField   C8       {REC, "C8",        105, 15};
rt::StrField   C9       {REC, "C9",        120, 15};
rt::StrField   C10      {REC, "C10",       135, 15};
// Four bytes, 150 to 153, so DATE1 starts at 154; the three date names appear again as texts in
// FILE.
rt::LongField  DATE     {REC, "DATE",      150};
rt::LongField  DATE1    {REC, "DATE1",     154};
rt::LongField  DATE2    {REC, "DATE2",     158};
rt::StrField   ACTION   {REC, "ACTION",    162, 6};
rt::StrField   PERSON   {REC, "PERSON",    168, 6};
rt::StrField   SIN      {REC, "SIN",       174, 20};
rt::StrField   COMPANY  {REC, "COMPANY",   194, 30};
rt::StrField   NAME     {REC, "NAME",      224, 45};
rt::StrField   TITLE    {REC, "TITLE",     269, 25};
rt::StrField   ADDRESS1 {REC, "ADDRESS1",  294, 30};
rt::StrField   ADDRESS2 {REC, "ADDRESS2",  324, 30};
rt::GroupField ZIPFOUR  {REC, "ZIPFOUR",   354, 10};
// ZIP and FOUR share the bytes of ZIPFOUR: 354 to 358 and 359 to 363.
rt::StrField   ZIP      {REC, "ZIP",       354, 5};
rt::StrField   FOUR     {REC, "FOUR",      359, 5};
rt::StrField   TELEPHONE{REC, "TELEPHONE", 364, 15};
rt::StrField   FAX      {REC, "FAX",       379, 15};
rt::StrField   CENTER   {REC, "CENTER",    394, 1};
rt::StrField   PORT     {REC, "PORT",      395, 1};
rt::StrField   INITSTR  {REC, "INITSTR",   396, 10};
rt::StrField   TERMSTR  {REC, "TERMSTR",   406, 15};
// Byte 421 is the last of the 422.
rt::StrField   DIAL     {REC, "DIAL",      421, 1};
// clang-format on

rt::File FILE{{"CONTROL",
               "DATA\\CTL_0001",
               rt::kCreateWhenMissing | rt::kReuse,
               "control",
               {"DATE", "DATE1", "DATE2"}},
              REC,
              {}};

}  // namespace CNT
