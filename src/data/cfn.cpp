// Layout, keys and file of the configuration file.
#include "data/cfn.h"

#include "data/layout.h"

namespace CFN {

rt::Record REC{"CFN", 52};

// clang-format off
rt::LongField FILID{REC, "FILID", 0};
rt::LongField FLAGS{REC, "FLAGS", 4};
rt::StrField  RESERVED{REC, "RESERVED", 8, 44};
// clang-format on

rt::File FILE{{"CFG", "Data\\CFG.DAT", rt::kCreateWhenMissing | rt::kReuse}, REC, {}};

}  // namespace CFN
