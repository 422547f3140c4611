// The contact lists' show mode, the current filter as the lists see it, and the contact filter
// test CONFILT.
#pragma once

#include <string>

#include "platform/value/variables.h"

namespace contacts {

// 'A' shows every contact, 'F' only those that pass the current filter. Set to 'A' whenever a
// contact list starts.
extern rt::String<1> SHOW_MODE;
// The kind of filter the filter list works on: 'C' contact filters, 'S' schedule filters. Set by
// the menu item that opens the filter list; new filters get this kind.
extern rt::String<1> FILTER_KIND;

// The current filter is whatever the filter file's record buffer holds (the filter the user last
// chose, added or changed). True when it is a contact filter (FLT:FILECODE 'C', any case).
bool current_filter_is_contact();

// FLT:DESCRIPTION centred in 21 characters when the current filter is a contact filter, else 21
// blanks.
std::string filter_description();

// The contact lists' filter test for the contact in the record buffer: CONFILT() while
// contact_filter_in_force(), else true.
bool contact_shown();
// True in show mode 'F' with a contact filter current: a schedule filter never restricts the
// contact lists, and 'A' shows every contact.
bool contact_filter_in_force();

}  // namespace contacts

// CONFILT: true when the contact in the contacts record buffer passes every condition the
// current filter (the filter file's record buffer) sets; blank conditions are skipped and letter
// case is ignored. In order: the flag (FLT:FLAGGED 'Y' wants CON:NFLAG set, 'N' clear), the
// category codes FLT:TC1..TC10 against CON:C1..C10, the zip range FLT:ZIPB..FLT:ZIPE (text
// comparison, either end optional), FLT:COMFILT within CON:COMMENT, and FLT:MEMFILT anywhere in
// the notes. It does not look at FLT:FILECODE. Reads only the two
// buffers; changes nothing.
bool CONFILT();
