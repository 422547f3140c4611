// The working-storage record: declared as a file but never opened; its buffer holds the
// current file set's file names and values handed between procedures.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace XME {

// The record buffer: 143 bytes.
extern rt::Record REC;

// The six names are filled by data::set_file_set_names (data/file_sets.h).
// clang-format off
extern rt::StrField MODE;     // schedule item type letter (schedule forms and SCHFLAGF)
extern rt::StrField CONNAME;  // DOS name of the contacts file of the current file set
extern rt::StrField CODNAME;  // DOS name of the codes file
extern rt::StrField SCHNAME;  // DOS name of the schedule file
extern rt::StrField LTRNAME;  // DOS name of the letters file
extern rt::StrField FLTNAME;  // DOS name of the filter file
extern rt::StrField CTLNAME;  // DOS name of the control file
extern rt::StrField PATH;     // DOS path used by the import and export procedures
// clang-format on

// The file: label "XME", XME.DAT, supplied.
// Never opened: only its record buffer is used.
extern rt::File FILE;

}  // namespace XME
