// The configuration file: one record (number 1) with the current file set and option bits.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace CFN {

// The record buffer: 52 bytes.
extern rt::Record REC;

// clang-format off
extern rt::LongField FILID;  // current file set; the set's file names are built from it
extern rt::LongField FLAGS;  // option bits; 2 = append ";" to every dialled number
extern rt::StrField  RESERVED;  // the rest of the record, kept blank
// clang-format on

// The file: label "CFG", Data\CFG.DAT, created when missing, reuse.
extern rt::File FILE;

}  // namespace CFN
