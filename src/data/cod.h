// The codes file: code values with their descriptions, one list per category and type.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace COD {

// The record buffer: 33 bytes.
extern rt::Record REC;

// clang-format off
extern rt::GroupField CGRP;         // whole key group: SGRP then CODE
extern rt::GroupField SGRP;         // group PROP_CODE, TYPE, SUBCODE
extern rt::StrField   PROP_CODE;    // code category selector
extern rt::StrField   TYPE;         // code type letter
extern rt::StrField   SUBCODE;      // sub-code
extern rt::StrField   CODE;         // the code value
extern rt::StrField   DESCRIPTION;  // description shown beside the code
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef KCGRP;  // SGRP + CODE; unique, blank entries left out
extern const rt::KeyDef KCODE;  // CODE; duplicates, blank entries left out
// clang-format on

// The file: label "CODES", DATA\COD_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace COD
