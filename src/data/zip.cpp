// Layout, keys and file of the postal code file.
#include "data/zip.h"

#include "data/layout.h"

namespace ZIP {

rt::Record REC{"ZIP", 57};

// clang-format off
rt::StrField ZIP    {REC, "ZIP",     0, 5};
rt::StrField CITY   {REC, "CITY",    5, 25};
rt::StrField STATE  {REC, "STATE",   30, 2};
rt::StrField COUNTRY{REC, "COUNTRY", 32, 25};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef KZIP{"ZIP:KZIP", {part(ZIP)}, data::kDupsNoBlanks};
// clang-format on

rt::File FILE{{"zip", "DATA\\zip.DAT", rt::kCreateWhenMissing | rt::kReuse}, REC, {&KZIP}};

}  // namespace ZIP
