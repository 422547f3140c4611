// FIL_DEL: deletes a file set, its six files first and its record last; and the start-up's
// finishing of a delete that a kill interrupted.
#pragma once

// Deletes set FIL::FILID, whose record is FIL::FILE's current record (FILF's form holds it), in
// steps that no kill and no other station can leave half done:
//   1. every file of the set that exists is opened for this station alone; when another station
//      has one of them open, the message box says "File set in use by another station" and
//      nothing changes;
//   2. the record is marked as being deleted (file_sets::is_being_deleted) and rewritten;
//   3. the six files are removed, each with its keys, memos and lock file (a file the set never
//      had is no error);
//   4. the record is erased.
// A kill after step 2 leaves the marked record, and the next start finishes the delete
// (file_sets::finish_interrupted_deletes). Should another station open a file during step 3, the
// message box says the set is in use and the mark stays for the next start. Any other failure
// stops the program (a file that cannot be removed with the error code, a blank and the error
// text). Afterwards FIL_STP points the six names at the current set CFN::FILID again.
// Returns true when the set is gone. The current set itself, and a number that names no files
// (below 1, above 9999), are not deleted: false, nothing changed.
bool FIL_DEL();

namespace file_sets {

// Finishes every delete that a kill interrupted: for each record marked as being deleted, the
// set's files are removed as in FIL_DEL (unless a set listed under the same number owns them
// now) and the record is erased. A set whose files another station has open keeps its mark for
// the next start. The six names are the current set's (CFN::FILID) afterwards. Called at start,
// once the current set is known and before it is set up.
void finish_interrupted_deletes();

}  // namespace file_sets
