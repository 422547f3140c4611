// The merge variable file (supplied): the names offered when documents are merged.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace VAR {

// The record buffer: 51 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField NAME;         // variable name as written in a document
extern rt::StrField DESCRIPTION;  // description shown in the selection list
extern rt::StrField GROUP;        // group letter
// clang-format on

// Keys; their text compares byte by byte, as stored.
// clang-format off
extern const rt::KeyDef BY_GROUP;  // GROUP + NAME; duplicates, blank entries included, as stored
extern const rt::KeyDef BY_NAME;   // NAME; unique, blank entries included, as stored
// clang-format on

// The file: label "VARIABLE", data\VARIABLE.DAT, supplied, reuse.
extern rt::File FILE;

}  // namespace VAR
