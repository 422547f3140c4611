// The printer definition file (supplied): one record per printer, its control string per
// token.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace PRN {

// The record buffer: 690 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField  NAME;    // printer name
extern rt::ByteField LEN1;    // length of CODE1
extern rt::StrField  CODE1;   // control string 1
extern rt::ByteField LEN2;    // length of CODE2
extern rt::StrField  CODE2;   // control string 2
extern rt::ByteField LEN3;    // length of CODE3
extern rt::StrField  CODE3;   // control string 3
extern rt::ByteField LEN4;    // length of CODE4
extern rt::StrField  CODE4;   // control string 4
extern rt::ByteField LEN5;    // length of CODE5
extern rt::StrField  CODE5;   // control string 5
extern rt::ByteField LEN6;    // length of CODE6
extern rt::StrField  CODE6;   // control string 6
extern rt::ByteField LEN7;    // length of CODE7
extern rt::StrField  CODE7;   // control string 7
extern rt::ByteField LEN8;    // length of CODE8
extern rt::StrField  CODE8;   // control string 8
extern rt::ByteField LEN9;    // length of CODE9
extern rt::StrField  CODE9;   // control string 9
extern rt::ByteField LEN10;   // length of CODE10
extern rt::StrField  CODE10;  // control string 10
extern rt::ByteField LEN11;   // length of CODE11
extern rt::StrField  CODE11;  // control string 11
extern rt::ByteField LEN12;   // length of CODE12
extern rt::StrField  CODE12;  // control string 12
extern rt::ByteField LEN13;   // length of CODE13
extern rt::StrField  CODE13;  // control string 13
extern rt::ByteField LEN14;   // length of CODE14
extern rt::StrField  CODE14;  // control string 14
extern rt::ByteField LEN15;   // length of CODE15
extern rt::StrField  CODE15;  // control string 15
extern rt::ByteField LEN16;   // length of CODE16
extern rt::StrField  CODE16;  // control string 16
extern rt::ByteField LEN17;   // length of CODE17
extern rt::StrField  CODE17;  // control string 17
extern rt::ByteField LEN18;   // length of CODE18
extern rt::StrField  CODE18;  // control string 18
extern rt::ByteField LEN19;   // length of CODE19
extern rt::StrField  CODE19;  // control string 19
extern rt::ByteField LEN20;   // length of CODE20
extern rt::StrField  CODE20;  // control string 20
extern rt::ByteField LEN21;   // length of CODE21
extern rt::StrField  CODE21;  // control string 21
extern rt::ByteField LEN22;   // length of CODE22
extern rt::StrField  CODE22;  // control string 22
extern rt::ByteField LEN23;   // length of CODE23
extern rt::StrField  CODE23;  // control string 23
extern rt::ByteField LEN24;   // length of CODE24
extern rt::StrField  CODE24;  // control string 24
extern rt::ByteField LEN25;   // length of CODE25
extern rt::StrField  CODE25;  // control string 25
extern rt::ByteField LEN26;   // length of CODE26
extern rt::StrField  CODE26;  // control string 26
extern rt::ByteField LEN27;   // length of CODE27
extern rt::StrField  CODE27;  // control string 27
extern rt::ByteField LEN28;   // length of CODE28
extern rt::StrField  CODE28;  // control string 28
extern rt::ByteField LEN29;   // length of CODE29
extern rt::StrField  CODE29;  // control string 29
extern rt::ByteField LEN30;   // length of CODE30
extern rt::StrField  CODE30;  // control string 30
extern rt::ByteField LEN31;   // length of CODE31
extern rt::StrField  CODE31;  // control string 31
extern rt::ByteField LEN32;   // length of CODE32
extern rt::StrField  CODE32;  // control string 32
extern rt::ByteField LEN33;   // length of CODE33
extern rt::StrField  CODE33;  // control string 33
extern rt::ByteField LEN34;   // length of CODE34
extern rt::StrField  CODE34;  // control string 34
extern rt::ByteField LEN35;   // length of CODE35
extern rt::StrField  CODE35;  // control string 35
// clang-format on

// Keys; their text compares byte by byte, as stored.
// clang-format off
extern const rt::KeyDef BY_NAME;  // NAME; unique, blank entries included, as stored
// clang-format on

// Number of control strings, and the length byte and control string of number k (1 to
// CODES); nullptr for any other k. CODE(k) is 40 characters wide for k = 1 and 2, 15 for
// k = 3 to 23 and 20 for k = 24 to 35.
inline constexpr int CODES = 35;
rt::ByteField* LEN(int k);
rt::StrField* CODE(int k);
// Which control string prints token n: k = n, except that tokens 19, 20, 21, 22 and 23 are kept
// in CODE21, CODE22, CODE23, CODE19 and CODE20. 0 for a token outside 1 to 35.
int code_of_token(int n);

// The file: label "RP3Pntr", data\rp3pntr.DAT, supplied, reuse.
extern rt::File FILE;

}  // namespace PRN
