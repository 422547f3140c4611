// The report configuration file (supplied): one record with the four printer slots.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace CFG {

// The record buffer: 157 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField PRINTER;  // letter A to D of the default printer slot
extern rt::StrField NAME_A;   // printer name of slot A
extern rt::StrField PORT_A;   // port of slot A
extern rt::StrField NAME_B;   // printer name of slot B
extern rt::StrField PORT_B;   // port of slot B
extern rt::StrField NAME_C;   // printer name of slot C
extern rt::StrField PORT_C;   // port of slot C
extern rt::StrField NAME_D;   // printer name of slot D
extern rt::StrField PORT_D;   // port of slot D
extern rt::StrField SPARE1;   // not used
extern rt::StrField SPARE2;   // not used
extern rt::StrField SPARE3;   // not used
extern rt::StrField SPARE4;   // not used
// clang-format on

// The file: label "RP3CNFG", data\rp3cnfg.DAT, supplied, reuse.
extern rt::File FILE;

}  // namespace CFG
