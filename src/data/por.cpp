// Layout, keys and file of the port file.
#include "data/por.h"

#include "data/layout.h"

namespace POR {

rt::Record REC{"POR", 4};

// clang-format off
rt::StrField PORT{REC, "PORT", 0, 4};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef BY_PORT{"POR:BY_PORT", {part(PORT)}, data::kUniqueWithBlanks | rt::kAsStored};
// clang-format on

rt::File FILE{{"RP3Port", "data\\rp3port.DAT", rt::kSupplied | rt::kReuse}, REC, {&BY_PORT}};

}  // namespace POR
