// Layout, keys and file of the help file.
#include "data/hlp.h"

#include "data/layout.h"

namespace HLP {

// EXPORT, one byte at 272, closes the 273 bytes.
rt::Record REC{"HLP", 273};

// clang-format off
rt::GroupField   HELPNAME {REC, "HELPNAME",  0, 30};
// PROCNAME and LABELNAME lie over HELPNAME (12 + 18 = 30 bytes), so storing into either changes
// the value of the key.
rt::StrField     PROCNAME {REC, "PROCNAME",  0, 12};
rt::StrField     LABELNAME{REC, "LABELNAME", 12, 18};
rt::ByteField    COLORFG  {REC, "COLORFG",   30};
rt::ByteField    COLORBG  {REC, "COLORBG",   31};
// Covers the three lines at once: 79 + 79 + 77 = 235 bytes. LINE3 is two bytes shorter than the
// others.
rt::GroupField   G_TEXT   {REC, "G_TEXT",    32, 235};
rt::StrField     LINE1    {REC, "LINE1",     32, 79};
rt::StrField     LINE2    {REC, "LINE2",     111, 79};
rt::StrField     LINE3    {REC, "LINE3",     190, 77};
rt::StrField     SELECT   {REC, "SELECT",    267, 1};
// Seven decimal digits stored in four bytes, 268 to 271.
rt::DecimalField UPDATED  {REC, "UPDATED",   268, 7, 0};
rt::ByteField    EXPORT   {REC, "EXPORT",    272};
// clang-format on

using data::part;

// clang-format off
const rt::KeyDef K_HELP{"HLP:K_HELP", {part(HELPNAME)}, data::kUniqueNoBlanks};
// clang-format on

rt::File FILE{{"VHL_Help", "VHL_HELP.DAT", rt::kCreateWhenMissing | rt::kReuse, "", {"UPDATED"}},
              REC,
              {&K_HELP}};

}  // namespace HLP
