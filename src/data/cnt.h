// The control file of a file set: one record (number 1) with the category names, the working
// date, the sender's letterhead and the modem settings.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace CNT {

// The record buffer: 422 bytes.
extern rt::Record REC;

// clang-format off
extern rt::StrField   C1;         // name of code category 1
extern rt::StrField   C2;         // name of code category 2
extern rt::StrField   C3;         // name of code category 3
extern rt::StrField   C4;         // name of code category 4
extern rt::StrField   C5;         // name of code category 5
extern rt::StrField   C6;         // name of code category 6
extern rt::StrField   C7;         // name of code category 7
extern rt::StrField   C8;         // name of code category 8
extern rt::StrField   C9;         // name of code category 9
extern rt::StrField   C10;        // name of code category 10
extern rt::LongField  DATE;       // working date: today when the set is set up
extern rt::LongField  DATE1;      // first day of the period of periodic activities
extern rt::LongField  DATE2;      // last day of the period of periodic activities
extern rt::StrField   ACTION;     // default action code
extern rt::StrField   PERSON;     // default person code
extern rt::StrField   SIN;        // complimentary close of letters
extern rt::StrField   COMPANY;    // own company name
extern rt::StrField   NAME;       // own name
extern rt::StrField   TITLE;      // own title
extern rt::StrField   ADDRESS1;   // own address line 1
extern rt::StrField   ADDRESS2;   // own address line 2
extern rt::GroupField ZIPFOUR;    // own postal code group
extern rt::StrField   ZIP;        // own postal code
extern rt::StrField   FOUR;       // own postal code extension
extern rt::StrField   TELEPHONE;  // own telephone
extern rt::StrField   FAX;        // own fax
extern rt::StrField   CENTER;     // letter style: "B" block, "M" modified, "A" AMS
extern rt::StrField   PORT;       // modem port
extern rt::StrField   INITSTR;    // modem initialisation string
extern rt::StrField   TERMSTR;    // modem termination string
extern rt::StrField   DIAL;       // dialling mode
// clang-format on

// The file: label "CONTROL", DATA\CTL_nnnn (the current file set), created when missing, reuse.
extern rt::File FILE;

}  // namespace CNT
