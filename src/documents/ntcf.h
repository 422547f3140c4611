// NTCF: the document form, and NTCPS, its Ctrl-P.
#pragma once

// The code, the subject and the text of the document in NTC's buffer (ctx::REQUEST 1 add,
// 2 change, 3 delete): the first 14 lines of the text show in the box, and moving on from the
// subject opens the memo editor on them (a completing Ctrl-Enter passes it by). After an add or
// a change the print options form NTCFB follows at once. Ctrl-P prints a stored document
// (NTCPS). On entry NTC:FILE_CODE becomes "c" and reports::LBL_SINGLE 0.
void NTCF();

// Ctrl-P of the document form: while the form changes a stored document (`request` 2) the batch
// dialogue NTCPB prints it (reports::LBL_SINGLE 2, so the document is not chosen again), and the
// stored document is read back into the buffer afterwards. Any other request does nothing.
void NTCPS(int request);
