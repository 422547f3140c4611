// Layout, keys and file of the codes file.
#include "data/cod.h"

#include "data/layout.h"

namespace COD {

rt::Record REC{"COD", 33};

// clang-format off
rt::GroupField CGRP       {REC, "CGRP",        0, 13};
rt::GroupField SGRP       {REC, "SGRP",        0, 7};
rt::StrField   PROP_CODE  {REC, "PROP_CODE",   0, 3};
rt::StrField   TYPE       {REC, "TYPE",        3, 1};
rt::StrField   SUBCODE    {REC, "SUBCODE",     4, 3};
rt::StrField   CODE       {REC, "CODE",        7, 6};
rt::StrField   DESCRIPTION{REC, "DESCRIPTION", 13, 20};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef KCGRP{"COD:KCGRP", {part(SGRP), part(CODE)}, data::kUniqueNoBlanks};
const rt::KeyDef KCODE{"COD:KCODE", {part(CODE)},             data::kDupsNoBlanks};
// clang-format on

rt::File FILE{{"CODES", "DATA\\COD_0001", rt::kCreateWhenMissing | rt::kReuse, "codes"},
              REC,
              {&KCGRP, &KCODE}};

}  // namespace COD
