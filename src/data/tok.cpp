// Layout, keys and file of the token file.
#include "data/tok.h"

#include "data/layout.h"

namespace TOK {

// Lays the 70-byte record out as 35 two-byte fields without gaps: field n starts at 2 * (n - 1),
// so the last one starts at 68 and ends exactly at the record's size. Definitions are initialised
// from top to bottom, so REC must stay above the fields and FILE, which are all built on it. Code
// that holds a token number reaches its field through T.
rt::Record REC{"TOK", 70};

// clang-format off
rt::StrField T1 {REC, "T1",  0, 2};
rt::StrField T2 {REC, "T2",  2, 2};
rt::StrField T3 {REC, "T3",  4, 2};
rt::StrField T4 {REC, "T4",  6, 2};
rt::StrField T5 {REC, "T5",  8, 2};
rt::StrField T6 {REC, "T6",  10, 2};
rt::StrField T7 {REC, "T7",  12, 2};
rt::StrField T8 {REC, "T8",  14, 2};
rt::StrField T9 {REC, "T9",  16, 2};
rt::StrField T10{REC, "T10", 18, 2};
rt::StrField T11{REC, "T11", 20, 2};
rt::StrField T12{REC, "T12", 22, 2};
rt::StrField T13{REC, "T13", 24, 2};
rt::StrField T14{REC, "T14", 26, 2};
rt::StrField T15{REC, "T15", 28, 2};
rt::StrField T16{REC, "T16", 30, 2};
rt::StrField T17{REC, "T17", 32, 2};
rt::StrField T18{REC, "T18", 34, 2};
rt::StrField T19{REC, "T19", 36, 2};
rt::StrField T20{REC, "T20", 38, 2};
rt::StrField T21{REC, "T21", 40, 2};
rt::StrField T22{REC, "T22", 42, 2};
rt::StrField T23{REC, "T23", 44, 2};
rt::StrField T24{REC, "T24", 46, 2};
rt::StrField T25{REC, "T25", 48, 2};
rt::StrField T26{REC, "T26", 50, 2};
rt::StrField T27{REC, "T27", 52, 2};
rt::StrField T28{REC, "T28", 54, 2};
rt::StrField T29{REC, "T29", 56, 2};
rt::StrField T30{REC, "T30", 58, 2};
rt::StrField T31{REC, "T31", 60, 2};
rt::StrField T32{REC, "T32", 62, 2};
rt::StrField T33{REC, "T33", 64, 2};
rt::StrField T34{REC, "T34", 66, 2};
rt::StrField T35{REC, "T35", 68, 2};
// clang-format on

rt::StrField* T(int n) {
  // The list must stay in token order, because position is the only link between number and field:
  // T(1) is fields[0] and T(35) is fields[34].
  static rt::StrField* const fields[TOKENS] = {&T1,  &T2,  &T3,  &T4,  &T5,  &T6,  &T7,  &T8,  &T9,
                                               &T10, &T11, &T12, &T13, &T14, &T15, &T16, &T17, &T18,
                                               &T19, &T20, &T21, &T22, &T23, &T24, &T25, &T26, &T27,
                                               &T28, &T29, &T30, &T31, &T32, &T33, &T34, &T35};
  return n >= 1 && n <= TOKENS ? fields[n - 1] : nullptr;
}

// The braces list two characters, so token(12) is the bytes 7 and 12; n is not range-checked here.
std::string token(int n) { return {'\a', static_cast<char>(n)}; }

rt::File FILE{{"RP3TOKN", "data\\RP3TOKN.DAT", rt::kSupplied}, REC, {}};

}  // namespace TOK
