// The help file: help texts keyed by procedure name and label.
#pragma once

#include "platform/store/file.h"
#include "platform/store/key.h"
#include "platform/value/record.h"

namespace HLP {

// The record buffer: 273 bytes.
extern rt::Record REC;

// clang-format off
extern rt::GroupField   HELPNAME;   // key group: PROCNAME then LABELNAME
extern rt::StrField     PROCNAME;   // procedure the help belongs to
extern rt::StrField     LABELNAME;  // field or screen label
extern rt::ByteField    COLORFG;    // text colour
extern rt::ByteField    COLORBG;    // background colour
extern rt::GroupField   G_TEXT;     // text group
extern rt::StrField     LINE1;      // help line 1
extern rt::StrField     LINE2;      // help line 2
extern rt::StrField     LINE3;      // help line 3
extern rt::StrField     SELECT;     // selection mark
extern rt::DecimalField UPDATED;    // date of last change
extern rt::ByteField    EXPORT;     // export mark
// clang-format on

// Keys; their text compares upper-cased (a to z only).
// clang-format off
extern const rt::KeyDef K_HELP;  // HELPNAME; unique, blank entries left out
// clang-format on

// The file: label "VHL_Help", VHL_HELP.DAT, created when missing, reuse.
extern rt::File FILE;

}  // namespace HLP
