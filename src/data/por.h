// The port file (supplied): one record per printer port name.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace POR {

// The record buffer: 4 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField PORT;  // port name
// clang-format on

// Keys; their text compares byte by byte, as stored.
// clang-format off
extern const rt::KeyDef BY_PORT;  // PORT; unique, blank entries included, as stored
// clang-format on

// The file: label "RP3Port", data\rp3port.DAT, supplied, reuse.
extern rt::File FILE;

}  // namespace POR
