// FILF: the one-line form of a file set's name.
#pragma once

// Adds, renames or deletes the file set in FIL::REC as ctx::REQUEST asks (1, 2, 3; 9 shows it),
// and sets ctx::REQUEST to 0 when done (unchanged when the user abandons or it is refused).
//   - Deleting the current set (CFN::FILID) is refused with the message "Currently selected file
//     cannot be deleted"; any other set is deleted only after two Yes answers ("Delete all <name>
//     files", then "DELETED FILES"): FIL_DEL removes its six files, then its FIL record goes.
//     A No (or Esc) returns to the form with everything kept.
//   - Adding a set whose number (FIL::FILID, given by FILTU) cannot name files is refused with a
//     message saying so.
//   - A duplicate name key beeps and returns to the name; another write error stops the program.
//   - After a set is added or renamed, the current set's control record is read again under a
//     hold and written back.
void FILF();
