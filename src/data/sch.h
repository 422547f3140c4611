// The schedule file: one record per scheduled activity of a contact, its notes as the memo.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace SCH {

// The record buffer: 87 bytes, with a memo of at most 3816 bytes.
extern rt::Record REC;
// The memo of the record in the buffer: the activity's notes.
extern std::string& MEMO;
inline constexpr uint32_t MEMO_SIZE = 3816;

// clang-format off
extern rt::DecimalField NUMBER;   // contact number the item belongs to
extern rt::LongField    FLAGS;    // 32 flag bits
extern rt::LongField    DATE1;    // scheduled date
extern rt::LongField    DATE2;    // second date (completion/history)
extern rt::LongField    LASTPER;  // last date of a periodic activity
extern rt::GroupField   TIME;     // time group
extern rt::StrField     TIME1;    // time of day stored as formatted text hh:mm
extern rt::StrField     TIME2;    // time suffix character
extern rt::StrField     PLAN;     // action plan code
extern rt::StrField     ACTION;   // action code
extern rt::StrField     PERSON;   // person code
extern rt::GroupField   COMMENT;  // comment group
extern rt::StrField     KNOTICE;  // document (notice) code
extern rt::StrField     SUBCOM;   // comment text
extern rt::StrField     MFLAG;    // memo-present mark
extern rt::StrField     FLAG;     // flag character
extern rt::ByteField    NFLAG;    // mark byte used by flag procedures
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef KDATE1;   // DATE1 + TIME; duplicates, blank entries left out
extern const rt::KeyDef KDATE2;   // DATE2; duplicates, blank entries left out
extern const rt::KeyDef KPERSON;  // PERSON + DATE1; duplicates, blank entries left out
extern const rt::KeyDef KACTION;  // ACTION + DATE1; duplicates, blank entries left out
extern const rt::KeyDef KPLAN;    // PLAN + DATE1; duplicates, blank entries left out
extern const rt::KeyDef KNUMBER;  // NUMBER + DATE1; duplicates, blank entries left out
// clang-format on
// The orders of KDATE1, KDATE2, KPERSON and KACTION over the items still to do, as the tables
// list them under "All": history items, periodic templates (weekly, monthly, quarterly, annual)
// and plan steps are left out, so that a view holding thousands of them costs no more than one
// without. Duplicates, blank entries left out.
// clang-format off
extern const rt::KeyDef KACTIVE;     // DATE1 + TIME
extern const rt::KeyDef KACTDATE2;   // DATE2
extern const rt::KeyDef KACTPERSON;  // PERSON + DATE1
extern const rt::KeyDef KACTACTION;  // ACTION + DATE1
// clang-format on

// The file: label "SCH", DATA\SCH_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace SCH
