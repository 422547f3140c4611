// FIL_DEL: removes the six files of a file set.
#pragma once

// Removes the files of set FIL::FILID (contacts, codes, schedule, letters, filters, control),
// each with its keys, memos and lock file, and points the six names back at the current set
// CFN::FILID with FIL_STP. A file the set never had is no error. Any other failure to remove a
// file stops the program with the error code, a blank and the error text.
// Nothing is removed for the current set itself, nor for a number that names no files (above
// 9999). The FIL record is left to the caller.
void FIL_DEL();
