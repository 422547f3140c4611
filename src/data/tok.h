// The token file (supplied): one record of the 35 printer control tokens.
#pragma once

#include <string>

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace TOK {

// The record buffer: 70 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField T1;   // token 1
extern rt::StrField T2;   // token 2
extern rt::StrField T3;   // token 3
extern rt::StrField T4;   // token 4
extern rt::StrField T5;   // token 5
extern rt::StrField T6;   // token 6
extern rt::StrField T7;   // token 7
extern rt::StrField T8;   // token 8
extern rt::StrField T9;   // token 9
extern rt::StrField T10;  // token 10
extern rt::StrField T11;  // token 11
extern rt::StrField T12;  // token 12
extern rt::StrField T13;  // token 13
extern rt::StrField T14;  // token 14
extern rt::StrField T15;  // token 15
extern rt::StrField T16;  // token 16
extern rt::StrField T17;  // token 17
extern rt::StrField T18;  // token 18
extern rt::StrField T19;  // token 19
extern rt::StrField T20;  // token 20
extern rt::StrField T21;  // token 21
extern rt::StrField T22;  // token 22
extern rt::StrField T23;  // token 23
extern rt::StrField T24;  // token 24
extern rt::StrField T25;  // token 25
extern rt::StrField T26;  // token 26
extern rt::StrField T27;  // token 27
extern rt::StrField T28;  // token 28
extern rt::StrField T29;  // token 29
extern rt::StrField T30;  // token 30
extern rt::StrField T31;  // token 31
extern rt::StrField T32;  // token 32
extern rt::StrField T33;  // token 33
extern rt::StrField T34;  // token 34
extern rt::StrField T35;  // token 35
// clang-format on

// Number of tokens, and the field of token `n` (1 to TOKENS); nullptr for any other n.
inline constexpr int TOKENS = 35;
rt::StrField* T(int n);
// The control token of number `n` as report layouts print it: BEL (7) and the character n.
std::string token(int n);

// The file: label "RP3TOKN", data\RP3TOKN.DAT, supplied.
extern rt::File FILE;

}  // namespace TOK
