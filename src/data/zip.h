// The postal code file, shared by all file sets: city, state and country of a postal code.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace ZIP {

// The record buffer: 57 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField ZIP;      // postal code
extern rt::StrField CITY;     // city
extern rt::StrField STATE;    // state
extern rt::StrField COUNTRY;  // country
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef KZIP;  // ZIP; duplicates, blank entries left out
// clang-format on

// The file: label "zip", DATA\zip.DAT, created when missing, reuse.
extern rt::File FILE;

}  // namespace ZIP
