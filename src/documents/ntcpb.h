// NTCPB, NTCRB and NTCMR: the ways a document gets printed as letters.
#pragma once

// The batch dialogue: the document (chosen in NTCLU unless reports::LBL_SINGLE is 2), the
// sender's details (MEMF) and the print options (NTCFB), then "Print Batch": No prints one
// letter for a contact chosen in CONTU; Yes asks "Print Continously": Yes prints every flagged
// contact in one run, No prints each flagged contact in the chosen order as a run of its own,
// asking "Continue Printing" after a letter the user broke off. Leaving any step ends the
// dialogue; the request code is given back and the status message cleared.
void NTCPB();

// One letter for the contact in CON's buffer: the document chosen in NTCLU, its print options,
// the sender's details, the letter, then "Add to History File" (an item of its own, besides the
// letter's history item when the document adds one).
void NTCRB();

// The editor print menu's "Merge": the document as stored (read again by its key) printed as
// letters in the scope set (the document form sets every flagged contact), the buffer with the
// text being edited given back afterwards. A document not stored yet is said to have nothing to
// print.
void NTCMR();
