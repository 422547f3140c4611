// The contacts file: one record per contact person, the contact's notes as its memo.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace CON {

// The record buffer: 476 bytes, with a memo of at most 3816 bytes.
extern rt::Record REC;
// The memo of the record in the buffer: the contact's notes.
extern std::string& MEMO;
inline constexpr uint32_t MEMO_SIZE = 3816;

// clang-format off
extern rt::GroupField   NAMNUM;      // last name followed by contact number (key group)
extern rt::StrField     LASTNAME;    // last name
extern rt::LongField    NUMBER;      // contact number, unique per contact
extern rt::ByteField    NFLAG;       // mark byte used by the flag procedures
extern rt::LongField    FLAGS;       // 32 flag bits
extern rt::StrField     COMPANY;     // company name
extern rt::StrField     FIRSTNAME;   // first name
extern rt::StrField     MI;          // middle initial
extern rt::StrField     SUFFIX;      // name suffix
extern rt::StrField     SAL;         // salutation
extern rt::StrField     MR;          // form of address
extern rt::StrField     TITLE;       // job title
extern rt::StrField     ATTENTION;   // attention-line switch
extern rt::StrField     DEPARTMENT;  // department
extern rt::GroupField   ADDRESS;     // address block (group of the next five fields)
extern rt::StrField     ADDRESS1;    // address line 1
extern rt::StrField     ADDRESS2;    // address line 2
extern rt::GroupField   ZIPFOUR;     // postal code group
extern rt::StrField     ZIP;         // postal code (5)
extern rt::StrField     FOUR;        // postal code extension
extern rt::StrField     PMT_PH1;     // label shown before PHONE1
extern rt::StrField     PMT_PH2;     // label shown before PHONE2
extern rt::StrField     PHONE1;      // telephone 1
extern rt::StrField     PHONE2;      // telephone 2
extern rt::StrField     COMMENT;     // comment line
extern rt::StrField     C1;          // code of category 1 (a CODES value)
extern rt::StrField     C2;          // code of category 2 (a CODES value)
extern rt::StrField     C3;          // code of category 3 (a CODES value)
extern rt::StrField     C4;          // code of category 4 (a CODES value)
extern rt::StrField     C5;          // code of category 5 (a CODES value)
extern rt::StrField     C6;          // code of category 6 (a CODES value)
extern rt::StrField     C7;          // code of category 7 (a CODES value)
extern rt::StrField     C8;          // code of category 8 (a CODES value)
extern rt::StrField     C9;          // code of category 9 (a CODES value)
extern rt::StrField     C10;         // code of category 10 (a CODES value)
extern rt::DecimalField AMOUNT1;     // amount 1
extern rt::DecimalField AMOUNT2;     // amount 2
extern rt::StrField     PERSON;      // person code
extern rt::StrField     ACTION;      // action code
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef BY_NUMBER;    // NUMBER; unique, blank entries left out
extern const rt::KeyDef BY_COMPANY;   // COMPANY; duplicates, blank entries included
extern const rt::KeyDef BY_LASTNAME;  // LASTNAME; duplicates, blank entries included
extern const rt::KeyDef KNAMNUM;      // NAMNUM; duplicates, blank entries included
extern const rt::KeyDef KZIP;         // ZIP; duplicates, blank entries left out
// clang-format on

// The file: label "CONTACTS", DATA\CON_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace CON
