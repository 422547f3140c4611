// FILTU: the table of file sets.
#pragma once

// The browse of FIL.DAT by name (window 20 x 34 at row 2, column 47, 15 rows): each row shows a
// check mark on the current set (CFN::FILID), the name and the number. Ins, Enter and Del call
// FILF; a new set takes the highest number plus one (1 in an empty file). Called with
// ctx::REQUEST 4 it opens at the name in FIL::REC and Enter returns the chosen set in FIL::REC
// with ctx::REQUEST 0 (see ui::browse). When CFN::FILID is 0 on entry it becomes 1 and FIL_STP
// sets that set up first.
void FILTU();
