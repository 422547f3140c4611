// Layout, keys and file of the report configuration file.
#include "data/cfg.h"

#include "data/layout.h"

namespace CFG {

// Defines the report configuration record, its fields and its file, which has no keys. The fields
// lie end to end, so changing one length shifts every later offset and the record size.
rt::Record REC{"CFG", 157};

// clang-format off
rt::StrField PRINTER{REC, "PRINTER", 0, 1};
rt::StrField NAME_A {REC, "NAME_A",  1, 20};
rt::StrField PORT_A {REC, "PORT_A",  21, 4};
rt::StrField NAME_B {REC, "NAME_B",  25, 20};
rt::StrField PORT_B {REC, "PORT_B",  45, 4};
rt::StrField NAME_C {REC, "NAME_C",  49, 20};
rt::StrField PORT_C {REC, "PORT_C",  69, 4};
rt::StrField NAME_D {REC, "NAME_D",  73, 20};
rt::StrField PORT_D {REC, "PORT_D",  93, 4};
rt::StrField SPARE1 {REC, "SPARE1",  97, 15};
rt::StrField SPARE2 {REC, "SPARE2",  112, 15};
rt::StrField SPARE3 {REC, "SPARE3",  127, 15};
// The last field ends the record: 142 + 15 = 157.
rt::StrField SPARE4 {REC, "SPARE4",  142, 15};
// clang-format on

rt::File FILE{{"RP3CNFG", "data\\rp3cnfg.DAT", rt::kSupplied | rt::kReuse}, REC, {}};

}  // namespace CFG
