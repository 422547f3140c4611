// The letters of schedule items: SCHNTC, SCHNTCP and SCHNTCIM.
#pragma once

// The document of the schedule item in SCH's buffer (SCH:KNOTICE) printed for its contact in
// CON's buffer after the sender's details (MEMF) and the print options (NTCFB), without the
// letter's own history item; then, for an item not yet in history, "Change Status to History".
// Nothing happens for an item whose document is not stored, or when the user leaves a form.
void SCHNTC();

// The documents of every flagged schedule item with a document, one letter each, in record
// order under a progress window. "Review each selection" Yes asks before each letter and, after
// it, whether to put the item into history and unflag it; No asks both once for the whole run.
// A letter that is not printed (the user broke it off) changes nothing of its item and asks
// "End this procedure".
void SCHNTCP();

// A document chosen in NTCLU copied into the notes of the schedule item in SCH's buffer (cut to
// the notes' 3816 bytes), which open in the notes editor; "Save Notes" writes the item.
void SCHNTCIM();
