// All sixteen record layouts at once, and the lists of their record buffers and files.
#pragma once

#include <span>

#include "data/cfg.h"
#include "data/cfn.h"
#include "data/cnt.h"
#include "data/cod.h"
#include "data/con.h"
#include "data/fil.h"
#include "data/flt.h"
#include "data/hlp.h"
#include "data/ntc.h"
#include "data/por.h"
#include "data/prn.h"
#include "data/sch.h"
#include "data/tok.h"
#include "data/var.h"
#include "data/xme.h"
#include "data/zip.h"

namespace data {

// The sixteen record buffers and files in the order CON, COD, CNT, SCH, NTC, ZIP, FLT, FIL, CFN,
// HLP, VAR, TOK, XME, CFG, PRN, POR (all_files()[i] uses all_records()[i]).
std::span<rt::Record* const> all_records();
std::span<rt::File* const> all_files();

}  // namespace data
