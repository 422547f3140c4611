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

using data::part;

// Text compares as stored: a variable is named in a document with the case it is kept in.
constexpr unsigned kAsStoredDups = data::kDupsWithBlanks | rt::kAsStored;
constexpr unsigned kAsStoredUnique = data::kUniqueWithBlanks | rt::kAsStored;

// clang-format off
const rt::KeyDef BY_GROUP{"VAR:BY_GROUP", {part(GROUP), part(NAME)}, kAsStoredDups};
const rt::KeyDef BY_NAME {"VAR:BY_NAME",  {part(NAME)},              kAsStoredUnique};
// clang-format on

rt::File FILE{
    {"VARIABLE", "data\\VARIABLE.DAT", rt::kSupplied | rt::kReuse}, REC, {&BY_GROUP, &BY_NAME}};

}  // namespace VAR
