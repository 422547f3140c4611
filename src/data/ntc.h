// The letters file: one record per document definition, the document text as its memo.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace NTC {

// The record buffer: 178 bytes, with a memo of at most 11448 bytes.
extern rt::Record REC;
// The memo of the record in the buffer: the document text (159 lines of 72).
extern std::string& MEMO;
inline constexpr uint32_t MEMO_SIZE = 11448;

// clang-format off
extern rt::GroupField KNOT;         // key group: NOTICE_CODE then LFLAG
extern rt::StrField   NOTICE_CODE;  // document code
extern rt::StrField   LFLAG;        // two-character kind mark
extern rt::StrField   FILENAME;     // DOS file name of the document text
extern rt::StrField   FILE_CODE;    // file-code character
extern rt::StrField   PRNADR;       // print address switch
extern rt::StrField   PRNRET;       // print return address switch
extern rt::StrField   PRNCC;        // print copy list switch
extern rt::StrField   SUBJECT;      // subject line
extern rt::StrField   INITIALS;     // author initials
extern rt::StrField   ENCLOSURE;    // enclosure switch
extern rt::StrField   COMPY_CLOSE;  // company closing switch
extern rt::StrField   MAILING;      // mailing notation
extern rt::ByteField  TLINES;       // line count (top)
extern rt::ByteField  PLINES;       // line count
extern rt::ByteField  ALINES;       // line count
extern rt::ByteField  BLINES;       // line count (bottom)
extern rt::StrField   HEADER;       // header switch
extern rt::ShortField DEAD1;        // number 1
extern rt::ShortField DEAD2;        // number 2
extern rt::StrField   RESPONSE;     // response switch
extern rt::StrField   HISTORY;      // history switch
extern rt::StrField   REMARKS;      // remarks
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef BY_NOTICE;  // NOTICE_CODE; duplicates, blank entries left out
extern const rt::KeyDef KNOTICE;    // KNOT; unique, blank entries left out
// clang-format on

// The file: label "NOTICES", DATA\LTR_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace NTC
