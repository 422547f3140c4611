// The filter file: saved selection filters for contacts and schedule items.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace FLT {

// The record buffer: 154 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField  CODE;         // filter code
extern rt::StrField  FILECODE;     // which file the filter applies to
extern rt::StrField  FLAGGED;      // flagged-only switch
extern rt::LongField DATE;         // date
extern rt::StrField  DESCRIPTION;  // description
extern rt::LongField DATE1;        // date range start
extern rt::LongField DATE2;        // date range end
extern rt::StrField  SFLAG;        // switch
extern rt::StrField  NFLAG;        // switch
extern rt::StrField  ACTION;       // action code
extern rt::StrField  PERSON;       // person code
extern rt::StrField  ZIPB;         // postal code range start
extern rt::StrField  ZIPE;         // postal code range end
extern rt::StrField  TC1;          // code filter value for category 1
extern rt::StrField  TC2;          // code filter value for category 2
extern rt::StrField  TC3;          // code filter value for category 3
extern rt::StrField  TC4;          // code filter value for category 4
extern rt::StrField  TC5;          // code filter value for category 5
extern rt::StrField  TC6;          // code filter value for category 6
extern rt::StrField  TC7;          // code filter value for category 7
extern rt::StrField  TC8;          // code filter value for category 8
extern rt::StrField  TC9;          // code filter value for category 9
extern rt::StrField  TC10;         // code filter value for category 10
extern rt::StrField  MEMFILT;      // memo search text
extern rt::StrField  COMFILT;      // comment search text
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef KCODE;  // FILECODE + CODE; unique, blank entries left out
// clang-format on

// The file: label "FLT", DATA\FLT_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace FLT
