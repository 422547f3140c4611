// FIL_STP: sets up the current file set.
#pragma once

// Gives the six file-set files the names of set CFN::FILID (data::set_file_set_names, which also
// keeps them in the XME record), then makes sure the set's control record exists: record 1 of
// the control file gets today's date in CNT::DATE and is written back; a new set (no record)
// gets the ten category names "Undefined" as well and the record is added. CNT::REC holds the
// control record afterwards.
// A set number that cannot name files (above 9999) is told in the message box and changes
// nothing. A file error stops the program ("File Error: CONTROL: ...").
void FIL_STP();
