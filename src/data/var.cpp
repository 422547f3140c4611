// Layout, keys and file of the merge variable file.
#include "data/var.h"

#include "data/layout.h"

namespace VAR {

rt::Record REC{"VAR", 51};

// clang-format off
rt::StrField NAME       {REC, "NAME",        0, 20};
rt::StrField DESCRIPTION{REC, "DESCRIPTION", 20, 30};
rt::StrField GROUP      {REC, "GROUP",       50, 1};
// clang-format on

// clang-format off
const rt::KeyDef BY_GROUP{"VAR:BY_GROUP", {data::part(GROUP), data::part(NAME)},
                          data::kDupsWithBlanks | rt::kAsStored};
const rt::KeyDef BY_NAME {"VAR:BY_NAME",  {data::part(NAME)},
                          data::kUniqueWithBlanks | rt::kAsStored};
// clang-format on

rt::File FILE{
    {"VARIABLE", "data\\VARIABLE.DAT", rt::kSupplied | rt::kReuse}, REC, {&BY_GROUP, &BY_NAME}};

}  // namespace VAR
