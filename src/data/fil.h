// The file set file: the number and name of every file set.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace FIL {

// The record buffer: 29 bytes.
extern rt::Record REC;

// clang-format off
extern rt::LongField FILID;  // file set number
extern rt::StrField  NAME;   // file set name
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef KFILID;  // FILID; unique, blank entries included
extern const rt::KeyDef KNAME;   // NAME; duplicates, blank entries left out
// clang-format on

// The file: label "FIL", data\FIL.DAT, created when missing, reuse.
extern rt::File FILE;

}  // namespace FIL
