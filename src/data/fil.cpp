// Layout, keys and file of the file set file.
#include "data/fil.h"

#include "data/layout.h"

namespace FIL {

rt::Record REC{"FIL", 29};

// clang-format off
rt::LongField FILID{REC, "FILID", 0};
rt::StrField  NAME {REC, "NAME",  4, 25};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef KFILID{"FIL:KFILID", {part(FILID)}, data::kUniqueWithBlanks};
const rt::KeyDef KNAME {"FIL:KNAME",  {part(NAME)},  data::kDupsNoBlanks};
// clang-format on

rt::File FILE{
    {"FIL", "data\\FIL.DAT", rt::kCreateWhenMissing | rt::kReuse}, REC, {&KFILID, &KNAME}};

}  // namespace FIL
