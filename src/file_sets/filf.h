// FILF: the one-line form of a file set's name.
#pragma once

// Adds, renames or deletes the file set in FIL::REC as ctx::REQUEST asks (1, 2, 3; 9 shows it),
// and sets ctx::REQUEST to 0 when done (unchanged when the user abandons or it is refused).
//   - Deleting the current set (CFN::FILID) is refused with the message "Currently selected file
//     cannot be deleted"; any other set is deleted only after two Yes answers ("Delete all <name>
//     files", then "DELETED FILES", both starting on No): FIL_DEL removes its six files, then
//     its FIL record. A No (or Esc), or a set another station is using ("File set in use by
//     another station"), returns to the form with everything kept.
//   - Adding a set whose number (FIL::FILID, given by FILTU) cannot name files is refused with a
//     message saying so. Files left behind under the new number are removed before the set is
//     added; when another station has them open the user is told and nothing is added.
//   - A duplicate name key beeps and returns to the name; another write error stops the program.
//   - After a set is added or renamed, the current set's control record is read again under a
//     hold and written back.
void FILF();
