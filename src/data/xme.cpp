// Layout, keys and file of the working-storage record.
#include "data/xme.h"

#include "data/layout.h"

namespace XME {

rt::Record REC{"XME", 143};

// clang-format off
rt::StrField MODE   {REC, "MODE",    0, 1};
rt::StrField CONNAME{REC, "CONNAME", 1, 13};
rt::StrField CODNAME{REC, "CODNAME", 14, 13};
rt::StrField SCHNAME{REC, "SCHNAME", 27, 13};
rt::StrField LTRNAME{REC, "LTRNAME", 40, 13};
rt::StrField FLTNAME{REC, "FLTNAME", 53, 13};
rt::StrField CTLNAME{REC, "CTLNAME", 66, 13};
rt::StrField PATH   {REC, "PATH",    79, 64};
// clang-format on

rt::File FILE{{"XME", "XME.DAT", rt::kSupplied}, REC, {}};

}  // namespace XME
